// ui/shop/UIShopItem: one tile of the shop: a gun, a gun skin or a sky theme.
// Owns its marks' state (selected, owned) as last read; what is owned and chosen is LoadManager's.
// Reads them before its first frame and again every frame; lights its lock while the roulette points
// at it, and plays the unlock when the roulette stops on it. A tap selects an owned item.
// Which guns are won is the shop's roulette; the look of the gun and the sky is GameManager's.
#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIConfetti;
class UIShop;
namespace eng {
class AudioSource;
class GameObject;
class RectTransform;
class UIImage;
}  // namespace eng

// A tile's bounce as the roulette unlocks it; one row from content.
struct UIShopItemTuning {
    float unlockPunch = 0.0f;
    float unlockPunchSeconds = 0.0f;
};

class UIShopItem : public eng::Component {
public:
    enum class Type : std::int32_t { GUN = 0, SKIN = 1, THEME = 2 };

    UIShopItemTuning tuning;
    eng::Ref<eng::GameObject> goSelected;
    eng::Ref<eng::GameObject> goLocked;
    eng::Ref<eng::UIImage> imgSkin;
    eng::Ref<eng::UIImage> imgLocked;
    eng::Ref<UIConfetti> psConfetti;
    std::int32_t id = 0;
    Type type = Type::GUN;
    eng::Ref<UIShop> uiShop;
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::AudioSource> asSelect;
    eng::Ref<eng::AudioSource> asUnlock;
    // 0: the highlight while the roulette points at this gun, 1: the lock's own tint.
    std::array<glm::vec4, 2> clrLocked{glm::vec4(1.0f, 0.0f, 170.0f / 255.0f, 1.0f),
                                       glm::vec4(204.0f / 255.0f, 62.0f / 255.0f, 158.0f / 255.0f, 1.0f)};
    bool selected = false;
    // Whether item `id` of its kind is owned, as last read from LoadManager's flags of that kind.
    bool unlocked = false;

    void OnClick();

    static const char* TypeName(Type type);

protected:
    void awake() override;   // locked and not selected until the progress is read
    void start() override;   // reads what is owned and chosen
    void update() override;  // follows them, and the roulette

private:
    void ReadProgress();
    void FollowRoulette();

    bool highlighted = false;
};
