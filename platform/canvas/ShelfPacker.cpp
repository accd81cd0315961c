/*
 * Fills an atlas from left to right along shelves, starting a new shelf below the tallest picture
 * when a row is used up. place calls grow until the picture fits in height or the limit is
 * reached. The shelf position moves forward and never back, so room is not reused.
 */
#include "platform/canvas/ShelfPacker.h"

#include <algorithm>

namespace eng {
namespace {

constexpr int kGap = 2;  // keeps a neighbour out of a picture's filtered edge

void clearRows(Image& image, size_t fromByte) {
    for (size_t i = fromByte; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
        image.rgba[i + 3] = 0;
    }
}

}  // namespace

ShelfPacker::ShelfPacker(Image& image, int width, int firstHeight, int largestHeight)
    : image_(image), largestHeight_(largestHeight), shelfX_(kGap), shelfY_(kGap) {
    image_.width = width;
    image_.height = firstHeight;
    image_.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(firstHeight) * 4);
    clearRows(image_, 0);
    ++image_.version;
}

bool ShelfPacker::place(int width, int height, int& x, int& y) {
    if (width <= 0 || height <= 0 || width + 2 * kGap > image_.width) return false;
    if (shelfX_ + width + kGap > image_.width) {
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = kGap;
        shelfHeight_ = 0;
    }
    while (shelfY_ + height + kGap > image_.height) {
        if (!grow()) return false;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

bool ShelfPacker::grow() {
    // From 1024 with a limit of 8192 the height goes to 2048, 4096 and 8192; the next call finds
    // 16384 too large and sets full_.
    if (image_.height * 2 > largestHeight_) {
        full_ = true;
        return false;
    }
    // Rows lie one after another at an unchanged width, so the old bytes keep their pixels and the
    // new rows begin exactly at the old size.
    const size_t oldBytes = image_.rgba.size();
    image_.height *= 2;
    image_.rgba.resize(static_cast<size_t>(image_.width) * static_cast<size_t>(image_.height) * 4);
    clearRows(image_, oldBytes);
    ++image_.version;
    return true;
}

}  // namespace eng
