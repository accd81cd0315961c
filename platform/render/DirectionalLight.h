// platform/render/DirectionalLight: the sun: light travelling along its object's forward.
// Owns its colour and the ambient light that fills the shadowed sides.
// The renderer lights every lit, toon and water surface with the first enabled one; the sky
// draws its sun opposite the light's forward.
// Shadows are not cast: the toy look gets its depth from banded light and the sky-tinted ambient.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace eng {

class DirectionalLight : public Component {
public:
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    glm::vec3 ambientColor{0.52f, 0.58f, 0.70f};  // from above; the ground side gets a darker share

    // The first enabled light; null when none is.
    static DirectionalLight* current();
    // Unit vector from the surface toward the light.
    glm::vec3 towardLight() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
