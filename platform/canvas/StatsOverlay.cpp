/*
 * Sums frame times until half a second has gathered, turns the averages into text, and builds
 * quads for that text on demand. watch marks the layout stale when the text differs; appendQuads
 * then runs layout before drawing, as it also does when the screen height has changed. Glyphs are
 * kept as atlas pixel positions, so texture coordinates are worked out anew at each draw.
 */
#include "platform/canvas/StatsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/canvas/Font.h"
#include "platform/core/Screen.h"

namespace eng {
namespace {

// Half a second of frames: steady enough to read, quick enough to follow a change.
constexpr double kAveragedMs = 500.0;
// A developer's readout, small and out of the game's way: the text's height as a share of the view's.
constexpr float kTextShare = 1.0f / 80.0f;

}  // namespace

void StatsOverlay::watch(const FrameTimes& frame, float renderScale) {
    sum_.gameMs += frame.gameMs;
    sum_.sceneMs += frame.sceneMs;
    sum_.uiMs += frame.uiMs;
    sum_.presentMs += frame.presentMs;
    sum_.waitMs += frame.waitMs;
    ++frames_;
    const double total = sum_.totalMs();
    if (total < kAveragedMs) return;
    // With 30 frames adding up to 501 ms this gives 59.9, shown as 60 fps, and 16.7 ms a frame.
    // The total is at least 500 here, so it cannot divide by zero. renderScale is the last
    // frame's, not an average.
    const double n = frames_;
    char line[192];
    std::snprintf(line, sizeof line,
                  "%.0f fps  %.1f ms  scale %.2f\ngame %.1f  scene %.1f  ui %.1f\npresent %.1f  wait %.1f",
                  n * 1000.0 / total, total / n, static_cast<double>(renderScale), sum_.gameMs / n, sum_.sceneMs / n,
                  sum_.uiMs / n, sum_.presentMs / n, sum_.waitMs / n);
    sum_ = FrameTimes{};
    frames_ = 0;
    if (text_ == line) return;
    text_ = line;
    laidOut_ = false;
}

void StatsOverlay::layout() {
    // Set before the early return, so an unloaded font or an empty text is not tried again each
    // frame, just when the text or the screen height changes.
    laidOut_ = true;
    laidForHeight_ = Screen::height();
    glyphs_.clear();
    Font& font = Font::defaultFont();
    if (!font.loaded() || text_.empty()) return;
    // A view 1080 pixels high gives 13; at 640 and below the size stays at 8.
    const int pixels = std::max(8, static_cast<int>(static_cast<float>(Screen::height()) * kTextShare));
    const float margin = static_cast<float>(pixels) * 0.5f;
    const float lineHeight = font.lineHeight(pixels);
    const float top = static_cast<float>(Screen::height()) - margin;
    float baseline = top - font.ascender(pixels);
    float pen = margin;
    float widest = 0.0f;
    for (const char c : text_) {
        if (c == '\n') {
            baseline -= lineHeight;
            pen = margin;
            continue;
        }
        const Font::Glyph& g = font.glyph(static_cast<char32_t>(c), pixels);
        if (g.width > 0 && g.height > 0) {
            const Rect rect{pen + g.left, baseline + g.top - static_cast<float>(g.height), static_cast<float>(g.width),
                            static_cast<float>(g.height)};
            glyphs_.push_back({rect, g.x, g.y, g.width, g.height});
        }
        pen += g.advance;
        widest = std::max(widest, pen);
    }
    const float bottom = baseline - lineHeight + font.ascender(pixels) - margin * 0.5f;
    // The pen started at margin, so widest is already a right edge. Used as the width of a box
    // that starts half a margin in, it leaves half a margin beyond the text.
    background_ = {margin * 0.5f, bottom, widest, top + margin * 0.5f - bottom};
}

void StatsOverlay::appendQuads(UiBatch& batch) {
    if (!laidOut_ || laidForHeight_ != Screen::height()) layout();
    if (glyphs_.empty()) return;
    auto quad = [](const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, const Image* image, glm::vec4 color) {
        UiQuad q;
        q.corners[0] = r.min();
        q.corners[1] = {r.x + r.width, r.y};
        q.corners[2] = r.max();
        q.corners[3] = {r.x, r.y + r.height};
        q.uvMin = uvMin;
        q.uvMax = uvMax;
        q.image = image;
        q.color = color;
        return q;
    };
    // Goes in before the glyphs so that they are drawn over it.
    batch.add(quad(background_, {0, 0}, {1, 1}, nullptr, {0.0f, 0.0f, 0.0f, 0.55f}));
    const Image& atlas = Font::defaultFont().atlas();
    const glm::vec2 atlasSize{atlas.width, atlas.height};
    for (const Glyph& g : glyphs_) {
        const glm::vec2 uvMin = glm::vec2(g.atlasX, g.atlasY) / atlasSize;
        const glm::vec2 uvMax = glm::vec2(g.atlasX + g.atlasWidth, g.atlasY + g.atlasHeight) / atlasSize;
        batch.add(quad(g.rect, uvMin, uvMax, &atlas, {1.0f, 1.0f, 0.85f, 1.0f}));
    }
}

}  // namespace eng
