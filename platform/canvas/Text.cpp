/*
 * Turns a UTF-8 string into placed glyph quads and sends them to the batch. The setters store a
 * value and set dirty_, and ensureLayout runs layout when that flag is set or the rectangle or
 * scale differs from the last run. layout picks a size, has breakLines split the code points into
 * lines_, then places the glyphs. Breaking works in pixels, and the results are divided by the
 * scale to get canvas units. Drawing and preferredSize both go through ensureLayout, so they share
 * a layout when the rectangle and scale agree.
 */
#include "platform/canvas/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"

namespace eng {
namespace {

constexpr int kLargestPixelSize = 1024;

// Malformed bytes read as U+FFFD rather than ending the label.
void decodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            c = lead & 0x1f;
            extra = 1;
        } else if ((lead & 0xf0) == 0xe0) {
            c = lead & 0x0f;
            extra = 2;
        } else if ((lead & 0xf8) == 0xf0) {
            c = lead & 0x07;
            extra = 3;
        } else {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the string before the loop may read it. C3 A9
        // gives 3, then 3 * 64 + 0x29 = 0xE9.
        bool ok = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) ok = false;
            c = (c << 6) | (next & 0x3f);
        }
        // Skips one byte, not the whole sequence, so a good character right after a broken lead
        // byte is still read. A cut-off E2 82 at the end gives two U+FFFD.
        if (!ok) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
}

int pixelSizeFor(int fontSize, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)), 1,
                      kLargestPixelSize);
}

bool isRight(Text::Alignment a) {
    return a == Text::Alignment::UpperRight || a == Text::Alignment::MiddleRight || a == Text::Alignment::LowerRight;
}
bool isCenter(Text::Alignment a) {
    return a == Text::Alignment::UpperCenter || a == Text::Alignment::MiddleCenter ||
           a == Text::Alignment::LowerCenter;
}
bool isUpper(Text::Alignment a) {
    return a == Text::Alignment::UpperLeft || a == Text::Alignment::UpperCenter || a == Text::Alignment::UpperRight;
}
bool isMiddle(Text::Alignment a) {
    return a == Text::Alignment::MiddleLeft || a == Text::Alignment::MiddleCenter ||
           a == Text::Alignment::MiddleRight;
}

}  // namespace

Text::Text() : font_(Font::defaultFont()) { raycastTarget = false; }

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    decodeUtf8(text_, codePoints_);
    dirty_ = true;
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void Text::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    dirty_ = true;
}

void Text::setWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    dirty_ = true;
}

void Text::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    dirty_ = true;
}

void Text::setBestFit(int minSize, int maxSize) {
    if (bestFit_ && minSize == minSize_ && maxSize == maxSize_) return;
    bestFit_ = true;
    // Kept in order whichever way they were passed, since layout's search runs from minSize_ up to
    // maxSize_.
    minSize_ = std::min(minSize, maxSize);
    maxSize_ = std::max(minSize, maxSize);
    dirty_ = true;
}

void Text::clearBestFit() {
    if (!bestFit_) return;
    bestFit_ = false;
    dirty_ = true;
}

void Text::setEffect(Effect effect, glm::vec4 effectColor, glm::vec2 distance) {
    // Stored before the early return: a new colour is picked up at the next draw and needs no
    // layout.
    effectColor_ = effectColor;
    if (effect == effect_ && distance == effectDistance_) return;
    effect_ = effect;
    effectDistance_ = distance;
    dirty_ = true;  // an outline's thickness is drawn into its glyphs
}

// Wrapping follows the rectangle's current width, so the answer depends on it. With no Canvas
// above, a scale of 1 is used.
glm::vec2 Text::preferredSize() {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
    ensureLayout(rt ? rt->rect() : Rect{}, canvas ? canvas->scaleFactor() : 1.0f);
    return laidSize_;
}

void Text::ensureLayout(const Rect& rect, float pixelsPerUnit) {
    if (dirty_ || rect != laidRect_ || pixelsPerUnit != laidPixelsPerUnit_) layout(rect, pixelsPerUnit);
}

glm::vec2 Text::breakLines(int pixelSize, float maxWidthPixels) {
    lines_.clear();
    const bool wrapping = wrap_ && maxWidthPixels > 0;
    auto measure = [&](size_t begin, size_t end) {
        float width = 0;
        for (size_t k = begin; k < end; ++k) {
            if (k > begin) width += font_.kerning(codePoints_[k - 1], codePoints_[k], pixelSize);
            width += font_.advance(codePoints_[k], pixelSize);
        }
        return width;
    };
    size_t lineStart = 0, lastSpace = std::string::npos;
    float width = 0, widthAtSpace = 0;
    for (size_t i = 0; i < codePoints_.size(); ++i) {
        const char32_t c = codePoints_[i];
        if (c == U'\n') {
            lines_.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float step = font_.advance(c, pixelSize);
        if (i > lineStart) step += font_.kerning(codePoints_[i - 1], c, pixelSize);
        // A space never starts a break, so trailing spaces may run past the edge. With 10 pixels a
        // character, no kerning and a width of 40, "ab cd" overflows at d: the line ends before
        // the space, 20 wide, and c is carried over, so width restarts at 10.
        if (wrapping && c != U' ' && i > lineStart && width + step > maxWidthPixels) {
            if (lastSpace != std::string::npos) {
                lines_.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
            } else {
                lines_.push_back({lineStart, i, width});  // one word longer than the line: cut it
                lineStart = i;
            }
            lastSpace = std::string::npos;
            width = measure(lineStart, i);
            // Worked out again because the previous letter may now be on the line above, and then
            // its kerning no longer counts.
            step = font_.advance(c, pixelSize);
            if (i > lineStart) step += font_.kerning(codePoints_[i - 1], c, pixelSize);
        }
        if (c == U' ') {
            lastSpace = i;
            // Taken before the space is added, so the space broken at does not shift a centred or
            // right-aligned line.
            widthAtSpace = width;
        }
        width += step;
    }
    // The rest after the last newline counts even when empty, so an empty string is still one line
    // high.
    lines_.push_back({lineStart, codePoints_.size(), width});
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.widthPixels);
    return {widest, static_cast<float>(lines_.size()) * font_.lineHeight(pixelSize) * lineSpacing_};
}

void Text::layout(const Rect& rect, float pixelsPerUnit) {
    ++layoutCount_;
    // The inputs are recorded as given, before ppu replaces a scale of zero or less, so
    // ensureLayout compares like with like. With an unloaded font this also keeps layout from
    // running again until an input changes.
    dirty_ = false;
    laidRect_ = rect;
    laidPixelsPerUnit_ = pixelsPerUnit;
    glyphs_.clear();
    outline_.clear();
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const float maxWidthPixels = rect.width * ppu;

    int size = fontSize_;
    if (bestFit_) {
        // The largest size that fits, by halving the range: each try only measures advances.
        int low = minSize_, high = maxSize_;
        // Stays if nothing fits. From 10 to 40 the first try is 25; if it fits, the search goes on
        // in 26 to 40, else in 10 to 24. This relies on smaller sizes fitting whenever a larger
        // one does.
        size = minSize_;
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            const glm::vec2 block = breakLines(pixelSizeFor(mid, ppu), maxWidthPixels);
            if (block.x <= maxWidthPixels + 0.5f && block.y <= rect.height * ppu + 0.5f) {
                size = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    }
    sizeUsed_ = size;
    const int pixelSize = pixelSizeFor(size, ppu);
    // Needed after best fit too: lines_ still holds the breaks of the last size tried, which may
    // not be the chosen one.
    const glm::vec2 block = breakLines(pixelSize, maxWidthPixels);
    laidSize_ = block / ppu;
    if (!font_.loaded()) return;

    const float ascender = font_.ascender(pixelSize) / ppu;
    const float lineHeight = font_.lineHeight(pixelSize) * lineSpacing_ / ppu;
    // For a rectangle 100 high at y 0 and a block 40 high, the top is 100 for upper, 70 for middle
    // and 40 for lower. A block that is too tall spills below, on both sides or above.
    float top = rect.y + rect.height;
    if (isMiddle(alignment_)) {
        top = rect.y + rect.height * 0.5f + laidSize_.y * 0.5f;
    } else if (!isUpper(alignment_)) {
        top = rect.y + laidSize_.y;
    }
    // The thickness comes from the distance's x alone and is at least one pixel, which leaves 0 to
    // mean no outline.
    const int outlinePixels =
        effect_ == Effect::Outline ? std::max(1, static_cast<int>(std::lround(effectDistance_.x * ppu))) : 0;

    for (size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        const float width = line.widthPixels / ppu;
        float x = rect.x;
        if (isCenter(alignment_)) {
            x = rect.x + (rect.width - width) * 0.5f;
        } else if (isRight(alignment_)) {
            x = rect.x + rect.width - width;
        }
        const float baseline = top - ascender - static_cast<float>(n) * lineHeight;
        float pen = 0;  // pixels
        for (size_t k = line.begin; k < line.end; ++k) {
            const char32_t c = codePoints_[k];
            if (k > line.begin) pen += font_.kerning(codePoints_[k - 1], c, pixelSize);
            // g is read again for its advance after the outline's glyph call, so the reference
            // must survive that call.
            const Font::Glyph& g = font_.glyph(c, pixelSize);
            auto put = [&](const Font::Glyph& shape, std::vector<Placed>& into) {
                if (shape.width <= 0) return;
                into.push_back({{x + (pen + shape.left) / ppu, baseline + (shape.top - shape.height) / ppu,
                                 shape.width / ppu, shape.height / ppu},
                                shape.x, shape.y, shape.width, shape.height});
            };
            put(g, glyphs_);
            if (outlinePixels > 0) put(font_.glyph(c, pixelSize, outlinePixels), outline_);
            pen += g.advance;
        }
    }
}

void Text::appendPlaced(UiBatch& batch, const std::vector<Placed>& placed, const glm::mat4& toScreen,
                        glm::vec2 offset, glm::vec4 color) const {
    const Image& atlas = font_.atlas();
    const glm::vec2 atlasSize{atlas.width, atlas.height};
    for (const Placed& p : placed) {
        const Rect r{p.rect.x + offset.x, p.rect.y + offset.y, p.rect.width, p.rect.height};
        const glm::vec2 uvMin = glm::vec2(p.atlasX, p.atlasY) / atlasSize;
        const glm::vec2 uvMax = glm::vec2(p.atlasX + p.atlasWidth, p.atlasY + p.atlasHeight) / atlasSize;
        batch.add(Graphic::quad(toScreen, r, uvMin, uvMax, &atlas, color));
    }
}

void Text::appendQuads(UiBatch& batch, const DrawArgs& args) {
    ensureLayout(args.rect, args.pixelsPerUnit);
    const glm::vec4 shade = tintedColor();
    if (shade.a <= 0.0f || glyphs_.empty()) return;
    // The effect fades with the label: its alpha of 0.8 under a label at 0.5 gives 0.4.
    const glm::vec4 effectShade{glm::vec3(effectColor_), effectColor_.a * shade.a};
    if (effect_ == Effect::Outline) {
        appendPlaced(batch, outline_, args.toScreen, {0, 0}, effectShade);
    } else if (effect_ == Effect::Shadow) {
        // y is negated because the distance counts downward while canvas y grows upward: {2, 2}
        // shifts by (2, -2). The letters are added after the effect so that they cover it.
        appendPlaced(batch, glyphs_, args.toScreen, {effectDistance_.x, -effectDistance_.y}, effectShade);
    }
    appendPlaced(batch, glyphs_, args.toScreen, {0, 0}, shade);
}

}  // namespace eng
