/*
 * Checks by arithmetic alone, with no window or GL, two shortcuts for drawing UI quads. The first
 * test blends a list of quads over a scene colour one after another, then again with the tints
 * from foldBackdrops, and wants the same colour at each sample point and the right number of quads
 * left out. The second asks opaqueRegion whether part of a picture may count as opaque once the
 * neighbouring texels that filtering reads are included.
 */
#include "platform/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Image.h"
#include "platform/render/UiBatch.h"

namespace {

const glm::vec2 kScreen{1080, 2340};

// Corners run round the rectangle from min, with max at index 2. The bounds test in contains
// depends on that order.
eng::UiQuad rect(glm::vec2 min, glm::vec2 max, glm::vec4 color, const eng::Image* image = nullptr) {
    eng::UiQuad q;
    q.corners[0] = min;
    q.corners[1] = {max.x, min.y};
    q.corners[2] = max;
    q.corners[3] = {min.x, max.y};
    q.color = color;
    q.image = image;
    return q;
}

eng::UiQuad backdrop(glm::vec4 color) { return rect({0, 0}, kScreen, color); }

bool contains(const eng::UiQuad& q, glm::vec2 p) {
    return p.x >= q.corners[0].x && p.x <= q.corners[2].x && p.y >= q.corners[0].y && p.y <= q.corners[2].y;
}

// Blending a flat colour is itself a scale and an offset, which is why a backdrop can become a
// tint. Blue 0.1 at alpha 0.7 over 0.9 gives 0.07 + 0.27 = 0.34, the same as scale 0.3 and offset
// 0.07.
glm::vec3 blend(glm::vec3 under, glm::vec3 color, float alpha) { return color * alpha + under * (1.0f - alpha); }
glm::vec3 tinted(glm::vec3 color, const eng::UiTint& t) { return color * t.scale + t.offset; }

// The pixel at `p` as the quads blended one by one over the scene make it (a white image: the
// quads' colours alone)...
glm::vec3 drawnInTurn(const std::vector<eng::UiQuad>& quads, glm::vec3 scene, glm::vec2 p) {
    for (const eng::UiQuad& q : quads) {
        if (contains(q, p)) scene = blend(scene, glm::vec3(q.color), q.color.a);
    }
    return scene;
}

// ...and as the folded batch does: the scene darkened first, each quad left darkened by those after it.
glm::vec3 drawnFolded(const std::vector<eng::UiQuad>& quads, glm::vec3 scene, glm::vec2 p, int& hidden) {
    // The loop reads tints by quad index, so foldBackdrops has to fill one entry per quad. What it
    // returns is the tint for the scene, which lies under them all.
    std::vector<eng::UiTint> tints;
    glm::vec3 pixel = tinted(scene, eng::foldBackdrops(quads, kScreen, tints));
    hidden = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        // A folded backdrop already lives in the tints of what is under it; blending it here as
        // well would apply it twice.
        if (tints[i].hidden) {
            ++hidden;
            continue;
        }
        if (contains(quads[i], p)) pixel = blend(pixel, tinted(glm::vec3(quads[i].color), tints[i]), quads[i].color.a);
    }
    return pixel;
}

TEST(UiRenderer, FoldsFullScreenBackdropsIntoWhatLiesUnderThem) {
    const eng::Image picture{};
    const eng::UiQuad bar = rect({0, 0}, {1080, 50}, {0.1f, 0.2f, 0.3f, 0.9f});
    const eng::UiQuad panel = rect({120, 830}, {960, 1510}, {0.9f, 0.8f, 0.5f, 1.0f});
    const eng::UiQuad glow = rect({100, 800}, {980, 1600}, {1.0f, 1.0f, 0.6f, 0.3f});
    const eng::UiQuad dim = backdrop({0.0f, 0.0f, 0.1f, 0.7f});
    const eng::UiQuad darker = backdrop({0.05f, 0.0f, 0.0f, 0.75f});
    struct Case {
        const char* name;
        std::vector<eng::UiQuad> quads;
        int hidden;
    };
    // The last number counts backdrops folded away as well as quads nobody could see. With the
    // opaque backdrop that is four: the bar, the dim, the panel and the backdrop itself, leaving
    // the glow to draw.
    const Case cases[] = {
        {"no backdrop: drawn as it is", {bar, panel, glow}, 0},
        {"one backdrop over the scene", {dim}, 1},
        {"a bar, a backdrop, a popup, a second backdrop over it and its popup", {bar, dim, panel, darker, glow}, 2},
        {"a quad short of an edge is drawn, not folded", {bar, rect({0, 0}, {1079, 2340}, dim.color), panel}, 0},
        {"a full-screen picture is drawn, not folded", {rect({0, 0}, kScreen, dim.color, &picture), panel}, 0},
        {"a backdrop reaching past the screen folds too", {rect({-10, -10}, kScreen + 10.0f, dim.color), glow}, 1},
        {"an invisible quad is left out", {bar, rect({0, 0}, {500, 500}, {1, 0, 0, 0}), panel}, 1},
        {"an opaque backdrop hides all under it", {bar, dim, panel, backdrop({0.1f, 0.1f, 0.2f, 1.0f}), glow}, 4},
    };
    const glm::vec3 scene{0.3f, 0.6f, 0.9f};
    const glm::vec2 points[] = {{540, 1200}, {540, 20}, {20, 2300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const glm::vec2 p : points) {
            int hidden = 0;
            const glm::vec3 folded = drawnFolded(c.quads, scene, p, hidden);
            const glm::vec3 expected = drawnInTurn(c.quads, scene, p);
            EXPECT_EQ(hidden, c.hidden);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(folded[i], expected[i], 1e-5f) << "at " << p.x << ", " << p.y;
        }
    }
}

// A 4 x 4 picture, opaque but for its bottom-right texel.
TEST(UiRenderer, DrawsStraightOnlyWhereEveryTexelFilteringReachesIsOpaque) {
    eng::Image picture;
    picture.width = picture.height = 4;
    picture.rgba.assign(4 * 4 * 4, 255);
    // The alpha byte of column 3, row 3. At 254 it is one step short of opaque, so a check that
    // tolerates nearly opaque texels fails.
    picture.rgba[(3 * 4 + 3) * 4 + 3] = 254;
    struct Case {
        const char* name;
        const eng::Image* image;
        glm::vec2 uvMin, uvMax;
        bool opaque;
    };
    // Four texels span 0 to 1, so an edge at 0.75 lies at 3.0, on the border of texel 3, and
    // filtering there mixes in the clear one. An edge at 0.5 lies at 2.0 and reaches texel 2 at
    // most.
    const Case cases[] = {
        {"plain colour", nullptr, {0, 0}, {1, 1}, true},
        {"the whole picture", &picture, {0, 0}, {1, 1}, false},
        {"the top-left half, with the texel past its edge", &picture, {0, 0}, {0.5f, 0.5f}, true},
        {"a region whose edge reaches the clear texel", &picture, {0.5f, 0.5f}, {0.75f, 0.75f}, false},
        {"turned the other way round", &picture, {0.5f, 0.5f}, {0, 0}, true},
        {"the clear texel's column higher up", &picture, {0.75f, 0}, {1, 0.25f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::opaqueRegion(c.image, c.uvMin, c.uvMax), c.opaque);
    }
}

}  // namespace
