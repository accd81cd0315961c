// game/enemies/TargetHealth: the health bar of the enemy part under the crosshair.
// Owns nothing: the display and its bar are UI elements; the part is whatever the aim picked.
// Runs every frame: hidden with no part targeted or a destroyed one, else filled to the part's share
// and standing at the part on screen (its bar hangs below it), so it reads as that enemy's health.
// Which part is targeted is the aiming control's (GameManager's targetedPart).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HitPart;
namespace eng {
class UIImage;
}

class TargetHealth : public eng::Component {
public:
    eng::Ref<eng::GameObject> center;
    eng::Ref<eng::UIImage> healthBar;
    eng::Ref<HitPart> connectedPart;

protected:
    void update() override;

private:
    void FollowPart();
};
