/*
 * Reserves room through the packer, lets the caller's function paint it, and returns a Sprite for
 * that pixel area, or an empty one without calling draw when place fails.
 */
#include "platform/canvas/SpriteAtlas.h"

#include "platform/core/Log.h"

namespace eng {

// image_ must stay declared before packer_, whose constructor already sizes and clears it.
SpriteAtlas::SpriteAtlas(int width, int firstHeight, int largestHeight)
    : packer_(image_, width, firstHeight, largestHeight) {}

Sprite SpriteAtlas::add(int width, int height, const std::function<void(VectorPainter&)>& draw, glm::vec4 border) {
    int x = 0, y = 0;
    if (!packer_.place(width, height, x, y)) {
        Log::error("canvas: a sprite atlas is full; a sprite is left out");
        return {};
    }
    VectorPainter painter(image_, x, y, width, height);
    draw(painter);
    painter.bleedEdges();
    return {&image_, {static_cast<float>(x), static_cast<float>(y)},
            {static_cast<float>(width), static_cast<float>(height)}, border};
}

}  // namespace eng
