/*
 * Enabled lights register themselves, and the front of that list is the current one.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace eng {

DirectionalLight* DirectionalLight::current() {
    const auto& lights = RenderRegistry::instance().lights.items();
    return lights.empty() ? nullptr : lights.front();
}

// Forward is the way the light travels, so the way back to it is the negation.
glm::vec3 DirectionalLight::towardLight() const { return -transform().forward(); }

void DirectionalLight::onEnable() { RenderRegistry::instance().lights.add(this); }
void DirectionalLight::onDisable() { RenderRegistry::instance().lights.remove(this); }

}  // namespace eng
