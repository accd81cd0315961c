// platform/render/UiBatch: the 2-D quads drawn over the 3-D scene each frame, in order.
// Owns this frame's list of quads; the images they point at are borrowed from their owners.
// Collected once per rendered frame after the 3-D pass (and by screenshots, headless too).
// Which quads exist is the canvas module's: it registers the one collector.
#pragma once

#include "platform/render/Image.h"

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct UiQuad {
    glm::vec2 corners[4];                 // virtual-screen pixels, origin bottom-left: BL, BR, TR, TL
    glm::vec2 uvMin{0, 0}, uvMax{1, 1};  // uv (0,0) = top-left of the image
    const Image* image = nullptr;         // nullptr = plain colour
    glm::vec4 color{1, 1, 1, 1};          // multiplies the image; alpha blended
};

class UiBatch {
public:
    static UiBatch& instance();
    void clear();
    void add(const UiQuad& quad);
    const std::vector<UiQuad>& quads() const;
    // Called in order before each draw of the UI (and by screenshots, headless too): the canvas
    // module registers one collector that appends every visible canvas's quads, sorted.
    void setCollector(std::function<void(UiBatch&)> collector);
    // Drawn over everything the collector gives, in the window and in screenshots alike: the frame
    // statistics. None by default.
    void setOverlay(std::function<void(UiBatch&)> overlay);
    void collect();  // clear(), then run the collector, then the overlay

private:
    std::vector<UiQuad> quads_;
    std::function<void(UiBatch&)> collector_;
    std::function<void(UiBatch&)> overlay_;
};

}  // namespace eng
