// game/progress/MapLevelPoint: one numbered level marker on the progress map.
// Owns its level number and its bonus icon; the label shows the number counted from 1.
// Made by MapManager when it lays out a segment; before its first frame it shows the bonus icon
// when its level is the next bonus level. Where the ship sails to it is the victory's.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "game/progress/LevelLabel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class MapLevelPoint : public eng::Component {
public:
    std::int32_t mapId = 0;
    eng::Ref<LevelLabel> levelId;
    glm::vec3 point{0.0f};
    eng::Ref<eng::GameObject> bonusIcon;

protected:
    void start() override;
};
