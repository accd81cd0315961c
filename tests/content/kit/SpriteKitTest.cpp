/*
 * Checks the sprite atlas pixel by pixel through its alpha channel. Each sprite must lie within
 * the atlas, hold some ink with soft edges, and leave room between its borders; then every pair is
 * compared so that no two share pixels.
 */
#include <gtest/gtest.h>

#include "content/kit/SpriteKit.h"

namespace {

TEST(SpriteKit, EverySpriteIsDrawnWithSmoothEdgesInsideItsOwnBox) {
    const content::SpriteKit& kit = content::SpriteKit::get();
    const eng::Image& atlas = kit.atlas();
    // Four bytes for each pixel. The alpha lookups below count on this size.
    ASSERT_EQ(atlas.rgba.size(), static_cast<size_t>(atlas.width) * atlas.height * 4);
    const auto sprites = kit.all();
    for (const auto& [name, sprite] : sprites) {
        SCOPED_TRACE(name);
        ASSERT_EQ(sprite.image, &atlas);
        ASSERT_GE(sprite.position.x, 0);
        ASSERT_GE(sprite.position.y, 0);
        ASSERT_LE(sprite.position.x + sprite.size.x, atlas.width);
        ASSERT_LE(sprite.position.y + sprite.size.y, atlas.height);
        int inked = 0, partial = 0;
        for (int y = 0; y < static_cast<int>(sprite.size.y); ++y) {
            for (int x = 0; x < static_cast<int>(sprite.size.x); ++x) {
                // Rows are stored one after another, and alpha is the fourth byte of a pixel. In
                // an atlas 256 wide, pixel (2, 1) has its alpha at (256 + 2) * 4 + 3 = 1035.
                const size_t at = (static_cast<size_t>(sprite.position.y + y) * atlas.width +
                                   static_cast<size_t>(sprite.position.x + x)) * 4 + 3;
                inked += atlas.rgba[at] > 0 ? 1 : 0;
                partial += atlas.rgba[at] > 0 && atlas.rgba[at] < 255 ? 1 : 0;
            }
        }
        const float area = sprite.size.x * sprite.size.y;
        EXPECT_GT(static_cast<float>(inked), area * 0.05f);  // something is there
        EXPECT_GT(partial, 0);                               // and its edges are anti-aliased
        // Left and right borders together must be narrower than the sprite, so a middle remains to
        // stretch.
        EXPECT_LT(sprite.border.x + sprite.border.z, sprite.size.x);
        EXPECT_LT(sprite.border.y + sprite.border.w, sprite.size.y);
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            const eng::Sprite& a = sprites[i].second;
            const eng::Sprite& b = sprites[j].second;
            // Sprites that only touch count as apart: one from 0 to 16 and another starting at 16
            // share no pixel.
            const bool apart = a.position.x + a.size.x <= b.position.x || b.position.x + b.size.x <= a.position.x ||
                               a.position.y + a.size.y <= b.position.y || b.position.y + b.size.y <= a.position.y;
            EXPECT_TRUE(apart) << sprites[i].first << " overlaps " << sprites[j].first;
        }
    }
}

}  // namespace
