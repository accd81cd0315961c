// platform/canvas/Sprite: a picture in an image: which image, which pixels, and its stretchable border.
// Plain value; the image is borrowed from its owner (a sprite atlas), which outlives every sprite of it.
// Read by UIImage each time it draws; texture coordinates follow the image if its atlas grows.
// Drawing the pixels is the atlas's and the painter's; this only says where they are.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Image.h"

namespace eng {

struct Sprite {
    const Image* image = nullptr;
    glm::vec2 position{0, 0};  // top-left pixel in the image (row 0 at the top)
    glm::vec2 size{0, 0};      // pixels
    // Pixels at each edge that keep their size when a sliced image stretches: left, bottom, right, top.
    glm::vec4 border{0, 0, 0, 0};

    static Sprite whole(const Image& image) {
        return {&image, {0, 0}, {static_cast<float>(image.width), static_cast<float>(image.height)}, {}};
    }

    explicit operator bool() const { return image != nullptr; }
    // Texture coordinates of the top-left and bottom-right corners, from the image's current size.
    glm::vec2 uvMin() const { return position / imageSize(); }
    glm::vec2 uvMax() const { return (position + size) / imageSize(); }
    bool operator==(const Sprite& other) const {
        return image == other.image && position == other.position && size == other.size;
    }

private:
    glm::vec2 imageSize() const {
        return {image && image->width > 0 ? image->width : 1, image && image->height > 0 ? image->height : 1};
    }
};

}  // namespace eng
