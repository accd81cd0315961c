/*
 * Renders a model of several meshes into a square picture with a transparent background, entirely
 * on the CPU. viewTriangles turns the pieces into flat-coloured triangles in view space;
 * gunPortrait fits them to the picture, rasterises them with a depth buffer at three times the
 * size, adds a dark rim and averages the result down. The depth buffer doubles as the mask of what
 * the model covers, so the rim and the final alpha depend on it. The caller owns the returned
 * image.
 */
#include "content/ui/shop/GunPortrait.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/kit/Palette.h"
#include "platform/core/Rotation.h"

namespace content::ui {
namespace {

// Seen from ahead of the gun, to its right and above it: every muzzle and the length of the barrels show.
constexpr glm::vec3 kViewEuler{28.0f, 235.0f, 0.0f};
// Points towards the light in view space: from the upper left and the viewer's side, as negative z
// is nearer. The light therefore stays put when kViewEuler changes.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
constexpr glm::vec3 kGunmetal{0.80f, 0.84f, 0.90f};
// A face turned away from the light keeps 0.42 of its colour, and one facing it squarely gets all
// of it.
constexpr float kAmbient = 0.42f;
// Drawn this many times larger, then averaged down: smooth edges.
constexpr int kSupersample = 3;
// Left free on each side, so the model fills at most 0.84 of the picture. It must stay larger than
// kOutlineShare or the rim would be cut off at the edge.
constexpr float kMargin = 0.08f;
constexpr float kOutlineShare = 0.022f;  // of the picture's side

struct Triangle {
    glm::vec3 a, b, c;  // view space: x right, y up, z away from the viewer
    glm::vec3 color;
};

std::vector<Triangle> viewTriangles(const std::vector<ModelPiece>& model) {
    // The inverse of the viewer's rotation turns the model into view space. There is no
    // perspective, so x and y can be used directly as picture directions.
    const glm::mat4 view = glm::mat4_cast(glm::inverse(eng::Rotation::fromEuler(kViewEuler)));
    std::vector<Triangle> triangles;
    for (const ModelPiece& piece : model) {
        // A piece without a mesh is skipped.
        if (!piece.mesh) continue;
        const eng::Mesh& mesh = *piece.mesh;
        const glm::mat4 place = glm::translate(view, piece.at);
        auto at = [&](std::uint32_t i) { return glm::vec3(place * glm::vec4(mesh.positions[i], 1.0f)); };
        auto colorAt = [&](std::uint32_t i) {
            // Vertices beyond the colour list count as white, so a mesh without colours takes the
            // plain gunmetal tint.
            return i < mesh.colors.size() ? glm::vec3(mesh.colors[i]) : glm::vec3(1.0f);
        };
        // Stops before an incomplete last triple. The indices themselves are not checked, so each
        // must lie within the mesh's positions.
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
            triangles.push_back({at(i0), at(i1), at(i2), (colorAt(i0) + colorAt(i1) + colorAt(i2)) / 3.0f});
        }
    }
    return triangles;
}

// Twice the signed area of triangle a, b, p: the sign tells on which side of the line ab the point
// lies, and zero means on it.
float edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

std::unique_ptr<eng::Image> gunPortrait(const std::vector<ModelPiece>& model, int size) {
    const std::vector<Triangle> triangles = viewTriangles(model);
    const int big = size * kSupersample;
    std::vector<glm::vec3> color(static_cast<size_t>(big * big), glm::vec3(0.0f));
    std::vector<float> depth(static_cast<size_t>(big * big), std::numeric_limits<float>::max());

    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Triangle& t : triangles) {
        for (const glm::vec3& p : {t.a, t.b, t.c}) {
            low = glm::min(low, glm::vec2(p));
            high = glm::max(high, glm::vec2(p));
        }
    }
    // The lower limit avoids dividing by zero for a model with no extent. It also covers an empty
    // model, whose bounds are still inverted: the result is then a fully transparent picture.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-4f));
    // One scale for both axes keeps the proportions. For size 256 the longer side gets 768 * 0.84,
    // about 645 of the enlarged pixels.
    const float scale = static_cast<float>(big) * (1.0f - 2.0f * kMargin) / std::max(extent.x, extent.y);
    const glm::vec2 centre = (low + high) * 0.5f;
    // Picture pixels: x to the right, rows downward.
    auto toPixels = [&](const glm::vec3& p) {
        const glm::vec2 q = (glm::vec2(p) - centre) * scale;
        return glm::vec2(big * 0.5f + q.x, big * 0.5f - q.y);
    };

    for (const Triangle& t : triangles) {
        glm::vec3 normal = glm::cross(t.b - t.a, t.c - t.a);
        if (glm::length(normal) < 1e-9f) continue;
        normal = glm::normalize(normal);
        // Both sides of a triangle are lit alike, so the winding of the mesh does not matter.
        if (normal.z > 0.0f) normal = -normal;  // the side that faces the viewer
        const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kLight));
        const glm::vec3 shade = glm::clamp(t.color * kGunmetal * light, 0.0f, 1.0f);

        const glm::vec2 a = toPixels(t.a), b = toPixels(t.b), c = toPixels(t.c);
        const float area = edge(a, b, c);
        // A triangle seen edge-on covers no pixels and would make the weights below divide by
        // almost zero.
        if (std::fabs(area) < 1e-6f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(big - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Shares of the three corners, adding up to 1. Dividing by the signed area makes
                // them positive inside for either winding, so one test serves both.
                const float wa = edge(b, c, p) / area, wb = edge(c, a, p) / area, wc = edge(a, b, p) / area;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                const float z = wa * t.a.z + wb * t.b.z + wc * t.c.z;
                const size_t at = static_cast<size_t>(y * big + x);
                // Smaller z is nearer; at equal depth the triangle drawn first stays.
                if (z >= depth[at]) continue;
                depth[at] = z;
                color[at] = shade;
            }
        }
    }

    // A dark rim round the whole model, the way the game's cartoon sprites are drawn.
    const int rim = std::max(1, static_cast<int>(std::lround(static_cast<float>(big) * kOutlineShare)));
    // A pixel still at the starting depth was never drawn. Positions outside the picture count as
    // not covered.
    auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < big && y < big && depth[static_cast<size_t>(y * big + x)] < std::numeric_limits<float>::max();
    };
    // The rim is the model's shape grown by `rim` pixels: a square grown along the rows, then the columns.
    std::vector<std::uint8_t> grown(static_cast<size_t>(big * big), 0);
    for (int y = 0; y < big; ++y) {
        // Starts so far outside that nothing is marked before the first covered pixel. With a rim
        // of 2 and pixel 10 covered, this pass marks 10 to 12 and the one back marks 8 to 10.
        int last = -big;  // the nearest covered pixel to the left, then to the right
        for (int x = 0; x < big; ++x) {
            if (covered(x, y)) last = x;
            if (x - last <= rim) grown[static_cast<size_t>(y * big + x)] = 1;
        }
        last = 2 * big;
        for (int x = big - 1; x >= 0; --x) {
            if (covered(x, y)) last = x;
            if (last - x <= rim) grown[static_cast<size_t>(y * big + x)] = 1;
        }
    }
    std::vector<std::uint8_t> outline(static_cast<size_t>(big * big), 0);
    // Works on the already widened rows, which is what fills the corners of the square.
    for (int x = 0; x < big; ++x) {
        int last = -big;
        for (int y = 0; y < big; ++y) {
            if (grown[static_cast<size_t>(y * big + x)]) last = y;
            if (y - last <= rim) outline[static_cast<size_t>(y * big + x)] = 1;
        }
        last = 2 * big;
        for (int y = big - 1; y >= 0; --y) {
            if (grown[static_cast<size_t>(y * big + x)]) last = y;
            if (last - y <= rim) outline[static_cast<size_t>(y * big + x)] = 1;
        }
    }

    auto image = std::make_unique<eng::Image>();
    image->width = size;
    image->height = size;
    image->rgba.assign(static_cast<size_t>(size * size * 4), 0);
    const glm::vec3 ink = glm::vec3(Palette::navy) * 0.8f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0.0f);
            float alpha = 0.0f;
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const int bx = x * kSupersample + sx, by = y * kSupersample + sy;
                    const size_t at = static_cast<size_t>(by * big + bx);
                    // The model is tested first, because the outline mask includes the model's own
                    // pixels and would otherwise paint over it.
                    if (covered(bx, by)) {
                        sum += color[at];
                        alpha += 1.0f;
                    } else if (outline[at]) {
                        sum += ink;
                        alpha += 1.0f;
                    }
                }
            }
            if (alpha <= 0.0f) continue;
            // Averaged over the covered samples only, so edges keep their full colour and fade by
            // alpha alone. With 3 of 9 samples covered, the alpha is 85 and the colour is not
            // darkened.
            const glm::vec3 straight = sum / alpha;
            const size_t out = static_cast<size_t>((y * size + x) * 4);
            for (int k = 0; k < 3; ++k) image->rgba[out + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(straight[k] * 255.0f));
            image->rgba[out + 3] = static_cast<std::uint8_t>(std::lround(alpha / (kSupersample * kSupersample) * 255.0f));
        }
    }
    return image;
}

}  // namespace content::ui
