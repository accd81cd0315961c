// content/scenes/Looks: the materials, gun skins and sky themes of the game scene.
// Owns nothing once built: materials and pictures are shared_ptrs handed to renderers and fields.
// Built once per scene build; `toony` swaps every lit material for a toon one, layout unchanged.
// Which object wears which look is the builders'; the palette's colours are the kit's.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace content {

struct Looks {
    explicit Looks(bool toony);

    bool toony;
    std::shared_ptr<eng::Material> paint;   // vertex-coloured models
    std::shared_ptr<eng::Material> gun;     // the gun's material: its texture is the chosen skin
    std::shared_ptr<eng::Material> glow;    // unlit: crosshair, markers' numbers, route
    std::shared_ptr<eng::Material> sea;
    std::shared_ptr<eng::Material> mapSea;
    std::shared_ptr<eng::Material> mapSeaNew;

    // Gives the object a renderer of the mesh in the material; flat-shaded unless told otherwise
    // (the sea shades its own facets).
    eng::MeshRenderer* dress(eng::GameObject* object, eng::Mesh mesh, const std::shared_ptr<eng::Material>& material,
                             bool flat = true) const;
    // The same with a mesh made once for the whole run (MeshKit::shareFlat kept in a static).
    eng::MeshRenderer* dress(eng::GameObject* object, const std::shared_ptr<eng::Mesh>& mesh,
                             const std::shared_ptr<eng::Material>& material) const;
};

// The gun skins, one picture per row of the catalogue; the gun models are light so the skin shows its colours.
std::vector<std::shared_ptr<eng::Image>> gunSkins();
// The skies, one per row of the catalogue, by theme index.
std::vector<std::shared_ptr<eng::Material>> skyThemes();
// Texture coordinates for a model that has none: projected from the side, `tiles` per metre.
void projectUvs(eng::Mesh& mesh, float tiles);

}  // namespace content
