// platform/canvas/CanvasScaler: how many screen pixels one canvas unit is on this device.
// Owns the scaling settings of the canvas on its object; holds no state beyond them.
// Read by the canvas whenever the layout is read, so a change applies on the next frame.
// Layout and drawing are the canvas's and the collector's.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace eng {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // The screen the UI was laid out for; a screen of that size shows it at scale 1.
    glm::vec2 referenceResolution{1080.0f, 2340.0f};
    // 0 follows the screen's width, 1 its height, between the two in logarithmic steps.
    float matchWidthOrHeight = 0.0f;
    // The scale with ConstantPixelSize.
    float scaleFactor = 1.0f;

    float scaleFactorFor(glm::vec2 screenSize) const;
};

}  // namespace eng
