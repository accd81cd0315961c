// content/Catalogue: what a player can own, one row each: the guns, the gun skins and the sky themes.
// Owns the rows only; the shop's pages, the ship's gun slots, the skin pictures and the skies are
// built from them, so each count is the size of its table.
// Who owns what is the save's; how a gun shoots and how a look is shown are the game's and the kit's.
#pragma once

#include <cmath>
#include <iterator>

#include <glm/glm.hpp>

#include "content/kit/Palette.h"

namespace content {

// A gun model: its caption and how its barrels are laid.
struct GunRow {
    const char* name;
    float radius;          // of one barrel
    float length;
    int count;             // barrels
    float spread;          // metres between neighbouring barrels
    bool ring;             // barrels round a circle (the gatling) instead of side by side
    bool brake;            // a muzzle brake at the tip
    float shotsPerSecond;  // per barrel; 0: the level's own rate of fire
};

// The shop offers every gun, the first one owned from the start. The barrels share a gun's rate, so
// each gun the shop sells has a rate of its own, in rounds a second, that makes it better than the first.
inline constexpr GunRow kGuns[] = {
    {"DECK GUN", 0.22f, 3.6f, 1, 0.0f, false, false, 0.0f},
    {"TWIN", 0.18f, 3.4f, 2, 0.55f, false, false, 3.0f},
    {"QUAD", 0.15f, 3.0f, 4, 0.4f, false, false, 4.0f},
    {"GATLING", 0.09f, 3.2f, 6, 0.22f, true, false, 6.0f},
    {"HEAVY", 0.34f, 4.6f, 1, 0.0f, false, true, 3.0f},
    {"TRIPLE", 0.16f, 3.3f, 3, 0.45f, false, true, 4.5f},
};
inline constexpr int kOfferedGuns = static_cast<int>(std::size(kGuns));
// The save keeps three more gun slots beyond the shop's, owned from the start; they reuse the first
// models in order.
inline constexpr int kFreeGunSlots = 3;
inline constexpr int kGunSlots = kOfferedGuns + kFreeGunSlots;
constexpr const GunRow& gunInSlot(int slot) { return kGuns[slot < kOfferedGuns ? slot : slot - kOfferedGuns]; }

// A gun skin: its caption and its picture, paint(x, y) giving each pixel's colour (x, y in 0..1).
struct SkinRow {
    const char* name;
    glm::vec4 (*paint)(float x, float y);
};

namespace skinPaint {
inline constexpr float kPi = 3.14159265f;
inline glm::vec4 mixed(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
}  // namespace skinPaint

inline const SkinRow kSkins[] = {
    {"STEEL", [](float, float y) { return skinPaint::mixed(Palette::grey, Palette::white, y * 0.5f); }},
    {"STRIPES", [](float x, float) { return std::fmod(x * 4.0f, 1.0f) < 0.5f ? Palette::red : Palette::white; }},
    {"CAMO",
     [](float x, float y) {
         const float pi = skinPaint::kPi;
         const float n = std::sin(x * 9.0f * pi) * std::cos(y * 7.0f * pi) + std::sin((x + y) * 5.0f * pi);
         return n > 0.6f ? Palette::brown : (n > -0.4f ? Palette::green : Palette::lime);
     }},
    {"CHECKERS",
     [](float x, float y) {
         return (static_cast<int>(x * 8.0f) + static_cast<int>(y * 8.0f)) % 2 ? Palette::navy : Palette::yellow;
     }},
    {"TIGER",
     [](float x, float y) {
         const float pi = skinPaint::kPi;
         return std::sin((x * 3.0f + y * 1.5f) * 2.0f * pi + std::sin(y * 6.0f * pi)) > 0.55f ? Palette::darkGrey : Palette::orange;
     }},
    {"BLAZE", [](float, float y) { return skinPaint::mixed(Palette::yellow, Palette::orange, std::fabs(y - 0.5f) * 1.2f); }},
    {"POLKA",
     [](float x, float y) {
         const float dx = std::fmod(x * 6.0f, 1.0f) - 0.5f, dy = std::fmod(y * 6.0f, 1.0f) - 0.5f;
         return dx * dx + dy * dy < 0.09f ? Palette::white : Palette::blue;
     }},
    {"ROSE", [](float x, float y) { return std::fmod((x + y) * 5.0f, 1.0f) < 0.5f ? Palette::pink : Palette::cream; }},
    {"RAINBOW",
     [](float, float y) {
         const glm::vec4 bands[] = {Palette::red, Palette::orange, Palette::yellow, Palette::lime, Palette::sky, Palette::purple};
         return bands[static_cast<int>(y * 5.999f)];
     }},
};
inline constexpr int kSkinCount = static_cast<int>(std::size(kSkins));

// A sky theme: its caption and its colours.
struct SkyRow {
    const char* name;
    glm::vec3 zenith;
    glm::vec3 horizon;
    glm::vec3 sun;
};

inline const SkyRow kSkies[] = {
    {"CLEAR", Palette::skyZenith, Palette::skyHorizon, Palette::sunlight},
    {"MORNING", {0.35f, 0.55f, 0.95f}, {1.00f, 0.80f, 0.62f}, {1.0f, 0.85f, 0.6f}},
    {"SUNSET", {0.30f, 0.25f, 0.65f}, {1.00f, 0.55f, 0.35f}, {1.0f, 0.6f, 0.3f}},
    {"DUSK", {0.10f, 0.14f, 0.40f}, {0.55f, 0.45f, 0.75f}, {0.9f, 0.8f, 1.0f}},
    {"TROPIC", {0.45f, 0.80f, 0.85f}, {0.85f, 1.00f, 0.92f}, {1.0f, 1.0f, 0.9f}},
    {"CANDY", {0.85f, 0.50f, 0.75f}, {1.00f, 0.85f, 0.90f}, {1.0f, 0.9f, 0.95f}},
    {"CLOUDY", {0.40f, 0.46f, 0.55f}, {0.78f, 0.80f, 0.84f}, {0.95f, 0.95f, 0.95f}},
    {"GOLDEN", {0.90f, 0.62f, 0.20f}, {1.00f, 0.90f, 0.60f}, {1.0f, 0.95f, 0.7f}},
    {"NIGHT", {0.05f, 0.08f, 0.25f}, {0.20f, 0.30f, 0.55f}, {0.85f, 0.9f, 1.0f}},
};
inline constexpr int kSkyCount = static_cast<int>(std::size(kSkies));

}  // namespace content
