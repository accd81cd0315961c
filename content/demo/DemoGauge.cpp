/*
 * Swings the image's fill on a sine of engine time, one full swing every secondsPerSwing, which
 * must not be zero.
 */
#include "content/demo/DemoGauge.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Time.h"

namespace content {

void DemoGauge::update() {
    if (!fill) return;
    const float phase = static_cast<float>(eng::Time::time()) / secondsPerSwing * glm::two_pi<float>();
    // Runs from 0.15 to 0.95, so the bar is never quite empty or full.
    fill->fillAmount = 0.55f + 0.4f * std::sin(phase);
}

}  // namespace content
