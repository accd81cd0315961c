// game/enemies/BossHealthbar: the boss's bar: the share of its parts' health still standing.
// Owns the starting total; the bar, the name and the boss are the UI manager's to give.
// Stays inactive until the UI manager connects its boss; before its first frame it sums the boss's
// parts, every frame after it fills to the current sum's share. Hiding it is the UI manager's.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EnemyPlane;
namespace eng {
class Text;
class UIImage;
}  // namespace eng

class BossHealthbar : public eng::Component {
public:
    eng::Ref<EnemyPlane> connectedEnemy;
    eng::Ref<eng::Text> bossname;
    eng::Ref<eng::UIImage> bossHealth;
    float starthealth = 0.0f;

protected:
    void start() override;
    void update() override;

private:
    float partsHealth() const;
};
