#include "content/ui/shop/ShopPictures.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "content/Catalogue.h"
#include "content/kit/Palette.h"
#include "content/scenes/Looks.h"
#include "content/scenes/ShipBuilder.h"
#include "content/ui/shop/GunPortrait.h"
#include "platform/render/Material.h"

namespace content::ui {
namespace {

constexpr int kGunSize = 192;
constexpr int kSwatchSize = 160;
constexpr int kThemeWidth = 200;
constexpr int kThemeHeight = 150;
constexpr float kHorizon = 0.62f;  // of the theme view's height, from the top
constexpr int kFrameSize = 96;
constexpr float kFrameWidth = 12.0f;
constexpr float kFrameBorder = 40.0f;

glm::vec4 blend(const glm::vec4& under, const glm::vec4& over) {
    const float a = over.a + under.a * (1.0f - over.a);
    if (a <= 0.0f) return glm::vec4(0.0f);
    const glm::vec3 rgb = (glm::vec3(over) * over.a + glm::vec3(under) * under.a * (1.0f - over.a)) / a;
    return {rgb, a};
}

// How much of the pixel at p lies inside a rounded box of the picture (1 inside, 0 out, smooth edge).
float insideRounded(glm::vec2 p, glm::vec2 size, float radius, float inset = 0.0f) {
    const glm::vec2 half = size * 0.5f - glm::vec2(inset);
    const glm::vec2 q = glm::abs(p - size * 0.5f) - (half - glm::vec2(radius));
    const float distance = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    return glm::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A picture where paint(x, y) gives each pixel's colour, x and y in pixels from the top-left corner.
template <class Paint>
std::unique_ptr<eng::Image> painted(int width, int height, Paint paint) {
    auto image = std::make_unique<eng::Image>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::vec4 c = glm::clamp(paint(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            const size_t at = static_cast<size_t>((y * width + x) * 4);
            for (int k = 0; k < 4; ++k) image->rgba[at + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    }
    return image;
}

glm::vec4 texel(const eng::Image& skin, glm::vec2 uv) {
    const int x = static_cast<int>(std::floor(uv.x * skin.width)) % skin.width;
    const int y = static_cast<int>(std::floor(uv.y * skin.height)) % skin.height;
    const size_t at = static_cast<size_t>(((y + skin.height) % skin.height * skin.width + (x + skin.width) % skin.width) * 4);
    return glm::vec4(skin.rgba[at], skin.rgba[at + 1], skin.rgba[at + 2], skin.rgba[at + 3]) / 255.0f;
}

// A rounded square of the skin's paint, glossy at the top and rimmed dark.
std::unique_ptr<eng::Image> skinSwatch(const eng::Image& skin) {
    const glm::vec2 size(kSwatchSize);
    const float rim = 7.0f;
    return painted(kSwatchSize, kSwatchSize, [&](glm::vec2 p) {
        const float outer = insideRounded(p, size, 30.0f);
        if (outer <= 0.0f) return glm::vec4(0.0f);
        glm::vec4 c = texel(skin, p / size * 1.5f);
        // A soft shine over the upper half, as on the game's glossy buttons.
        const glm::vec2 d = (p - glm::vec2(size.x * 0.5f, size.y * 0.18f)) / glm::vec2(size.x * 0.42f, size.y * 0.22f);
        const float shine = glm::clamp(1.0f - glm::dot(d, d), 0.0f, 1.0f) * 0.35f;
        c = blend(c, glm::vec4(1.0f, 1.0f, 1.0f, shine));
        const float inner = insideRounded(p, size, 30.0f - rim, rim);
        c = glm::mix(glm::vec4(glm::vec3(Palette::navy) * 0.8f, 1.0f), c, inner);
        c.a *= outer;
        return c;
    });
}

// The sea under the theme's sky, with its sun and a little ship on the horizon.
std::unique_ptr<eng::Image> themeView(const eng::SkySettings& sky) {
    const glm::vec2 size(kThemeWidth, kThemeHeight);
    const float horizon = size.y * kHorizon;
    const glm::vec2 sun(size.x * 0.74f, size.y * 0.28f);
    const float sunRadius = size.x * 0.085f;
    const glm::vec3 seaTop = glm::mix(glm::vec3(Palette::seaCrest), sky.horizonColor, 0.35f);
    const glm::vec3 seaBottom = glm::mix(glm::vec3(Palette::seaDeep), sky.zenithColor, 0.3f);
    const glm::vec4 hull = glm::vec4(glm::vec3(Palette::navy) * 0.75f, 1.0f);
    const float rim = 5.0f;
    return painted(kThemeWidth, kThemeHeight, [&](glm::vec2 p) {
        const float outer = insideRounded(p, size, 22.0f);
        if (outer <= 0.0f) return glm::vec4(0.0f);
        glm::vec4 c;
        if (p.y < horizon) {
            const float t = std::pow(p.y / horizon, 1.4f);
            c = glm::vec4(glm::mix(sky.zenithColor, sky.horizonColor, t), 1.0f);
            const float toSun = glm::length(p - sun);
            const float glow = glm::clamp(1.0f - (toSun - sunRadius) / (sunRadius * 2.6f), 0.0f, 1.0f);
            c = blend(c, glm::vec4(sky.sunColor, glow * glow * 0.55f));
            c = blend(c, glm::vec4(glm::mix(sky.sunColor, glm::vec3(1.0f), 0.4f), glm::clamp(sunRadius - toSun + 0.5f, 0.0f, 1.0f)));
        } else {
            const float t = (p.y - horizon) / (size.y - horizon);
            c = glm::vec4(glm::mix(seaTop, seaBottom, t), 1.0f);
            // Bright wave lines that thin toward the horizon.
            const float wave = std::sin(p.x * 0.11f + p.y * 0.9f) * std::sin(p.y * 0.35f);
            if (wave > 0.8f - 0.3f * t) c = blend(c, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
        }
        // The ship: a hull on the horizon, a bridge and a funnel.
        const glm::vec2 ship(size.x * 0.3f, horizon + 2.0f);
        const float hx = p.x - ship.x, hy = ship.y - p.y;
        const bool inHull = hy >= -6.0f && hy <= 6.0f && std::fabs(hx) <= 34.0f - (6.0f - hy) * 1.2f;
        const bool inBridge = hy > 6.0f && hy <= 16.0f && hx >= -12.0f && hx <= 8.0f;
        const bool inFunnel = hy > 16.0f && hy <= 24.0f && hx >= -6.0f && hx <= 1.0f;
        if (inHull || inBridge || inFunnel) c = hull;
        const float inner = insideRounded(p, size, 22.0f - rim, rim);
        c = glm::mix(glm::vec4(glm::vec3(Palette::navy) * 0.8f, 1.0f), c, inner);
        c.a *= outer;
        return c;
    });
}

// White where the outline is, clear inside and out; stretched by its corners, so any tile can wear it.
std::unique_ptr<eng::Image> outline() {
    const glm::vec2 size(kFrameSize);
    return painted(kFrameSize, kFrameSize, [&](glm::vec2 p) {
        const float ring = insideRounded(p, size, 30.0f) * (1.0f - insideRounded(p, size, 30.0f - kFrameWidth, kFrameWidth));
        return glm::vec4(1.0f, 1.0f, 1.0f, ring);
    });
}

}  // namespace

const ShopPictures& ShopPictures::get() {
    static const ShopPictures pictures;
    return pictures;
}

eng::Sprite ShopPictures::keep(std::unique_ptr<eng::Image> image) {
    images_.push_back(std::move(image));
    return eng::Sprite::whole(*images_.back());
}

ShopPictures::ShopPictures() {
    for (int slot = 0; slot < kGunSlots; ++slot) guns.push_back(keep(gunPortrait(gunPieces(slot), kGunSize)));
    for (const std::shared_ptr<eng::Image>& skin : gunSkins()) skins.push_back(keep(skinSwatch(*skin)));
    for (const std::shared_ptr<eng::Material>& theme : skyThemes()) themes.push_back(keep(themeView(theme->sky)));
    frame = keep(outline());
    frame.border = glm::vec4(kFrameBorder);
}

}  // namespace content::ui
