// ui/UIConfetti: a burst of bits on the canvas: paper over a tile won or a chest opened, stars as a gift box opens.
// Owns nothing but its settings; the bits are images under its object that the scene gives it.
// Each play scatters every bit from the middle and fades it out; a bit that has faded is hidden.
// Looks the same every time (no random draws), so a burst never shifts the gameplay's random sequence.
#pragma once

#include <vector>

#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// How the bits move; one row from content.
struct UIConfettiTuning {
    float spinDegrees = 0.0f;  // each bit's turn over the burst, one way or the other
    float flyShare = 0.0f;     // bits fly out for this share of the burst and fade over the rest,
    float fall = 0.0f;         // dropping this far in canvas units as they fade
};

class UIConfetti : public eng::Component {
public:
    UIConfettiTuning tuning;
    std::vector<eng::Ref<eng::UIImage>> pieces;
    float radius = 240.0f;   // canvas units the farthest bit flies
    float seconds = 0.8f;    // from the burst to the last bit gone

    void play();
};
