// platform/render/MeshRenderer: draws a mesh with a material at its object's placement.
// Shares the mesh and the material (shared_ptrs) with every copy of the template it came from.
// Drawn by each camera whose culling mask holds the object's layer, while active and enabled.
// Culling, sorting and the GPU copy are the renderer's.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

    // The world-space box around the mesh as placed now; empty at the object's position without a mesh.
    Bounds bounds() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
