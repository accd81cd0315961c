// ui/chest/UIChestItem: one chest of the chest room, with the coins it hides or the room's prize.
// Owns its coin value and whether it is open; keys, the prize and the money belong to the room and
// LoadManager. Takes a coin value when the room is built; a tap spends a key, and what the key found
// is the player's at once, before the chest's opening and its coins' flight are shown.
// Which chest holds the prize is the room's (UIChest.UseKey).
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/chest/UIChest.h"

class UIConfetti;
namespace eng {
class AudioSource;
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace eng

// How a chest opens and shows its coins; one row from content.
struct UIChestItemTuning {
    float squashScale = 0.0f;        // the closed chest squashes,
    float squashSeconds = 0.0f;
    float shrinkScale = 0.0f;        // shrinks away,
    float shrinkSeconds = 0.0f;
    float openSeconds = 0.0f;        // and the open one grows in its place
    float coinDelaySeconds = 0.0f;   // before its coins rise
    glm::vec2 coinLayerHidden{0.0f};  // where the coin line waits, in canvas units
    float coinLayerShownY = 0.0f;    // and the height it rises to
    float coinLayerSeconds = 0.0f;
    float coinPunch = 0.0f;          // the coin's bounce once shown
    float coinPunchSeconds = 0.0f;
};

class UIChestItem : public eng::Component {
public:
    UIChestItemTuning tuning;
    eng::Ref<eng::RectTransform> rtLocked;    // the closed chest
    eng::Ref<eng::RectTransform> rtUnlocked;  // the open chest
    eng::Ref<eng::RectTransform> rtCoinLyr;   // the coin amount layer
    eng::Ref<eng::Text> lblCoin;
    eng::Ref<eng::GameObject> trnCoin;        // the coin icon the coins fly from
    eng::Ref<eng::UIImage> imgTheme;          // the prize's picture inside the chest
    eng::Ref<UIConfetti> psConfetti;
    eng::Ref<UIChest> uiChest;
    eng::Ref<eng::AudioSource> asChoice;
    eng::Ref<eng::AudioSource> asOpen;
    eng::Ref<eng::AudioSource> asBest;
    bool isOpened = false;
    std::int32_t coin = 0;
    glm::vec3 lockedScale{1.0f};    // taken at creation
    glm::vec3 unlockedScale{1.0f};  // taken at creation

    void Build();
    void OnClick();
    eng::Routine AnimateChest(UIChest::KeyType found);
    void SetBest();
    eng::Routine AnimateCoin();

protected:
    void awake() override;  // the chests' own scales
};
