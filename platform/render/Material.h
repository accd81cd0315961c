// platform/render/Material: how a surface is shaded: colour, main texture, shader kind and its settings.
// Shared by its renderers (a shared_ptr): a change shows on all of them, as a skin swaps every gun's texture.
// Read by the renderer while drawing; headless nobody does.
// The texture is shared too; pictures themselves are made by content/.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Image.h"

namespace eng {

enum class ShaderKind {
    Lit,    // diffuse light and sky-tinted ambient
    Toon,   // banded light with a bright rim
    Unlit,  // colour and texture only
    Water,  // moving waves, faceted, bright toward the horizon
    Sky,    // the scene's sky (see Sky): a gradient with a sun
};

struct ToonSettings {
    glm::vec3 rimColor{1.0f, 1.0f, 1.0f};
    float rimStrength = 0.35f;
    float rimPower = 3.0f;
    float shadowBrightness = 0.6f;  // the dark band, as a share of full light
};

struct WaterSettings {
    glm::vec4 deepColor{0.05f, 0.35f, 0.75f, 1.0f};
    glm::vec4 crestColor{0.30f, 0.75f, 0.95f, 1.0f};
    float waveHeight = 0.35f;   // metres, crest above rest
    float waveLength = 9.0f;    // metres
    float waveSpeed = 1.2f;     // metres per second
    float foam = 0.12f;         // share of the wave height, at the top, drawn as foam
};

struct SkySettings {
    glm::vec3 zenithColor{0.25f, 0.55f, 0.95f};
    glm::vec3 horizonColor{0.75f, 0.90f, 1.0f};
    glm::vec3 groundColor{0.55f, 0.75f, 0.90f};  // below the horizon, where no sea covers it
    glm::vec3 sunColor{1.0f, 0.97f, 0.85f};
    float sunSizeDegrees = 3.0f;
    // Distance fog toward the horizon colour, in metres from the camera.
    float fogStart = 120.0f;
    float fogEnd = 700.0f;
};

class Material {
public:
    Material() = default;
    explicit Material(ShaderKind kind, const glm::vec4& color = glm::vec4(1.0f)) : shader(kind), color(color) {}

    static std::shared_ptr<Material> make(ShaderKind kind, const glm::vec4& color = glm::vec4(1.0f)) {
        return std::make_shared<Material>(kind, color);
    }

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1.0f};  // multiplies the vertex colours and the texture; alpha below 1 blends
    std::shared_ptr<Image> mainTexture;
    glm::vec2 textureScale{1.0f, 1.0f};
    glm::vec2 textureOffset{0.0f, 0.0f};
    ToonSettings toon;
    WaterSettings water;
    SkySettings sky;

    bool transparent() const { return color.a < 1.0f; }
};

}  // namespace eng
