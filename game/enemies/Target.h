// game/enemies/Target: one icon of the mission display, standing for one enemy the level requires.
// Owns nothing: the icon and its "killed" overlay are UI elements of the display; the enemy is a template.
// Made and connected by the UI manager; shows the enemy kind's icon before its first frame.
// When the overlay shows is the UI manager's.
#pragma once

#include "game/flow/EnemyRef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace eng {
class UIImage;
}

class Target : public eng::Component {
public:
    eng::Ref<eng::UIImage> targetIcon;
    eng::Ref<eng::GameObject> targetDead;
    EnemyRef connectedEnemy;

protected:
    void start() override;
};
