/*
 * Keeps layer names and a collision matrix in one static table, built on first use. Each layer has
 * a 32-bit row with one bit per other layer, and setCollides writes both rows of a pair so the
 * matrix stays symmetric. Layers out of range are ignored by the setters and collide with nothing.
 */
#include "platform/core/Layers.h"

namespace eng {
namespace {

struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    std::array<std::uint32_t, Layers::kCount> collide{};
    unsigned version = 0;
    LayerTable() { reset(); }
    void reset() {
        // Counts on instead of restarting, so holders of a copied matrix notice a reset too.
        ++version;
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        collide.fill(0xffffffffu);
    }
};

LayerTable& table() {
    static LayerTable t;
    return t;
}

bool valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

int Layers::nameToLayer(std::string_view name) {
    for (int i = 0; i < kCount; ++i) {
        // Unnamed layers are skipped, so an empty name finds nothing; with duplicate names the
        // lowest layer wins.
        if (!table().names[i].empty() && table().names[i] == name) return i;
    }
    return -1;
}

const std::string& Layers::layerToName(int layer) {
    static const std::string none;
    return valid(layer) ? table().names[layer] : none;
}

void Layers::setName(int layer, std::string name) {
    if (valid(layer)) table().names[layer] = std::move(name);
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    for (std::string_view n : names) {
        const int layer = nameToLayer(n);
        // Unknown names add no bit: "Default" and "Water" give 1 | 16 = 17.
        if (layer >= 0) m |= 1u << layer;
    }
    return m;
}

bool Layers::collides(int a, int b) {
    return valid(a) && valid(b) && (table().collide[a] >> b & 1u);
}

std::uint32_t Layers::collisionMask(int layer) { return valid(layer) ? table().collide[layer] : 0u; }

unsigned Layers::version() { return table().version; }

void Layers::setCollides(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    ++table().version;
    if (collide) {
        table().collide[a] |= 1u << b;
        table().collide[b] |= 1u << a;
    } else {
        table().collide[a] &= ~(1u << b);
        table().collide[b] &= ~(1u << a);
    }
}

void Layers::reset() { table().reset(); }

}  // namespace eng
