// platform/canvas/ShelfPacker: finds room for small pictures in one atlas image, row by row.
// Owns only where the next picture goes; the image is its owner's (the font, a sprite atlas).
// Called when a glyph or a sprite is first drawn; grows the image downward when it runs out, so
// pictures already placed keep their pixel positions (their users read positions in pixels).
// What is drawn in the room is the caller's.
#pragma once

#include "platform/render/Image.h"

namespace eng {

class ShelfPacker {
public:
    // A fresh atlas of the given size: white, fully transparent (so filtered edges never darken).
    ShelfPacker(Image& image, int width, int firstHeight, int largestHeight);

    // Room for width x height pixels with a gap around them; false once the image cannot grow.
    bool place(int width, int height, int& x, int& y);
    bool full() const { return full_; }

private:
    bool grow();

    Image& image_;
    int largestHeight_;
    int shelfX_, shelfY_, shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace eng
