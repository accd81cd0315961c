/*
 * Assembles the bonus level as one template. Its root carries a BonusAirdrop component that is
 * handed its timings and drop-line shifts from the tuning, the plane and box templates, two marker
 * nodes and a display. The display builder takes the component by reference and sets its timer and
 * counter fields itself, while the canvas comes back as the return value. The template is a local
 * static, so it is set up on the first call and shared by later ones.
 */
#include "content/pickups/BonusLevelTemplate.h"

#include "content/enemies/EnemyKit.h"
#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/pickups/DropBoxTemplate.h"
#include "content/pickups/PickupTuning.h"
#include "content/pickups/SupplyPlaneTemplate.h"
#include "content/ui/UiKit.h"
#include "game/pickups/BonusAirdrop.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::pickups;
using ui::anchor::top;

// Over the HUD, under the end-of-level screens.
constexpr int kDisplayOrder = 1;
constexpr glm::vec2 kBarSize{760.0f, 66.0f};

// The bonus display: a timer bar across the top and the hit count below it.
eng::GameObject* display(BonusAirdrop& bonus, eng::GameObject* root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* canvas = eng::GameObject::create("BonusCanvas", &root->transform());
    canvas->addComponent<eng::RectTransform>();
    canvas->addComponent<eng::Canvas>()->sortingOrder = kDisplayOrder;
    eng::CanvasScaler* scaler = canvas->addComponent<eng::CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 2340.0f};
    scaler->matchWidthOrHeight = 0.0f;

    // Under the HUD's mission title, which the bonus level leaves as it is.
    eng::GameObject* timer = ui::node("Timer", canvas, {top, {0.0f, -430.0f}, kBarSize});
    // The fill sprite is drawn in the same box as the frame sprite, so both must keep one size and
    // position or the fill slips out of its frame.
    ui::picture("Frame", timer, {ui::anchor::centre, {0.0f, 0.0f}, kBarSize}, kit.barFrame);
    eng::UIImage* fill = ui::picture("Fill", timer, {ui::anchor::centre, {0.0f, 0.0f}, kBarSize}, kit.barFill, P::orange);
    fill->type = eng::UIImage::Type::Filled;
    fill->fillMethod = eng::UIImage::FillMethod::Horizontal;
    ui::label("Caption", timer, {ui::anchor::centre, {0.0f, 2.0f}, kBarSize}, "BONUS TIME", 44);
    // Hidden apart from the canvas: showing the canvas brings up the hit count alone, and the bar
    // needs its own switch as well.
    timer->setActive(false);
    bonus.timerUI = fill;

    eng::GameObject* count = ui::node("Count", canvas, {top, {0.0f, -570.0f}, {420.0f, 160.0f}});
    ui::picture("Coin", count, {ui::anchor::left, {50.0f, 0.0f}, {120.0f, 120.0f}}, kit.coin);
    bonus.shottedCount = ui::label("Hits", count, {ui::anchor::centre, {50.0f, 0.0f}, {300.0f, 160.0f}}, "0X", 120, P::yellow);
    canvas->setActive(false);
    return canvas;
}

}  // namespace

eng::Template bonusLevelTemplate() {
    static const eng::Template level("BonusAirdrop", [] {
        eng::GameObject* root = eng::GameObject::create("BonusAirdrop");
        auto* bonus = root->addComponent<BonusAirdrop>();
        bonus->timer = T::kBonusSeconds;
        bonus->dropBySecond = T::kBonusDropSeconds;
        bonus->shiftFrom = T::kDropLineShiftFrom;
        bonus->shiftTo = T::kDropLineShiftTo;
        bonus->planePrefab = supplyPlaneTemplate();
        bonus->airdropObject = dropBoxTemplate();
        // Both ends of the drop line are children of the root, so the line moves with the level
        // wherever it is placed.
        bonus->startpos = EnemyKit::node("StartPos", root, T::kDropLineStart);
        bonus->endpos = EnemyKit::node("EndPos", root, T::kDropLineEnd);
        bonus->Canvas = display(*bonus, root);
        return root;
    });
    return level;
}

}  // namespace content
