// platform/core/Layers: the 32 named layers and which pairs of them collide.
// Owns the names and the collision matrix as plain data; content/ fills them for the game.
// Read by physics (contacts, masks) and by cameras (what they draw); changes apply at once.
// What each layer means is the game's; this only keeps names and pairs.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static constexpr int kCount = 32;

    static int nameToLayer(std::string_view name);  // -1 when no layer has that name
    static const std::string& layerToName(int layer);
    static void setName(int layer, std::string name);
    // A mask of the named layers, for ray casts and overlaps.
    static std::uint32_t mask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t kAll = 0xffffffffu;

    static bool collides(int a, int b);
    static void setCollides(int a, int b, bool collide);
    // The layers that `layer` collides with, as a mask; none for a layer out of range.
    static std::uint32_t collisionMask(int layer);
    // Changes whenever the collision matrix does, so that a copy of it can tell it is out of date.
    static unsigned version();
    // Back to the built-in names with every pair colliding.
    static void reset();
};

}  // namespace eng
