// ui/UISkyFade: fades a piece of the HUD while an enemy flies behind it, so nothing hides in the sky.
// Owns only its fade: the graphics under it are tinted, their own colours left alone.
// Runs every frame of a level; an enemy counts when its centre, seen by the main camera, lies in the
// piece's rectangle widened by `margin`. The enemies are GameManager's planes, and the aimed part
// stands for whatever else flies (a falling key, a supply box).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Graphic;
}

class UISkyFade : public eng::Component {
public:
    float fadedAlpha = 0.25f;  // how much of the piece still shows over an enemy
    float fadeSeconds = 0.2f;  // from shown to faded, and back
    float margin = 40.0f;      // screen pixels around the rectangle that count as behind it

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    bool EnemyBehind() const;
    void Apply() const;

    std::vector<eng::Ref<eng::Graphic>> graphics;
    float alpha = 1.0f;
};
