/*
 * Registers the renderer while enabled, and places the mesh's kept box in the world with the
 * object's current matrix at each call.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace eng {

void MeshRenderer::onEnable() { RenderRegistry::instance().meshes.add(this); }
void MeshRenderer::onDisable() { RenderRegistry::instance().meshes.remove(this); }

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {transform().position(), glm::vec3(0.0f)};
    return mesh->bounds().transformed(transform().localToWorldMatrix());
}

}  // namespace eng
