// platform/canvas/StatsOverlay: the frame statistics drawn over the game in its top-left corner:
// frames a second, the frame's milliseconds and their split (game, scene pass, UI, present, wait),
// and the share of its size the scene is drawn at.
// Owns its text and glyph quads; the figures are averaged over half a second and the text laid out
// again only when they change, so a shown overlay costs a frame no layout.
// Fed every frame's times by whoever watches the engine; its quads go in after the canvases'.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/Rect.h"
#include "platform/core/FrameTimes.h"
#include "platform/render/UiBatch.h"

namespace eng {

class StatsOverlay {
public:
    void watch(const FrameTimes& frame, float renderScale);
    // The figures as they stand, one line each; empty until half a second of frames was watched.
    const std::string& text() const { return text_; }
    // Its background and glyphs, over the view's top-left corner.
    void appendQuads(UiBatch& batch);

private:
    struct Glyph {
        Rect rect;  // view pixels
        int atlasX, atlasY, atlasWidth, atlasHeight;
    };
    void layout();

    FrameTimes sum_;
    int frames_ = 0;
    std::string text_;
    bool laidOut_ = false;
    int laidForHeight_ = 0;
    std::vector<Glyph> glyphs_;
    Rect background_;
};

}  // namespace eng
