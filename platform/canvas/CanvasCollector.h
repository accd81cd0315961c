// platform/canvas/CanvasCollector: turns every enabled canvas into this frame's UI quads.
// Owns nothing but reused scratch lists; the canvases, graphics and images are their owners'.
// Runs when the renderer (or a screenshot, or a test) collects the UI batch: canvases by sorting
// order, then hierarchy order; inside a canvas, parents before children, siblings in order.
// Hit tests use the same order backwards (EventSystem); the quads' pixels are the renderer's.
#pragma once

#include <vector>

#include "platform/render/UiBatch.h"

namespace eng {

class Canvas;
class Graphic;

class CanvasCollector {
public:
    // Makes the UI batch collect from the canvases; done by the first enabled canvas.
    static void install();
    static void collect(UiBatch& batch);
    // Every graphic that would draw, first drawn first, laid out as for drawing.
    static void graphicsInDrawOrder(std::vector<Graphic*>& out);
    // Canvases in drawing order, into a list reused call to call.
    static const std::vector<Canvas*>& canvasesInDrawOrder();
};

}  // namespace eng
