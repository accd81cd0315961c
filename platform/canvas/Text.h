// platform/canvas/Text: a label on the canvas in the game's typeface, with an outline or a shadow.
// Owns its string, its settings and the glyph quads of its last layout (reused frame to frame).
// Lays out again only when something that moves a glyph changes: the string, the size, the
// alignment, the rectangle or the canvas scale. Colour changes only recolour.
// The glyph pixels are the Font's; drawing order is the collector's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/canvas/Graphic.h"

namespace eng {

class Font;

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };
    // An outline or a drop shadow keeps a label readable over the bright sea and the sky.
    enum class Effect { None, Outline, Shadow };

    Text();

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    int fontSize() const { return fontSize_; }  // canvas units
    void setFontSize(int size);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // Long lines break between words at the rectangle's width; off, a line runs on past it.
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    // The largest size from maxSize down to minSize at which the text fits its rectangle.
    void setBestFit(int minSize, int maxSize);
    void clearBestFit();
    Effect effect() const { return effect_; }
    // distance: the outline's thickness, or the shadow's offset (x right, y down), in canvas units.
    void setEffect(Effect effect, glm::vec4 effectColor = {0, 0, 0, 0.8f}, glm::vec2 distance = {2, 2});
    glm::vec4 effectColor() const { return effectColor_; }

    // The laid-out text's widest line and its height, in canvas units; lays out first if needed.
    glm::vec2 preferredSize();
    // The size used by the last layout (best fit may choose a smaller one).
    int fontSizeUsed() const { return sizeUsed_; }
    // How many times it has been laid out, so tests can see that steady frames do not.
    long long layoutCount() const { return layoutCount_; }

    void appendQuads(UiBatch& batch, const DrawArgs& args) override;

private:
    struct Placed {
        Rect rect;  // own canvas units
        int atlasX, atlasY, atlasWidth, atlasHeight;
    };
    struct Line {
        size_t begin, end;  // code points
        float widthPixels;
    };

    void ensureLayout(const Rect& rect, float pixelsPerUnit);
    void layout(const Rect& rect, float pixelsPerUnit);
    // Breaks the string into lines at a pixel size; returns the block's size in pixels.
    glm::vec2 breakLines(int pixelSize, float maxWidthPixels);
    void appendPlaced(UiBatch& batch, const std::vector<Placed>& placed, const glm::mat4& toScreen,
                      glm::vec2 offset, glm::vec4 color) const;

    std::string text_;
    int fontSize_ = 40;
    Alignment alignment_ = Alignment::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int minSize_ = 10, maxSize_ = 40;
    Effect effect_ = Effect::None;
    glm::vec4 effectColor_{0, 0, 0, 0.8f};
    glm::vec2 effectDistance_{2, 2};

    Font& font_;
    bool dirty_ = true;
    Rect laidRect_;
    float laidPixelsPerUnit_ = 0;
    int sizeUsed_ = 0;
    glm::vec2 laidSize_{0, 0};
    long long layoutCount_ = 0;
    std::vector<char32_t> codePoints_;
    std::vector<Line> lines_;
    std::vector<Placed> glyphs_;
    std::vector<Placed> outline_;
};

}  // namespace eng
