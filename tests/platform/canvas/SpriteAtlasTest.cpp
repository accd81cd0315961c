/*
 * Checks vector shapes twice over: as pixels painted into a sprite atlas, and as signed distances
 * at single points. The atlas test adds two sprites that cannot share a row, then reads single
 * pixels through the sprites' positions. The shape test runs a table of points against their
 * expected side of the outline.
 */
#include <gtest/gtest.h>

#include "platform/canvas/SpriteAtlas.h"
#include "platform/canvas/VectorShape.h"

namespace {

// Takes x and y within the sprite and adds the sprite's position in the atlas. Pixels are stored
// row by row, four bytes each, with alpha last.
std::uint8_t alphaAt(const eng::Image& image, const eng::Sprite& sprite, int x, int y) {
    const size_t at = (static_cast<size_t>(sprite.position.y + y) * image.width + static_cast<size_t>(sprite.position.x + x)) * 4;
    return image.rgba[at + 3];
}

TEST(SpriteAtlas, PaintsAntiAliasedShapesIntoTheirOwnBoxes) {
    eng::SpriteAtlas atlas(256, 64, 1024);
    const eng::Sprite dot = atlas.add(40, 40, [](eng::VectorPainter& p) {
        p.fill(eng::VectorShape::circle({20, 20}, 15.5f), {1, 0.5f, 0, 1});
    });
    // Side by side the two would need 40 + 220 = 260 columns of the 256, and two rows of 40 need
    // more than the starting height of 64.
    const eng::Sprite bar = atlas.add(220, 40, [](eng::VectorPainter& p) {
        p.fill(eng::VectorShape::roundedRect({0, 0}, {220, 40}, 10), {0, 0, 1, 1});
    });
    const eng::Image& image = atlas.image();
    EXPECT_EQ(alphaAt(image, dot, 20, 20), 255);
    EXPECT_EQ(alphaAt(image, dot, 2, 2), 0);
    // The rim lies at x = 20 + 15.5 = 35.5, midway through pixel 35, so the coverage must be
    // partial.
    const std::uint8_t edge = alphaAt(image, dot, 35, 20);  // the pixel the rim runs through
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 220);
    const size_t centre = (static_cast<size_t>(dot.position.y + 20) * image.width + static_cast<size_t>(dot.position.x + 20)) * 4;
    EXPECT_EQ(image.rgba[centre], 255);
    // Half intensity is 127.5 of 255, stored rounded up.
    EXPECT_EQ(image.rgba[centre + 1], 128);
    EXPECT_EQ(image.rgba[centre + 2], 0);

    // The second sprite did not fit beside the first: the atlas grew, and the first kept its pixels.
    EXPECT_GE(image.height, 128);
    EXPECT_EQ(alphaAt(image, dot, 20, 20), 255);
    EXPECT_EQ(alphaAt(image, bar, 110, 20), 255);
    EXPECT_EQ(alphaAt(image, bar, 0, 0), 0);  // its rounded corner is cut away
    // Growing added height but left the width at 256, so the horizontal share of the texture is
    // 220 / 256.
    EXPECT_NEAR(bar.uvMax().x - bar.uvMin().x, 220.0f / 256.0f, 1e-6f);
}

struct DistanceCase {
    const char* name;
    eng::VectorShape shape;
    glm::vec2 point;
    bool inside;
};

TEST(VectorShape, TellsInsideFromOutside) {
    using S = eng::VectorShape;
    const S ring = S::circle({0, 0}, 10) - S::circle({0, 0}, 5);
    // The stroke is 4 wide, so its round end reaches 2 past x = 10 and covers 11.5. The star's
    // first point faces negative y; on the opposite side the outline lies near the inner radius of
    // 4, so (0, 8) is outside.
    const DistanceCase cases[] = {
        {"circle centre", S::circle({0, 0}, 10), {0, 0}, true},
        {"outside a circle", S::circle({0, 0}, 10), {11, 0}, false},
        {"a concave polygon's notch", S::polygon({{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}}), {5, 8}, false},
        {"beside the notch", S::polygon({{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}}), {1, 8}, true},
        {"between a star's points", S::star({0, 0}, 10, 4, 5), {0, 8}, false},
        {"a star's point", S::star({0, 0}, 10, 4, 5), {0, -8}, true},
        {"a ring's hole", ring, {0, 0}, false},
        {"the ring itself", ring, {7, 0}, true},
        {"a turned bar", S::roundedRect({-10, -1}, {10, 1}, 0).rotated({0, 0}, 90), {0, 8}, true},
        {"a stroke's round end", S::segment({0, 0}, {10, 0}, 4), {11.5f, 0}, true},
        {"where two shapes meet", S::circle({0, 0}, 3) & S::circle({4, 0}, 3), {2, 0}, true},
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shape.distance(c.point) < 0, c.inside);
        const eng::Rect& b = c.shape.bounds();
        // Bounds are checked for inside points alone, since an outside point may still lie in the
        // box, as the notch at (5, 8) does.
        if (c.inside) {
            EXPECT_TRUE(b.contains(c.point));
        }
    }
}

}  // namespace
