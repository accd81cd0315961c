// game/flow/LevelScreens: the screens over a level, as the level sees them.
// Owns nothing: the screens' own component (UIManager) is one of these and lends the level the overlay
// its markers and flying keys are drawn on, and the markers to copy. Set while those screens live.
// Everything the screens show in answer to the level comes through LevelEvents, not through here.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class RectTransform;
class Template;
}  // namespace eng

class LevelScreens : public eng::Component {
public:
    // The screens of the loaded level; empty in a level built without them.
    static inline eng::Ref<LevelScreens> current;

    // The overlay canvas, in the screen's plane; null when it has none.
    virtual eng::RectTransform* overlay() = 0;
    // The marker each hit part copies onto the overlay.
    virtual const eng::Template& partMarker() const = 0;
    // The markers popped on the overlay at each hit and each kill.
    virtual const eng::Template& hitMarkerTemplate() const = 0;
    virtual const eng::Template& killMarkerTemplate() const = 0;
    // A screen over the level (the shop) holds the aim still.
    virtual bool holdsTheAim() const = 0;
};
