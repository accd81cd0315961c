// content/ui/shop/GunPortrait: a small picture of one of the scene's gun models, for the shop's tiles.
// Owns nothing: draws the meshes under a model into a new image, on the CPU, so it works headless too.
// Called when the shop's pictures are first made; slow enough (a few milliseconds) to keep out of frames.
// Shades flat faces with one light in the gun's plain grey and rims the outline dark; the skin is not drawn.
#pragma once

#include <memory>

#include "platform/render/Image.h"

namespace eng {
class GameObject;
}

namespace content::ui {

// A `size` x `size` picture of the model seen from ahead, to its right and above it, filling the
// square; clear where the model is not.
std::unique_ptr<eng::Image> gunPortrait(const eng::GameObject& model, int size);

}  // namespace content::ui
