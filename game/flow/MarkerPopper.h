// game/flow/MarkerPopper: pops one kind of marker on the screen overlay: grow, then shrink and go.
// Owns every copy of its marker it has made, shown or gone; a gone one is shown again for a later pop.
// Pops when asked (a hit, a kill); the marker's tweens end with the marker.
// Where the marker stands is the caller's; so are its template and its timings.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class MarkerPopper {
public:
    // The copy popped, under the overlay, or none without an overlay or a template.
    eng::GameObject* Pop(const eng::Template& marker, float grow, float growSeconds, float shrinkDelay,
                         float shrinkSeconds);

private:
    std::vector<eng::Ref<eng::GameObject>> made;
};
