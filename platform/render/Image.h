// platform/render/Image: a CPU-side RGBA8 picture that the renderer uploads as a texture.
// Owned by whoever made it (a material, a canvas image, the font atlas); the renderer borrows it.
// The renderer re-uploads it on the next drawn frame after its version changes.
// Loading and drawing pictures is left to others; this is only the pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width*height*4, row 0 at the TOP
    std::uint64_t version = 1;       // bump after changing pixels: the renderer re-uploads
};

}  // namespace eng
