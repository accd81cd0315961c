// platform/input/Key: the keys the game and the desktop build listen to, and their names in replays.
// Owns the list and the spelling of each name ("Escape", "A", "Left").
// Used by every input source and by the replay reader and recorder.
// Does not map window-system key codes: the live source's pump translates those.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class Key {
    Escape,
    Enter,
    Space,
    Backspace,
    Tab,
    A,
    D,
    S,
    W,
    Left,
    Right,
    Up,
    Down,
    P,
    Count,  // not a key: the size of per-key tables
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

std::string_view keyName(Key key);
// The key spelled exactly as keyName spells it; nothing for any other text.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace eng
