/*
 * Builds the victory, defeat and unlock screens from one shared frame of backdrop, panel and
 * ribbon. Each builder gets a closed screen from screen(), puts the component that handles its
 * clicks on the root, fills the panel, and stores the root in UIManager, which needs it to open
 * the screen. Buttons call back into that component through a Ref.
 */
#include "content/ui/EndScreensBuilder.h"

#include <string>

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"
#include "ui/UIRow.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UISecondChance.h"
#include "ui/endlevel/UIUnlock.h"

namespace content::ui {
namespace {

namespace P = Palette;

// Canvas units; contents are placed from the panel's centre, so on this panel y runs from -520 to
// 520.
constexpr glm::vec2 kPanel{900.0f, 1040.0f};
constexpr glm::vec2 kMainButton{580.0f, 170.0f};
constexpr int kSkullsPerRow = 8;
constexpr glm::vec2 kSkullCell{92.0f, 92.0f};
constexpr float kRaysTurnSeconds = 10.0f;

struct Screen {
    eng::GameObject* root;   // shown and hidden as a whole
    eng::GameObject* panel;  // where its content goes, centred on the panel
};

// A closed screen: the backdrop, a white panel and a title ribbon across the panel's top.
Screen screen(const char* name, eng::GameObject& root, const eng::Sprite& ribbon, const char* title,
              glm::vec2 panelSize = kPanel) {
    // Only the outer object is switched off; panel and ribbon stay active beneath it, so turning
    // the root on shows them all.
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* object = fill(name, &root);
    backdrop(object);
    eng::GameObject* panel = &picture("Panel", object, {anchor::centre, {0.0f, 20.0f}, panelSize}, kit.panel)->gameObject();
    // A child of the panel, 60 units wider than it: on a 900 panel the ribbon is 960 and juts out
    // 30 on each side.
    eng::GameObject* band = &picture("Ribbon", panel, {anchor::top, {0.0f, 0.0f}, {panelSize.x + 60.0f, 170.0f}}, ribbon)->gameObject();
    label("Title", band, {anchor::centre, {0.0f, 8.0f}, {panelSize.x, 170.0f}}, title, 84);
    object->setActive(false);
    return {object, panel};
}

// A line of dark text on the white panel.
eng::Text* note(eng::GameObject* panel, float y, const std::string& text, int fontSize) {
    // The width follows kPanel (900 - 80 = 820), so a screen with a narrower panel would need
    // another width here.
    eng::Text* line = label("Note", panel, {anchor::centre, {0.0f, y}, {kPanel.x - 80.0f, 220.0f}}, text, fontSize, P::navy);
    line->setEffect(eng::Text::Effect::None);
    return line;
}

// Rays turning slowly behind a prize.
void rays(eng::GameObject* panel, float y) {
    eng::UIImage* glow = picture("Rays", panel, {anchor::centre, {0.0f, y}, {520.0f, 520.0f}}, SpriteKit::get().rays,
                                 P::withAlpha(P::yellow, 0.8f));
    // Incremental starts each loop where the last one ended, and Linear keeps the speed even, so
    // no seam shows between loops. At -40 degrees per 10 seconds a full turn takes 90 seconds; -1
    // repeats without end.
    eng::Tweens::localRotate(glow->transform(), glm::vec3(0.0f, 0.0f, -40.0f), kRaysTurnSeconds)
        .setEase(eng::Ease::Linear)
        .setLoops(-1, eng::LoopType::Incremental);
}

void buildVictory(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    const Screen victory = screen("Victory", root, kit.buttonYellow, "VICTORY!");
    UIClaim* claim = victory.root->addComponent<UIClaim>();
    claim->uiManager = &ui;

    // Wide enough for one full row: 8 cells of 92 make 736 units. The row is left empty here and
    // handed to UIManager.
    eng::GameObject* skulls = node("Skulls", victory.panel, {anchor::centre, {0.0f, 230.0f}, {kSkullCell.x * kSkullsPerRow, kSkullCell.y}});
    UIRow* row = skulls->addComponent<UIRow>();
    row->cellSize = kSkullCell;
    row->maxPerRow = kSkullsPerRow;
    ui.victorySkulls = skulls;

    ui.victoryKillAmount = label("KillAmount", victory.panel, {anchor::centre, {0.0f, 40.0f}, {800.0f, 110.0f}}, "0 Kills", 76,
                                 P::orange);
    eng::GameObject* coins = node("Coins", victory.panel, {anchor::centre, {0.0f, -130.0f}, {500.0f, 130.0f}});
    picture("Coin", coins, {anchor::left, {60.0f, 0.0f}, {120.0f, 120.0f}}, kit.coin);
    claim->lblLevelMoney = label("LevelMoney", coins, {anchor::centre, {60.0f, 0.0f}, {360.0f, 130.0f}}, "0", 96, P::yellow);

    // The click handler keeps a Ref and tests it before the call, so a click with no live
    // component behind it does nothing.
    eng::Ref<UIClaim> owner(claim);
    button("Claim", victory.panel, {anchor::centre, {0.0f, -360.0f}, kMainButton}, kit.buttonGreen, "CLAIM", 80, [owner] {
        if (owner) owner->OnClickNoThanks();
    });
    ui.victory = victory.root;
}

void buildDefeat(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    // Shorter than the default panel, so the button sits higher: centred at -290 and 170 tall, it
    // ends at -375, 65 above the panel's edge at -440.
    const Screen defeat = screen("Defeat", root, kit.buttonRed, "SHIP SUNK!", {900.0f, 880.0f});
    UISecondChance* offer = defeat.root->addComponent<UISecondChance>();
    offer->uiManager = &ui;
    picture("Skull", defeat.panel, {anchor::centre, {0.0f, 130.0f}, {260.0f, 260.0f}}, kit.skull, P::darkGrey);
    note(defeat.panel, -70.0f, "The enemy got through.\nTry again!", 54);
    eng::Ref<UISecondChance> owner(offer);
    button("NoThanks", defeat.panel, {anchor::centre, {0.0f, -290.0f}, kMainButton}, kit.buttonOrange, "TRY AGAIN", 76,
           [owner] {
               if (owner) owner->OnClickNoThanks();
           });
    ui.defeat = defeat.root;
}

void buildUnlock(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    const Screen unlock = screen("Unlock", root, kit.buttonBlue, "NEW SKIN!");
    UIUnlock* offer = unlock.root->addComponent<UIUnlock>();
    offer->uiManager = &ui;
    // Must come before the gift: later siblings are drawn on top, and both share the centre at y
    // 150. The rays are 520 wide and the gift 300, so 110 units show on each side.
    rays(unlock.panel, 150.0f);
    picture("Gift", unlock.panel, {anchor::centre, {0.0f, 150.0f}, {300.0f, 300.0f}}, kit.gift);
    note(unlock.panel, -130.0f, "A new gun skin is waiting\nfor you soon!", 54);
    eng::Ref<UIUnlock> owner(offer);
    button("LoseIt", unlock.panel, {anchor::centre, {0.0f, -360.0f}, kMainButton}, kit.buttonGreen, "CONTINUE", 76, [owner] {
        if (owner) owner->OnClickLoseIt();
    });
    ui.unlock = unlock.root;
}

}  // namespace

// The screens become siblings in this order, so a later one would cover an earlier one if both
// were open.
void buildEndScreens(UIManager& ui, eng::GameObject& root) {
    buildVictory(ui, root);
    buildDefeat(ui, root);
    buildUnlock(ui, root);
}

}  // namespace content::ui
