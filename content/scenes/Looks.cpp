#include "content/scenes/Looks.h"

#include <cmath>

#include "content/GameTuning.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"

namespace content {
namespace {

using namespace Palette;

std::shared_ptr<eng::Material> surface(bool toony, const glm::vec4& color) {
    return eng::Material::make(toony ? eng::ShaderKind::Toon : eng::ShaderKind::Lit, color);
}

std::shared_ptr<eng::Material> water(const glm::vec4& deep, const glm::vec4& crest) {
    auto material = eng::Material::make(eng::ShaderKind::Water, glm::vec4(1.0f));
    material->water.deepColor = deep;
    material->water.crestColor = crest;
    return material;
}

// A picture of `size` squares where paint(x, y) gives each pixel's colour (x, y in 0..1).
template <class Paint>
std::shared_ptr<eng::Image> picture(Paint paint) {
    const int size = tuning::kSkinTextureSize;
    auto image = std::make_shared<eng::Image>();
    image->width = size;
    image->height = size;
    image->rgba.resize(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec4 c = paint((x + 0.5f) / size, (y + 0.5f) / size);
            const size_t at = static_cast<size_t>((y * size + x) * 4);
            for (int k = 0; k < 4; ++k) image->rgba[at + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

glm::vec4 mixed(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }

std::shared_ptr<eng::Material> skyTheme(const glm::vec3& zenith, const glm::vec3& horizon, const glm::vec3& sun) {
    auto material = eng::Material::make(eng::ShaderKind::Sky);
    material->sky.zenithColor = zenith;
    material->sky.horizonColor = horizon;
    material->sky.groundColor = horizon * 0.85f;
    material->sky.sunColor = sun;
    return material;
}

}  // namespace

Looks::Looks(bool toony)
    : toony(toony),
      paint(surface(toony, glm::vec4(1.0f))),
      gun(surface(toony, glm::vec4(1.0f))),
      glow(eng::Material::make(eng::ShaderKind::Unlit, glm::vec4(1.0f))),
      sea(water(seaDeep, seaCrest)),
      mapSea(water(seaDeep, seaCrest)),
      mapSeaNew(water(teal, glm::vec4(0.55f, 0.92f, 0.90f, 1.0f))) {
    if (toony) paint->toon.rimColor = glm::vec3(1.0f, 0.95f, 0.85f);
}

eng::MeshRenderer* Looks::dress(eng::GameObject* object, eng::Mesh mesh,
                                const std::shared_ptr<eng::Material>& material, bool flat) const {
    return dress(object, flat ? MeshKit::shareFlat(std::move(mesh)) : MeshKit::share(std::move(mesh)), material);
}

eng::MeshRenderer* Looks::dress(eng::GameObject* object, const std::shared_ptr<eng::Mesh>& mesh,
                                const std::shared_ptr<eng::Material>& material) const {
    return object->addComponent<eng::MeshRenderer>(mesh, material);
}

void projectUvs(eng::Mesh& mesh, float tiles) {
    mesh.uvs.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        mesh.uvs[i] = glm::vec2(p.x + p.z, p.y) * tiles;
    }
}

std::vector<std::shared_ptr<eng::Image>> gunSkins() {
    const float pi = 3.14159265f;
    return {
        picture([](float, float y) { return mixed(grey, white, y * 0.5f); }),
        picture([](float x, float) { return std::fmod(x * 4.0f, 1.0f) < 0.5f ? red : white; }),
        picture([pi](float x, float y) {
            const float n = std::sin(x * 9.0f * pi) * std::cos(y * 7.0f * pi) + std::sin((x + y) * 5.0f * pi);
            return n > 0.6f ? brown : (n > -0.4f ? green : lime);
        }),
        picture([](float x, float y) {
            return (static_cast<int>(x * 8.0f) + static_cast<int>(y * 8.0f)) % 2 ? navy : yellow;
        }),
        picture([pi](float x, float y) {
            return std::sin((x * 3.0f + y * 1.5f) * 2.0f * pi + std::sin(y * 6.0f * pi)) > 0.55f ? darkGrey : orange;
        }),
        picture([](float, float y) { return mixed(yellow, orange, std::fabs(y - 0.5f) * 1.2f); }),
        picture([](float x, float y) {
            const float dx = std::fmod(x * 6.0f, 1.0f) - 0.5f, dy = std::fmod(y * 6.0f, 1.0f) - 0.5f;
            return dx * dx + dy * dy < 0.09f ? white : blue;
        }),
        picture([](float x, float y) { return std::fmod((x + y) * 5.0f, 1.0f) < 0.5f ? pink : cream; }),
        picture([](float, float y) {
            const glm::vec4 bands[] = {red, orange, yellow, lime, sky, purple};
            return bands[static_cast<int>(y * 5.999f)];
        }),
    };
}

std::vector<std::shared_ptr<eng::Material>> skyThemes() {
    return {
        skyTheme(skyZenith, skyHorizon, sunlight),                                  // clear day
        skyTheme({0.35f, 0.55f, 0.95f}, {1.00f, 0.80f, 0.62f}, {1.0f, 0.85f, 0.6f}),   // morning
        skyTheme({0.30f, 0.25f, 0.65f}, {1.00f, 0.55f, 0.35f}, {1.0f, 0.6f, 0.3f}),    // sunset
        skyTheme({0.10f, 0.14f, 0.40f}, {0.55f, 0.45f, 0.75f}, {0.9f, 0.8f, 1.0f}),    // dusk
        skyTheme({0.45f, 0.80f, 0.85f}, {0.85f, 1.00f, 0.92f}, {1.0f, 1.0f, 0.9f}),    // tropical
        skyTheme({0.85f, 0.50f, 0.75f}, {1.00f, 0.85f, 0.90f}, {1.0f, 0.9f, 0.95f}),   // candy
        skyTheme({0.40f, 0.46f, 0.55f}, {0.78f, 0.80f, 0.84f}, {0.95f, 0.95f, 0.95f}), // overcast
        skyTheme({0.90f, 0.62f, 0.20f}, {1.00f, 0.90f, 0.60f}, {1.0f, 0.95f, 0.7f}),   // golden
        skyTheme({0.05f, 0.08f, 0.25f}, {0.20f, 0.30f, 0.55f}, {0.85f, 0.9f, 1.0f}),   // night
    };
}

}  // namespace content
