/*
 * Registers the line while enabled; points are read through at(), so a bad index throws, and local
 * ones pass through the object's transform.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace eng {

void LineRenderer::onEnable() { RenderRegistry::instance().lines.add(this); }
void LineRenderer::onDisable() { RenderRegistry::instance().lines.remove(this); }

glm::vec3 LineRenderer::worldPosition(int index) const {
    const glm::vec3& p = positions.at(static_cast<size_t>(index));
    return useWorldSpace ? p : transform().transformPoint(p);
}

}  // namespace eng
