// content/ui/shop/GunPortrait: a small picture of one of the gun models, for the shop's tiles.
// Owns nothing: draws a model's meshes into a new image, on the CPU, so it works headless too.
// Called when the shop's pictures are first made, on any thread (it reads only the meshes it is
// given); slow enough (a few milliseconds) to keep out of frames.
// Shades flat faces with one light in the gun's plain grey and rims the outline dark; the skin is not drawn.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Image.h"
#include "platform/render/Mesh.h"

namespace content::ui {

// One mesh of a model, set at a place in the model's own space (pieces are moved, never turned).
struct ModelPiece {
    std::shared_ptr<const eng::Mesh> mesh;
    glm::vec3 at{0.0f};
};

// A `size` x `size` picture of the model seen from ahead, to its right and above it, filling the
// square; clear where the model is not.
std::unique_ptr<eng::Image> gunPortrait(const std::vector<ModelPiece>& model, int size);

}  // namespace content::ui
