// platform/canvas/SpriteAtlas: one image holding many sprites, each drawn once by code.
// Owns the image; every sprite it hands out points into it, so the atlas outlives its sprites
// (content/'s kits keep theirs for the whole run).
// Sprites are added at start-up; the renderer uploads the image when its version changes.
// What each sprite looks like is the caller's drawing function.
#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "platform/canvas/ShelfPacker.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/VectorPainter.h"
#include "platform/render/Image.h"

namespace eng {

class SpriteAtlas {
public:
    SpriteAtlas(int width = 1024, int firstHeight = 1024, int largestHeight = 8192);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Makes room for width x height pixels and lets draw paint them; border as Sprite's (for slicing).
    // An atlas that cannot grow returns an empty sprite.
    Sprite add(int width, int height, const std::function<void(VectorPainter&)>& draw, glm::vec4 border = {});

    const Image& image() const { return image_; }

private:
    Image image_;
    ShelfPacker packer_;
};

}  // namespace eng
