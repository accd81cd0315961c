/*
 * Turns the palette and the catalogue's rows into materials, skin pictures and skies. The
 * constructor makes one set of materials for a scene build, and dress pairs one of them with a
 * mesh on an object. Skins and skies are made anew at each call, in the order of their catalogue
 * rows, so a row's index also serves for the returned list.
 */
#include "content/scenes/Looks.h"

#include <cmath>

#include "content/Catalogue.h"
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
    // Pixels are sampled at their centres, so at a size of 4 the first x is 0.125 and the last
    // 0.875, never 0 or 1.
    const int size = tuning::kSkinTextureSize;
    auto image = std::make_shared<eng::Image>();
    image->width = size;
    image->height = size;
    image->rgba.resize(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec4 c = paint((x + 0.5f) / size, (y + 0.5f) / size);
            // Four bytes per pixel, row after row: at a size of 4, pixel (1, 2) starts at byte 36.
            const size_t at = static_cast<size_t>((y * size + x) * 4);
            // Clamped before narrowing to a byte: 1.2 would otherwise become 306 and wrap to 50.
            for (int k = 0; k < 4; ++k) image->rgba[at + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(glm::clamp(c[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

std::shared_ptr<eng::Material> skyTheme(const glm::vec3& zenith, const glm::vec3& horizon, const glm::vec3& sun) {
    auto material = eng::Material::make(eng::ShaderKind::Sky);
    material->sky.zenithColor = zenith;
    material->sky.horizonColor = horizon;
    // The ground is derived from the horizon, slightly darker, so a catalogue row needs no colour
    // for it.
    material->sky.groundColor = horizon * 0.85f;
    material->sky.sunColor = sun;
    return material;
}

}  // namespace

// The paint and the gun start out alike but are separate materials, so a skin set on the gun does
// not spread to the other models.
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
    // Each call here makes a new shared mesh; callers with many copies should use the overload
    // below.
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
        // Adding z to x lets faces that look along x vary in u as well. With 0.5 tiles, (1, 2, 3)
        // maps to (2, 1). Existing coordinates are overwritten.
        mesh.uvs[i] = glm::vec2(p.x + p.z, p.y) * tiles;
    }
}

std::vector<std::shared_ptr<eng::Image>> gunSkins() {
    std::vector<std::shared_ptr<eng::Image>> skins;
    for (const SkinRow& skin : kSkins) skins.push_back(picture(skin.paint));
    return skins;
}

std::vector<std::shared_ptr<eng::Material>> skyThemes() {
    std::vector<std::shared_ptr<eng::Material>> skies;
    for (const SkyRow& sky : kSkies) skies.push_back(skyTheme(sky.zenith, sky.horizon, sky.sun));
    return skies;
}

}  // namespace content
