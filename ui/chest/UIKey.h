// ui/chest/UIKey: the key display: one icon per key slot, lit for each key collected so far.
// Owns the count it last showed; the count itself is LoadManager's collectedKey.
// Shows the count before its first frame and again in any frame the count has changed.
// Collecting and spending keys are the pickups' and the chest room's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIKey : public eng::Component {
public:
    std::vector<eng::Ref<eng::UIImage>> imgKey;
    std::array<eng::Sprite, 2> sprKey;  // 0: an empty slot, 1: a collected key
    std::int32_t key = -1;              // the count shown; -1 before the first display

    void SetKeys();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void showIcons(std::int32_t lit);
};
