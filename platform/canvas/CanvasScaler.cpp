#include "platform/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::scaleFactorFor(glm::vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        return 1.0f;
    }
    // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1 with match 0.5.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace eng
