/*
 * Paints signed-distance shapes into one rectangular box of a larger image. Both fill calls go
 * through one shared loop that visits the pixels near a shape, turns distance into coverage and
 * blends the colour over what is already there, so later fills lie on top of earlier ones. Edge
 * bleeding works on the finished alpha, so it belongs after the last fill. Each painting call
 * changes the borrowed image in place and raises its version.
 */
#include "platform/canvas/VectorPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

VectorPainter::VectorPainter(Image& image, int x, int y, int width, int height)
    : image_(image), x_(x), y_(y), width_(width), height_(height) {}

// Shape coordinates are relative to the box, and clipping is against the box alone, so the box
// itself must lie within the image. colorAt receives the pixel centre's y.
template <class ColorAt>
void VectorPainter::paint(const VectorShape& shape, ColorAt colorAt) {
    const Rect& b = shape.bounds();
    // One spare pixel on each side leaves room for the soft edge, which reaches up to half a pixel
    // past the shape. With b.x = 3.2 the scan starts at column 2.
    const int left = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    const int right = std::min(width_, static_cast<int>(std::ceil(b.x + b.width)) + 1);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(b.y + b.height)) + 1);
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            const glm::vec2 center{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
            // A pixel half inside the edge is half covered.
            const float coverage = std::clamp(0.5f - shape.distance(center), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const glm::vec4 color = colorAt(center.y);
            const float srcA = color.a * coverage;
            // Leaving here at zero alpha also keeps outA above zero for the division below.
            if (srcA <= 0.0f) continue;
            std::uint8_t* dst =
                image_.rgba.data() + (static_cast<size_t>(y_ + py) * static_cast<size_t>(image_.width) +
                                      static_cast<size_t>(x_ + px)) * 4;
            const float dstA = dst[3] / 255.0f;
            // Source-over for straight alpha: the colours are weighted by alpha, then divided by
            // the result's alpha. Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5
            // = 0.75.
            const float outA = srcA + dstA * (1.0f - srcA);
            for (int c = 0; c < 3; ++c) {
                const float d = dst[c] / 255.0f;
                const float mixed = (color[c] * srcA + d * dstA * (1.0f - srcA)) / outA;
                dst[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
            }
            dst[3] = static_cast<std::uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255.0f));
        }
    }
    ++image_.version;
}

void VectorPainter::fill(const VectorShape& shape, glm::vec4 color) {
    paint(shape, [color](float) { return color; });
}

void VectorPainter::fillGradient(const VectorShape& shape, glm::vec4 top, glm::vec4 bottom, float fromY, float toY) {
    const float span = toY - fromY;
    paint(shape, [=](float y) {
        // A zero span would divide by zero, so it paints the top colour throughout. Rows beyond
        // either end keep that end's colour.
        const float t = span != 0.0f ? std::clamp((y - fromY) / span, 0.0f, 1.0f) : 0.0f;
        return top + (bottom - top) * t;
    });
}

void VectorPainter::bleedEdges() {
    const size_t stride = static_cast<size_t>(image_.width) * 4;
    auto at = [&](int px, int py) {
        return static_cast<size_t>(y_ + py) * stride + static_cast<size_t>(x_ + px) * 4;
    };
    std::vector<std::uint8_t> before(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (int py = 0; py < height_; ++py) {
        std::copy_n(image_.rgba.begin() + static_cast<long>(at(0, py)), static_cast<size_t>(width_) * 4,
                    before.begin() + static_cast<long>(static_cast<size_t>(py) * static_cast<size_t>(width_) * 4));
    }
    auto old = [&](int px, int py) { return &before[(static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4]; };
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            if (old(px, py)[3] != 0) continue;
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = px + dx, ny = py + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const std::uint8_t* n = old(nx, ny);
                    // Clear neighbours add nothing, and alpha is never written here, so colour
                    // spreads one pixel from the drawn edge and a second call does not carry it
                    // further.
                    if (n[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    ++count;
                }
            }
            if (count == 0) continue;
            std::uint8_t* dst = image_.rgba.data() + at(px, py);
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    ++image_.version;
}

}  // namespace eng
