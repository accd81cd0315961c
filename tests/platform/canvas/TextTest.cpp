/*
 * Checks how a label turns a string into glyph quads: their number, placement, size and effects.
 * Tests set the text's properties, then either ask for the preferred size or collect the UI batch
 * and measure the quads. Collecting returns a reference to the batch's shared list, so values
 * needed later are copied before the next collect. Several tests compare one measurement with
 * another, which keeps them free of the font's exact metrics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas/Font.h"
#include "platform/canvas/Text.h"
#include "tests/platform/canvas/CanvasFixture.h"

namespace {

class TextTest : public test::CanvasFixture {
protected:
    // The default label is 600 wide and centred on x = 540, so it spans 240 to 840 on screen.
    eng::Text* makeText(const std::string& string, glm::vec2 size = {600, 200}) {
        eng::RectTransform* rt = makeRect("Label", size);
        auto* text = rt->gameObject().addComponent<eng::Text>();
        text->setText(string);
        return text;
    }

    // The screen x span of everything drawn.
    std::pair<float, float> drawnSpan() {
        // The extremes start reversed, so the first corner replaces both. If nothing is drawn, low
        // stays above high.
        float low = 1e9f, high = -1e9f;
        for (const eng::UiQuad& q : collect()) {
            for (const glm::vec2& c : q.corners) {
                low = std::min(low, c.x);
                high = std::max(high, c.x);
            }
        }
        return {low, high};
    }
};

TEST_F(TextTest, LaysOutGlyphsFromTheGameFont) {
    ASSERT_TRUE(eng::Font::defaultFont().loaded());
    eng::Text* text = makeText("Mission 12");
    EXPECT_GT(text->preferredSize().x, 100.0f);
    EXPECT_GT(text->preferredSize().y, 30.0f);
    const auto& quads = collect();
    EXPECT_EQ(quads.size(), 9u);  // one per letter, none for the space
    for (const eng::UiQuad& q : quads) EXPECT_EQ(q.image, &eng::Font::defaultFont().atlas());
    // The atlas holds the glyphs' coverage in its alpha.
    const eng::Image& atlas = eng::Font::defaultFont().atlas();
    bool inked = false;
    // Steps through the alpha bytes, one in four from index 3, and stops at the first that is more
    // than half covered.
    for (size_t i = 3; i < atlas.rgba.size() && !inked; i += 4) inked = atlas.rgba[i] > 128;
    EXPECT_TRUE(inked);
}

TEST_F(TextTest, LaysOutAgainOnlyWhenItChanges) {
    eng::Text* text = makeText("Drag To Play");
    collect();
    step(3);
    collect();
    collect();
    // Three collects and three frames have passed, but the glyphs were laid out once.
    EXPECT_EQ(text->layoutCount(), 1);
    text->setText("Drag To Play");  // the same string, set every frame by a HUD
    text->color = {1, 0, 0, 1};     // colour is applied as it draws
    collect();
    EXPECT_EQ(text->layoutCount(), 1);
    text->setText("Tap To Play");
    collect();
    EXPECT_EQ(text->layoutCount(), 2);
    // The rectangle's size feeds wrapping and alignment, so changing it must cause a new layout
    // even though the string is the same.
    text->gameObject().getComponent<eng::RectTransform>()->setSizeDelta({300, 200});
    collect();
    EXPECT_EQ(text->layoutCount(), 3);
    text->transform().setLocalScale({1.2f, 1.2f, 1});  // a pulse moves the quads, not the glyphs
    collect();
    EXPECT_EQ(text->layoutCount(), 3);
}

TEST_F(TextTest, AlignsWithinItsRectangle) {
    eng::Text* text = makeText("37");
    const float labelLeft = 240, labelRight = 840;
    text->setAlignment(eng::Text::Alignment::MiddleLeft);
    auto [leftLow, leftHigh] = drawnSpan();
    // The slack allows for the gap between the label's edge and the edge of the first glyph's
    // quad.
    EXPECT_NEAR(leftLow, labelLeft, 8.0f);
    text->setAlignment(eng::Text::Alignment::MiddleRight);
    auto [rightLow, rightHigh] = drawnSpan();
    EXPECT_NEAR(rightHigh, labelRight, 8.0f);
    text->setAlignment(eng::Text::Alignment::MiddleCenter);
    auto [midLow, midHigh] = drawnSpan();
    EXPECT_NEAR((midLow + midHigh) * 0.5f, 540, 4.0f);
    // Alignment may shift the text but must not change its width.
    EXPECT_NEAR(leftHigh - leftLow, rightHigh - rightLow, 1e-3f);
}

TEST_F(TextTest, WrapsLongLinesAndBestFitShrinksToFit) {
    eng::Text* text = makeText("Eliminate All Targets", {400, 600});
    text->setFontSize(80);
    text->setWrap(false);
    // Measured with wrapping off, this copy is the yardstick for one line's height in the checks
    // below.
    const glm::vec2 oneLine = text->preferredSize();
    EXPECT_GT(oneLine.x, 400.0f);
    text->setWrap(true);
    const glm::vec2 wrapped = text->preferredSize();
    EXPECT_LE(wrapped.x, 400.0f);
    // Text too wide for 400 has to take at least two lines.
    EXPECT_GE(wrapped.y, oneLine.y * 2 - 0.01f);
    text->setWrap(false);
    text->setText("Destroy\n5 Fighter\n3 Bomber");
    // Line breaks in the string still count with wrapping off, giving three lines.
    EXPECT_NEAR(text->preferredSize().y, oneLine.y * 3, 0.01f);

    text->setText("Eliminate All Targets");
    // Wrapping is still off, so the whole string has to shrink until it fits 400 on a single line.
    text->setBestFit(10, 80);
    // Called for its effect: measuring picks the fitted font size that is read next.
    text->preferredSize();
    EXPECT_LT(text->fontSizeUsed(), 80);
    // Well above the minimum of 10, so the search cannot simply have dropped to its lower limit.
    EXPECT_GT(text->fontSizeUsed(), 20);
    EXPECT_LE(text->preferredSize().x, 400.0f);
}

TEST_F(TextTest, OutlineAndShadowDrawBehindTheLetters) {
    eng::Text* text = makeText("Kills");
    text->color = {1, 1, 1, 1};
    // Five letters give five quads. An effect adds one quad behind each letter, which doubles the
    // count.
    const size_t plain = collect().size();
    text->setEffect(eng::Text::Effect::Outline, {0, 0, 0, 1}, {3, 3});
    const auto& outlined = collect();
    ASSERT_EQ(outlined.size(), plain * 2);
    EXPECT_EQ(outlined.front().color, glm::vec4(0, 0, 0, 1));  // rings first, letters over them
    EXPECT_EQ(outlined.back().color, glm::vec4(1, 1, 1, 1));
    // A ring is wider than its letter by the outline on both sides.
    const float ring = outlined[0].corners[1].x - outlined[0].corners[0].x;
    // The letters follow all the rings, so the quad at index plain is the letter that belongs to
    // ring 0.
    const float letter = outlined[plain].corners[1].x - outlined[plain].corners[0].x;
    // An outline of 3 on the left and 3 on the right makes 6.
    EXPECT_NEAR(ring - letter, 6.0f, 2.0f);

    text->setEffect(eng::Text::Effect::Shadow, {0, 0, 0, 0.5f}, {4, 4});
    const auto& shadowed = collect();
    // Still twice the plain count: the shadow replaced the outline instead of adding to it.
    ASSERT_EQ(shadowed.size(), plain * 2);
    EXPECT_NEAR(shadowed[0].corners[0].x - shadowed[plain].corners[0].x, 4, 1e-3f);
    // A positive y offset drops the shadow down the screen, and since screen y grows upwards the
    // difference is -4.
    EXPECT_NEAR(shadowed[0].corners[0].y - shadowed[plain].corners[0].y, -4, 1e-3f);
}

}  // namespace
