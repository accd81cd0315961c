/*
 * Maps keys to their replay names and back through one table.
 */
#include "platform/input/Key.h"

#include <array>

namespace eng {
namespace {

// Indexed by the enum's value, so the order must match Key: Key::A is 5 and kNames[5] is "A".
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Escape", "Enter", "Space", "Backspace", "Tab", "A", "D", "S", "W", "Left", "Right", "Up", "Down", "P",
};

}  // namespace

std::string_view keyName(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? kNames[i] : std::string_view("?");
}

std::optional<Key> keyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace eng
