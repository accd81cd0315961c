/*
 * Draws the interface's sprites as vector shapes into one atlas and keeps the handle of each as a
 * member. Small helpers build outlines by uniting (|), subtracting (-) and intersecting (&) simple
 * shapes; others paint an outline in layers, each covering what lies beneath. The constructor adds
 * the sprites one by one, giving each a size and a callback that paints it in its own coordinates,
 * where y grows downward. Both orders matter: that of the layers for what stays visible, that of
 * the additions for how the atlas fills.
 */
#include "content/kit/SpriteKit.h"

#include <cmath>

#include <glm/glm.hpp>

#include "content/kit/Palette.h"
#include "platform/canvas/VectorPainter.h"
#include "platform/canvas/VectorShape.h"

namespace content {
namespace {

using eng::VectorPainter;
using eng::VectorShape;
using V = glm::vec2;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kShadow{0.05f, 0.08f, 0.18f, 0.35f};
// On the key, the coin and the medal the dark gold is the rim underneath, and the face runs from
// the light gold down to this one.
const glm::vec4 kGold{1.00f, 0.80f, 0.18f, 1.0f};
const glm::vec4 kGoldLight{1.00f, 0.93f, 0.45f, 1.0f};
const glm::vec4 kGoldDark{0.80f, 0.50f, 0.06f, 1.0f};

// A factor above 1 lightens, below 1 darkens; alpha is kept. The clamp matters when lightening:
// orange has red at 1.00, and x 1.18 would push it past full.
glm::vec4 shade(const glm::vec4& color, float factor) {
    return {glm::clamp(glm::vec3(color) * factor, glm::vec3(0.0f), glm::vec3(1.0f)), color.a};
}

// Takes two opposite corners, not a corner and a size.
VectorShape box(V min, V max, float radius = 0) { return VectorShape::roundedRect(min, max, radius); }
VectorShape disc(V center, float radius) { return VectorShape::circle(center, radius); }
VectorShape line(V a, V b, float width) { return VectorShape::segment(a, b, width); }
VectorShape shape(std::vector<V> points) { return VectorShape::polygon(std::move(points)); }

// White over a soft shadow below it: an icon that any button colour can carry, and any tint can change.
void icon(VectorPainter& p, const VectorShape& s) {
    // Painted first, so the white covers all but its rim. Grown by 3 and moved down by 4, it
    // reaches 7 below the shape: the gear's lowest tooth ends at y 112, its shadow at 119.
    p.fill(s.inflated(3).moved({0, 4}), kShadow);
    p.fill(s, kWhite);
}

// A coloured piece with a darker edge around it, so it reads over the sea and the sky alike.
void edged(VectorPainter& p, const VectorShape& s, const glm::vec4& color, float edge = 4) {
    // The edge is added outside the shape, so a drawing must leave that much room around itself.
    p.fill(s.inflated(edge), shade(color, 0.55f));
    p.fill(s, color);
}

VectorShape gear() {
    const V c{64, 60};
    // One tooth pointing straight up, turned in 45 degree steps to make eight. Its inner end is 30
    // from the centre, inside the disc of 38, so no gap shows at the root.
    VectorShape teeth = box({c.x - 10, c.y - 52}, {c.x + 10, c.y - 30}, 4);
    VectorShape all = disc(c, 38);
    for (int i = 0; i < 8; ++i) all = all | teeth.rotated(c, 45.0f * static_cast<float>(i));
    // The hole is cut after the union, so it goes through everything.
    return all - disc(c, 15);
}

VectorShape cart() {
    // Growing the basket by 3 thickens it on all sides; the handle's end and the lower bar overlap
    // it, so the union is one piece.
    return shape({{24, 34}, {112, 34}, {100, 80}, {38, 80}}).inflated(3) | line({8, 22}, {26, 34}, 9) |
           line({38, 80}, {104, 80}, 8) | disc({46, 98}, 10) | disc({92, 98}, 10);
}

VectorShape speaker() { return box({18, 46}, {44, 82}, 4) | shape({{40, 46}, {68, 22}, {68, 106}, {40, 82}}); }

// The arc of a sound wave on the speaker's right.
VectorShape wave(float radius) {
    // The ring is centred on the middle of the sprite and only the part from x 76 on is kept,
    // clear of the cone, which ends at 68.
    return VectorShape::circle({64, 64}, radius).outline(8) & box({76, 0}, {128, 128});
}

// Screen and button are holes, since icon() paints a shape in a single colour.
VectorShape phone() { return box({42, 14}, {86, 114}, 10) - box({49, 26}, {79, 94}, 3) - disc({64, 104}, 5); }

// A zigzag of five strokes from y 40 to 100, with its kinks 6 to one side. For x 28 and direction
// 1, x goes 28, 22, 28, 22, 28, 22; direction -1 mirrors it for the phone's other side, so both
// bend away from the phone.
VectorShape buzz(float x, float direction) {
    VectorShape zig = line({x, 40}, {x - 6 * direction, 52}, 5);
    for (int i = 0; i < 4; ++i) {
        const float y = 52 + 12 * static_cast<float>(i);
        const float from = i % 2 == 0 ? x - 6 * direction : x;
        const float to = i % 2 == 0 ? x : x - 6 * direction;
        // Each stroke starts where the one before it ended, 12 lower.
        zig = zig | line({from, y}, {to, y + 12}, 5);
    }
    return zig;
}

VectorShape keyShape() {
    // The shaft starts at x 58, inside the bow's edge at 38 + 26 = 64 but outside its hole, so the
    // parts join and the hole stays open. The two teeth start at y 68, inside the shaft, for the
    // same reason.
    return (disc({38, 64}, 26) - disc({38, 64}, 11)) | box({58, 56}, {118, 72}, 4) | box({92, 68}, {102, 90}, 2) |
           box({106, 68}, {116, 84}, 2);
}

VectorShape skullShape() {
    VectorShape head = disc({64, 54}, 42) | box({36, 60}, {92, 104}, 14);
    // Sockets and nose are cut only after skull and jaw are united: the jaw box starts at y 60 and
    // would otherwise fill the lower half of the sockets.
    head = head - disc({47, 60}, 12) - disc({81, 60}, 12) - shape({{64, 70}, {57, 84}, {71, 84}});
    // The slits run on to y 108, past the jaw's end at 104, so they are open at the bottom.
    for (const float x : {52.0f, 64.0f, 76.0f}) head = head - line({x, 92}, {x, 108}, 4);
    return head;
}

VectorShape cross(float inset, float width) {
    return line({inset, inset}, {128 - inset, 128 - inset}, width) | line({128 - inset, inset}, {inset, 128 - inset}, width);
}

void button(VectorPainter& p, const glm::vec4& color) {
    // A darker rim below, the body shaded top to bottom, and a gloss over its upper half.
    p.fill(box({4, 10}, {188, 92}, 38), shade(color, 0.6f));
    // The body ends at y 84 and the rim at 92, which leaves 8 of the darker rim showing below.
    p.fillGradient(box({4, 4}, {188, 84}, 38), shade(color, 1.18f), color, 4, 84);
    p.fillGradient(box({18, 10}, {174, 42}, 16), {1, 1, 1, 0.45f}, {1, 1, 1, 0.08f}, 10, 42);
}

// Shared by the closed and the open chest, so that the bands sit at the same x in both.
void chestBody(VectorPainter& p) {
    edged(p, box({16, 60}, {144, 118}, 8), Palette::brown);
    for (const float x : {34.0f, 116.0f}) p.fill(box({x, 60}, {x + 10, 118}), kGold);
}

}  // namespace

// Built by the first call and kept until the program ends; later calls return the same kit.
const SpriteKit& SpriteKit::get() {
    static const SpriteKit kit;
    return kit;
}

// The atlas is set up before the body runs, because each sprite below is drawn into it.
SpriteKit::SpriteKit() : atlas_(1024, 1024) {

    settings = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, gear()); });
    shop = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, cart()); });
    soundOn = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, speaker() | wave(22) | wave(40)); });
    // The cross stands where soundOn has its waves, so the speaker itself does not shift between
    // the two.
    soundOff = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, speaker() | line({82, 46}, {114, 82}, 10) | line({114, 46}, {82, 82}, 10));
    });
    hapticOn = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, phone() | buzz(28, 1) | buzz(100, -1)); });
    hapticOff = atlas_.add(128, 128, [](VectorPainter& p) {
        // The wide cut comes first and the slash is laid into it. At 22 against 10, the cut leaves
        // a clear gap on both sides, without which the slash would melt into the white phone.
        icon(p, (phone() - line({20, 20}, {108, 108}, 22)) | line({24, 24}, {104, 104}, 10));
    });
    play = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, shape({{46, 30}, {98, 64}, {46, 98}}).inflated(7)); });
    close = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, cross(32, 18)); });
    back = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, line({46, 64}, {104, 64}, 18) | shape({{22, 64}, {58, 32}, {58, 96}}).inflated(4));
    });

    // The button's corners begin 4 in and have a radius of 38, so their curve ends 42 from the
    // side, just within the 44. A larger radius in button() needs a larger border here.
    const glm::vec4 buttonBorder{44, 44, 44, 40};
    buttonGreen = atlas_.add(192, 96, [](VectorPainter& p) { button(p, Palette::green); }, buttonBorder);
    buttonBlue = atlas_.add(192, 96, [](VectorPainter& p) { button(p, Palette::blue); }, buttonBorder);
    buttonOrange = atlas_.add(192, 96, [](VectorPainter& p) { button(p, Palette::orange); }, buttonBorder);
    buttonRed = atlas_.add(192, 96, [](VectorPainter& p) { button(p, Palette::red); }, buttonBorder);
    buttonYellow = atlas_.add(192, 96, [](VectorPainter& p) { button(p, Palette::yellow); }, buttonBorder);
    buttonGrey = atlas_.add(192, 96, [](VectorPainter& p) { button(p, Palette::grey); }, buttonBorder);

    // A faint black copy reaches 6 below the white sheet as its shadow. Corners end at 4 + 30 =
    // 34, inside the border of 40.
    panel = atlas_.add(128, 128, [](VectorPainter& p) {
        p.fill(box({4, 10}, {124, 124}, 30), {0, 0, 0, 0.18f});
        p.fill(box({4, 4}, {124, 118}, 30), kWhite);
    }, {40, 40, 40, 40});
    panelDark = atlas_.add(128, 128, [](VectorPainter& p) {
        p.fill(box({2, 2}, {126, 126}, 30), glm::vec4(glm::vec3(Palette::navy), 0.82f));
    }, {40, 40, 40, 40});

    // The dark trough inside the frame has the same corners and radius as the body of barFill, and
    // both sprites share size and border. Laid over each other at one size they fit exactly, so
    // change them together.
    barFrame = atlas_.add(160, 48, [](VectorPainter& p) {
        p.fill(box({2, 2}, {158, 46}, 22), Palette::navy);
        p.fill(box({7, 7}, {153, 41}, 17), shade(Palette::navy, 0.55f));
    }, {24, 22, 24, 22});
    barFill = atlas_.add(160, 48, [](VectorPainter& p) {
        p.fillGradient(box({7, 7}, {153, 41}, 17), kWhite, {0.82f, 0.82f, 0.82f, 1}, 7, 41);
        p.fill(box({16, 11}, {144, 20}, 5), {1, 1, 1, 0.5f});
    }, {24, 22, 24, 22});

    key = atlas_.add(128, 128, [](VectorPainter& p) {
        p.fill(keyShape().inflated(4), kGoldDark);
        // The gradient spans y 38 to 90, the full height of the bow (64 - 26 to 64 + 26).
        p.fillGradient(keyShape(), kGoldLight, kGold, 38, 90);
    });
    // The same outline on the same canvas size as the key, so a key drawn over its slot lines up.
    keySlot = atlas_.add(128, 128, [](VectorPainter& p) { p.fill(keyShape().inflated(2), {0.05f, 0.08f, 0.18f, 0.45f}); });
    coin = atlas_.add(96, 96, [](VectorPainter& p) {
        p.fill(disc({48, 48}, 45), kGoldDark);
        // The face is 7 smaller in radius than the dark disc, which leaves the rim; its gradient
        // runs over 48 - 38 = 10 to 48 + 38 = 86.
        p.fillGradient(disc({48, 48}, 38), kGoldLight, kGold, 10, 86);
        p.fill(VectorShape::star({48, 49}, 22, 10, 5), {1.0f, 0.97f, 0.7f, 1});
        p.fill(VectorShape::ellipse({38, 28}, {14, 7}).rotated({38, 28}, -30), {1, 1, 1, 0.45f});
    });
    chestClosed = atlas_.add(160, 128, [](VectorPainter& p) {
        chestBody(p);
        // The lid comes after the body and overlaps it from y 60 to 64, hiding the seam. Its bands
        // repeat the body's x positions, and the lock plate goes on last because it spans both.
        edged(p, box({12, 22}, {148, 64}, 18), shade(Palette::brown, 1.2f));
        for (const float x : {34.0f, 116.0f}) p.fill(box({x, 22}, {x + 10, 64}), kGold);
        edged(p, box({68, 48}, {92, 80}, 4), kGold, 3);
        p.fill(disc({80, 60}, 4) | box({78, 60}, {82, 72}), shade(Palette::brown, 0.5f));
    });
    chestOpen = atlas_.add(160, 128, [](VectorPainter& p) {
        edged(p, box({16, 6}, {144, 40}, 14), shade(Palette::brown, 0.8f));  // the lid, thrown back
        p.fill(box({22, 38}, {138, 66}, 6), kGoldLight);                    // the glow inside
        for (const float x : {44.0f, 70.0f, 96.0f, 118.0f}) p.fill(disc({x, 58}, 12), kGold);
        // The body is painted last, so it covers the lower part of the glow and the coins. With
        // its edge it starts at y 56, and only what lies above shows as if rising from the chest.
        chestBody(p);
    });
    gift = atlas_.add(128, 128, [](VectorPainter& p) {
        // The loops of the bow come first, so the lid hides their lower ends; the ribbon comes
        // last, to cross both lid and box.
        edged(p, VectorShape::ellipse({46, 30}, {18, 12}).outline(7) | VectorShape::ellipse({82, 30}, {18, 12}).outline(7),
              Palette::yellow, 2);
        edged(p, box({20, 58}, {108, 116}, 6), Palette::red);
        edged(p, box({12, 40}, {116, 62}, 6), shade(Palette::red, 1.15f));
        p.fill(box({56, 40}, {72, 116}), Palette::yellow);
    });
    medal = atlas_.add(128, 128, [](VectorPainter& p) {
        // The ribbons end at y 60, and the disc, whose top is at 82 - 38 = 44, then covers those
        // ends.
        edged(p, shape({{34, 8}, {58, 8}, {70, 60}, {46, 60}}) | shape({{70, 8}, {94, 8}, {82, 60}, {58, 60}}),
              Palette::blue, 3);
        p.fill(disc({64, 82}, 38), kGoldDark);
        p.fillGradient(disc({64, 82}, 31), kGoldLight, kGold, 52, 112);
        p.fill(VectorShape::star({64, 84}, 20, 9, 5), {1.0f, 0.97f, 0.7f, 1});
    });
    star = atlas_.add(128, 128, [](VectorPainter& p) {
        edged(p, VectorShape::star({64, 68}, 54, 24, 5).inflated(3), Palette::yellow, 4);
    });
    lock = atlas_.add(128, 128, [](VectorPainter& p) {
        // Only the ring's part above y 56 is kept, as the shackle. The body, painted afterwards
        // from y 52 on, hides the cut ends.
        edged(p, VectorShape::circle({64, 52}, 26).outline(12) & box({0, 0}, {128, 56}), Palette::grey, 3);
        edged(p, box({28, 52}, {100, 114}, 12), Palette::darkGrey, 3);
        p.fill(disc({64, 76}, 8) | box({60, 76}, {68, 98}, 2), shade(Palette::darkGrey, 0.4f));
    });
    skull = atlas_.add(128, 128, [](VectorPainter& p) {
        // Growing the shape by 4 also shrinks its holes: sockets of 12 become 8, so each shows a
        // dark ring around a clear middle, while the slits between the teeth close and read as
        // dark lines.
        p.fill(skullShape().inflated(4), shade(Palette::darkGrey, 0.6f));
        p.fill(skullShape(), kWhite);
    });
    deadMark = atlas_.add(128, 128, [](VectorPainter& p) {
        p.fill(cross(24, 24).inflated(5), kWhite);
        p.fill(cross(24, 24), Palette::red);
    });
    crosshair = atlas_.add(128, 128, [](VectorPainter& p) {
        const VectorShape sight = VectorShape::circle({64, 64}, 40).outline(7) | line({64, 8}, {64, 32}, 7) |
                                  line({64, 96}, {64, 120}, 7) | line({8, 64}, {32, 64}, 7) |
                                  line({96, 64}, {120, 64}, 7) | disc({64, 64}, 5);
        // The dark copy is not moved down as in icon(), so the outline is even and the sight's
        // centre stays true.
        p.fill(sight.inflated(3), {0, 0, 0, 0.45f});
        p.fill(sight, kWhite);
    });
    hitMarker = atlas_.add(96, 96, [](VectorPainter& p) {
        // Four diagonal strokes that stop at 36 and 60, leaving the middle open so the point aimed
        // at stays visible.
        const VectorShape ticks = line({18, 18}, {36, 36}, 9) | line({78, 18}, {60, 36}, 9) |
                                  line({18, 78}, {36, 60}, 9) | line({78, 78}, {60, 60}, 9);
        p.fill(ticks.inflated(3), {0, 0, 0, 0.45f});
        p.fill(ticks, kWhite);
    });
    circle = atlas_.add(64, 64, [](VectorPainter& p) { p.fill(disc({32, 32}, 30), kWhite); });

    fighterIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        // Body, wings and tail are united before painting; painted one by one, each part's shadow
        // would fall on the part before it.
        icon(p, VectorShape::ellipse({64, 62}, {10, 50}) |
                    shape({{12, 72}, {64, 48}, {116, 72}, {116, 82}, {64, 72}, {12, 82}}) |
                    shape({{40, 108}, {64, 98}, {88, 108}, {88, 116}, {40, 116}}));
    });
    bomberIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        VectorShape plane = VectorShape::ellipse({64, 62}, {13, 52}) |
                            shape({{6, 64}, {64, 44}, {122, 64}, {122, 78}, {64, 66}, {6, 78}}) |
                            shape({{36, 108}, {64, 98}, {92, 108}, {92, 118}, {36, 118}});
        // The four engines mirror each other about the centre line at 64: 18 and 36 to either
        // side.
        for (const float x : {28.0f, 46.0f, 82.0f, 100.0f}) plane = plane | VectorShape::ellipse({x, 62}, {6, 12});
        icon(p, plane);
    });
    kamikazeIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, VectorShape::ellipse({64, 60}, {9, 48}) | shape({{64, 34}, {116, 94}, {64, 82}, {12, 94}}) |
                    shape({{56, 106}, {64, 124}, {72, 106}}));
    });
    helicopterIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        // The two rotor blades cross at (64, 58), the centre of the hull.
        icon(p, VectorShape::ellipse({64, 58}, {22, 28}) | line({64, 80}, {64, 120}, 9) | line({50, 116}, {78, 116}, 8) |
                    line({20, 14}, {108, 102}, 7) | line({108, 14}, {20, 102}, 7));
    });
    airshipIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, VectorShape::ellipse({58, 56}, {50, 26}) | shape({{96, 56}, {124, 30}, {124, 82}}) |
                    box({42, 82}, {74, 98}, 5));
    });
    boatIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, shape({{6, 72}, {122, 72}, {104, 100}, {22, 100}}) | box({40, 48}, {82, 74}, 4) |
                    line({62, 20}, {62, 50}, 6) | line({82, 60}, {110, 52}, 7));
    });
    towerIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, shape({{36, 120}, {92, 120}, {80, 44}, {48, 44}}) | box({32, 26}, {96, 46}, 4) |
                    line({80, 34}, {118, 22}, 8));
    });
    parachuteIcon = atlas_.add(128, 128, [](VectorPainter& p) {
        // The canopy is the disc's upper half, cut flat at y 50, where the two cords begin.
        icon(p, (disc({64, 50}, 46) & box({0, 0}, {128, 50})) | line({22, 50}, {60, 94}, 4) |
                    line({106, 50}, {68, 94}, 4) | disc({64, 90}, 8) | box({56, 96}, {72, 120}, 5));
    });
    // The HUD's own ship: white on a navy badge, so it reads over the pale deck and the dark sea alike.
    shipBadge = atlas_.add(128, 128, [](VectorPainter& p) {
        p.fill(disc({64, 64}, 62), kShadow);
        p.fill(disc({64, 62}, 58), Palette::navy);
        // Subtracting the smaller disc leaves a white ring 58 - 52 = 6 wide along the badge's
        // edge.
        p.fill(disc({64, 62}, 58) - disc({64, 62}, 52), kWhite);
        p.fill(shape({{20, 70}, {108, 70}, {94, 92}, {34, 92}}) | box({46, 50}, {78, 72}, 4) |
                   line({62, 26}, {62, 52}, 6) | line({78, 60}, {100, 52}, 6),
               kWhite);
    });
    pause = atlas_.add(128, 128, [](VectorPainter& p) { icon(p, box({34, 26}, {56, 102}, 6) | box({72, 26}, {94, 102}, 6)); });
    // A fingertip on the glass: the first level's how-to-play.
    finger = atlas_.add(128, 128, [](VectorPainter& p) {
        icon(p, box({46, 14}, {74, 78}, 14) | box({40, 56}, {100, 118}, 20) | box({74, 48}, {92, 80}, 9) |
                    box({90, 56}, {106, 86}, 8));
    });
    // Last: the one large sprite starts the last row rather than a tall row in the middle.
    rays = atlas_.add(224, 224, [](VectorPainter& p) {
        const V c{112, 112};
        // Twelve wedges 30 degrees apart, each 14 wide (7 to either side), so gaps of 16 lie
        // between them. They meet only at the centre, so the half-clear white does not build up
        // where they are painted one after another.
        for (int i = 0; i < 12; ++i) {
            const float a = glm::radians(30.0f * static_cast<float>(i));
            const float half = glm::radians(7.0f);
            // Each triangle reaches 116, and its straight outer side stays about 115 from the
            // centre at the nearest, so the disc of 110 trims it everywhere and the tips end in a
            // curve.
            p.fill(shape({c, c + 116.0f * V(std::cos(a - half), std::sin(a - half)),
                          c + 116.0f * V(std::cos(a + half), std::sin(a + half))}) &
                       disc(c, 110),
                   {1, 1, 1, 0.55f});
        }
    });
}

// Names and members are paired by hand: a new sprite must be added here to be found, and a wrong
// pairing would compile unnoticed.
std::vector<std::pair<std::string, eng::Sprite>> SpriteKit::all() const {
    return {
        {"settings", settings},         {"shop", shop},
        {"soundOn", soundOn},           {"soundOff", soundOff},
        {"hapticOn", hapticOn},         {"hapticOff", hapticOff},
        {"play", play},                 {"close", close},
        {"back", back},                 {"buttonGreen", buttonGreen},
        {"buttonBlue", buttonBlue},     {"buttonOrange", buttonOrange},
        {"buttonRed", buttonRed},       {"buttonYellow", buttonYellow},
        {"buttonGrey", buttonGrey},     {"panel", panel},
        {"panelDark", panelDark},       {"barFrame", barFrame},
        {"barFill", barFill},           {"key", key},
        {"keySlot", keySlot},           {"coin", coin},
        {"chestClosed", chestClosed},   {"chestOpen", chestOpen},
        {"gift", gift},                 {"medal", medal},
        {"star", star},                 {"lock", lock},
        {"rays", rays},                 {"skull", skull},
        {"deadMark", deadMark},         {"crosshair", crosshair},
        {"hitMarker", hitMarker},       {"circle", circle},
        {"fighterIcon", fighterIcon},   {"bomberIcon", bomberIcon},
        {"kamikazeIcon", kamikazeIcon}, {"helicopterIcon", helicopterIcon},
        {"airshipIcon", airshipIcon},   {"boatIcon", boatIcon},
        {"towerIcon", towerIcon},       {"parachuteIcon", parachuteIcon},
        {"shipBadge", shipBadge},       {"pause", pause},
        {"finger", finger},
    };
}

}  // namespace content
