// platform/render/DirectionalLight: the sun: light travelling along its object's forward.
// Owns its colour and the ambient light that fills the shadowed sides; no shadows are cast.
// The renderer lights lit, toon and water surfaces with the first enabled one; the sky's sun faces it.
// Where the sun stands is the scene's choice.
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
