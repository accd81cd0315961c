// content/ui/ConfettiBuilder: the paper bits of a UIConfetti burst, in the game's bright colours.
// Owns nothing after the build: the bits are hidden children of the burst's object.
// Called by the shop's and the chest room's builders, once per tile or chest.
// When the burst plays is the tile's or the chest's.
#pragma once

class UIConfetti;
namespace eng {
class GameObject;
}

namespace content::ui {

// A burst centred on the parent, flying `radius` canvas units at most, drawn over the parent's other children.
UIConfetti* confetti(eng::GameObject* parent, float radius);

}  // namespace content::ui
