// ui/endlevel/UIGiftBox: the victory screen's gift box, filling level by level toward a free skin.
// Owns the progress shown (rate after this level, the percentage being counted up) and the increment
// per won level, from the remote setting "UnlockLevel"; the skins owned are LoadManager's.
// Set up when the victory screen first shows: the box fills and its percentage counts up; once every
// skin is owned a medallion stands in its place. The claim panel opens the full box.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class UIConfetti;
namespace eng {
class Text;
class UIImage;
}  // namespace eng

// The gift box's pace; one row from content.
struct UIGiftBoxTuning {
    std::int32_t defaultUnlockLevel = 0;  // levels to a full box, unless the remote settings say otherwise
    float fillSeconds = 0.0f;
    float swellScale = 0.0f;              // a full box swells and bursts,
    float swellSeconds = 0.0f;
    float vanishSeconds = 0.0f;           // then shrinks away
};

class UIGiftBox : public eng::Component {
public:
    static constexpr std::int32_t kFull = 100;  // the rate of a full box, in percent
    UIGiftBoxTuning tuning;
    eng::Ref<eng::UIImage> imgGift;          // its fill is the progress
    eng::Ref<eng::Text> lblRate;             // "%" and the percentage
    eng::Ref<UIConfetti> psBlast;               // the burst as the full box opens
    eng::Ref<eng::GameObject> trnBox;        // the gift box
    eng::Ref<eng::GameObject> goMadellion;   // shown instead of the box once every skin is owned
    std::int32_t rate = 0;                   // the progress after this level, 0 to 100
    std::int32_t currentRate = 0;            // the percentage being counted up
    std::int32_t increment = 20;             // progress per won level

    // Counts the percentage up by one; stops repeating once it reaches the rate.
    void AnimateRate();
    // The full box swells, bursts and shrinks away.
    void AnimateBox();

protected:
    void awake() override;  // box and medallion hidden; the increment read
    void start() override;  // the progress of this level shown and counted up

private:
    void showRate();
};
