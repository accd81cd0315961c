#include "platform/canvas/UIImage.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace eng {

// Where this frame's picture goes and which part of the image it shows.
struct UIImage::Target {
    glm::mat4 toScreen;
    Rect rect;           // the drawn area, own units
    glm::vec2 uvMin, uvMax;
    const Image* image;
    glm::vec4 color;

    glm::vec2 uvAt(glm::vec2 p) const {
        const float fx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f;
        const float fy = rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f;
        // Image rows run top-down: the bottom of the rectangle is uvMax.y.
        return {uvMin.x + fx * (uvMax.x - uvMin.x), uvMax.y - fy * (uvMax.y - uvMin.y)};
    }

    void addRect(UiBatch& batch, const Rect& part) const {
        if (part.width <= 0 || part.height <= 0) return;
        const glm::vec2 low = uvAt(part.min()), high = uvAt(part.max());
        batch.add(Graphic::quad(toScreen, part, {low.x, high.y}, {high.x, low.y}, image, color));
    }

    // A right triangle with legs along the axes: r the right-angled corner, a beside it along x,
    // b beside it along y. Sent as a quad a, r, b, b whose second triangle (0, 2, 3) is empty, so
    // the first (0, 1, 2) carries the picture; uvMin and uvMax may come out reversed on purpose.
    void addRightTriangle(UiBatch& batch, glm::vec2 r, glm::vec2 a, glm::vec2 b) const {
        if (r.x == a.x || r.y == b.y) return;
        UiQuad q;
        const glm::vec2 points[4] = {a, r, b, b};
        for (int i = 0; i < 4; ++i) q.corners[i] = glm::vec2(toScreen * glm::vec4(points[i], 0.0f, 1.0f));
        q.uvMin = {uvAt(a).x, uvAt(b).y};
        q.uvMax = uvAt(r);
        q.image = image;
        q.color = color;
        batch.add(q);
    }
};

namespace {

Rect fitAspect(const Rect& rect, glm::vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = spriteSize.x / spriteSize.y;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * 0.5f;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    return fitted;
}

}  // namespace

void UIImage::appendQuads(UiBatch& batch, const DrawArgs& args) {
    const glm::vec4 shade = tintedColor();
    if (shade.a <= 0.0f) return;
    Target target{args.toScreen, args.rect, {0, 0}, {1, 1}, sprite.image, shade};
    if (sprite) {
        target.uvMin = sprite.uvMin();
        target.uvMax = sprite.uvMax();
        if (preserveAspect && type != Type::Sliced) target.rect = fitAspect(args.rect, sprite.size);
    }
    if (type == Type::Sliced) {
        appendSliced(batch, target, target.rect);
        return;
    }
    if (type == Type::Simple) {
        target.addRect(batch, target.rect);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        appendRadial(batch, target, amount);
        return;
    }
    Rect part = target.rect;
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1) part.x += part.width * (1.0f - amount);
        part.width *= amount;
    } else {
        if (fillOrigin == 1) part.y += part.height * (1.0f - amount);
        part.height *= amount;
    }
    if (sprite && sprite.border != glm::vec4(0.0f)) {
        appendSliced(batch, target, part);
    } else {
        target.addRect(batch, part);
    }
}

// The whole sprite, nine pieces, into `r` (all of the rectangle, or the part a fill shows).
void UIImage::appendSliced(UiBatch& batch, const Target& target, const Rect& r) const {
    const glm::vec4 border = sprite ? sprite.border : glm::vec4(0.0f);  // left, bottom, right, top
    if (border == glm::vec4(0.0f)) {
        target.addRect(batch, r);
        return;
    }
    // A rectangle smaller than the corners shrinks them alike rather than overlapping them.
    const float fitX = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
    const float xs[4] = {r.x, r.x + border.x * fitX, r.x + r.width - border.z * fitX, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y * fitY, r.y + r.height - border.w * fitY, r.y + r.height};
    const glm::vec2 texel = (target.uvMax - target.uvMin) / glm::max(sprite.size, glm::vec2(1.0f));
    const float us[4] = {target.uvMin.x, target.uvMin.x + border.x * texel.x, target.uvMax.x - border.z * texel.x,
                         target.uvMax.x};
    const float vs[4] = {target.uvMax.y, target.uvMax.y - border.y * texel.y, target.uvMin.y + border.w * texel.y,
                         target.uvMin.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            batch.add(Graphic::quad(target.toScreen, cell, {us[col], vs[row + 1]}, {us[col + 1], vs[row]},
                                    target.image, target.color));
        }
    }
}

// The sweep goes quadrant by quadrant from the origin's edge. In one quadrant, with the sweep at
// angle phi from the first edge's midpoint toward the next one, the lit part is a right triangle
// (phi up to 45 degrees) or a right triangle and a rectangle: shapes a quad can carry exactly.
void UIImage::appendRadial(UiBatch& batch, const Target& target, float amount) const {
    const Rect& r = target.rect;
    const glm::vec2 center = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    // Edge midpoints as seen from the centre: bottom, right, top, left (the origins' numbering).
    const glm::vec2 edges[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const int origin = ((fillOrigin % 4) + 4) % 4;
    const int turn = fillClockwise ? -1 : 1;  // clockwise from the bottom goes to the left first
    const float sweepDegrees = amount * 360.0f;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const float phi = std::clamp(sweepDegrees - 90.0f * static_cast<float>(quadrant), 0.0f, 90.0f);
        if (phi <= 0.0f) break;
        const glm::vec2 p = edges[(origin + turn * quadrant + 8) % 4] * half;
        const glm::vec2 q = edges[(origin + turn * (quadrant + 1) + 8) % 4] * half;
        // A point of the quadrant: s along p (toward the first edge), t along q.
        auto at = [&](float s, float t) { return center + s * p + t * q; };
        // The legs of a right triangle from the sweep lie one along x, one along y: pass them so.
        auto triangle = [&](glm::vec2 right, glm::vec2 leg1, glm::vec2 leg2) {
            if (right.y == leg1.y) {
                target.addRightTriangle(batch, right, leg1, leg2);
            } else {
                target.addRightTriangle(batch, right, leg2, leg1);
            }
        };
        if (phi >= 90.0f) {
            const glm::vec2 a = at(0, 0), b = at(1, 1);
            target.addRect(batch, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        } else if (phi <= 45.0f) {
            const float t = std::tan(glm::radians(phi));
            triangle(at(1, 0), at(0, 0), at(1, t));
        } else {
            const float s = std::tan(glm::radians(90.0f - phi));
            triangle(at(s, 0), at(0, 0), at(s, 1));
            const glm::vec2 a = at(s, 0), b = at(1, 1);
            target.addRect(batch, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
    }
}

}  // namespace eng
