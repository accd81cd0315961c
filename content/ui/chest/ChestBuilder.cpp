/*
 * Lays out the chest room once as a closed screen and wires its pieces into UIChest and one
 * UIChestItem per chest. buildChest makes the inactive root and the room first, then the header,
 * the chest grid and the buttons, since each helper fills fields of that room. The header rows
 * come from headerY, and the grid takes the height left between the tap prompt and the main
 * button. Taps reach the room and its chests through eng::Ref handles, and all chests share three
 * sound sources. At the end UIManager receives both the root and the room.
 */
#include "content/ui/ScreenTuning.h"
#include "content/ui/chest/ChestBuilder.h"

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "content/ui/ConfettiBuilder.h"
#include "content/ui/shop/ShopPictures.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"
#include "ui/endlevel/UICoin.h"
#include "ui/UIConfetti.h"

namespace content::ui {
namespace {

namespace P = Palette;

// Three columns take 960 of the 1080 canvas units of width, which leaves 60 at each side. A wider
// cell has to keep to that.
constexpr glm::vec2 kCell{320.0f, 250.0f};
constexpr glm::vec2 kChest{270.0f, 216.0f};
constexpr float kGridY = -150.0f;  // the middle row, from the screen's middle, where there is room
constexpr float kGap = 16.0f;

// From the top of the screen, on a 16:9 phone and on the reference phone: a short screen draws the
// header closer together so the chests keep their room.
struct Header {
    // Centres of the rows as offsets from the top edge, so they are negative and grow downward.
    float ribbon, best, keys, tap;
};
// On the short header the rows just touch: the ribbon (170 high) ends at -300 where the banner
// (250 high) begins, and the banner ends at -550 where the keys begin. Making a row taller here
// means moving all those below it.
constexpr Header kShortHeader{-215.0f, -425.0f, -615.0f, -727.0f};
constexpr Header kTallHeader{-250.0f, -520.0f, -760.0f, -880.0f};
constexpr float kTapHeight = 90.0f;

// Picks one row by member pointer and blends its short and tall positions by the screen's room.
// Half way, the tap prompt lies at -727 + (-153 * 0.5) = -803.5. The clamp stops taller screens
// from spreading the header beyond the tall layout.
float headerY(float Header::*row) {
    const float room = std::clamp(screenRoom(), 0.0f, 1.0f);
    return kShortHeader.*row + (kTallHeader.*row - kShortHeader.*row) * room;
}
constexpr glm::vec2 kMainButton{600.0f, 180.0f};
constexpr float kMainButtonY = 360.0f;  // over the foot of the room, clear of the banner and the decline
constexpr glm::vec2 kThemePicture{220.0f, 165.0f};

// One set for the whole room, handed to every chest by pointer; the sources themselves are
// children of the screen.
struct Sounds {
    eng::AudioSource* choice;
    eng::AudioSource* open;
    eng::AudioSource* best;
};

void buildChestItem(UIChest& room, eng::GameObject* grid, int index, const Sounds& sounds) {
    const SpriteKit& kit = SpriteKit::get();
    // Column and row from the index, counted from the top left around the middle cell: index 5 is
    // column 2, row 1, so it stands at (320, 0). The grid has room for indices 0 to 8; a ninth
    // index would land a row below it.
    const glm::vec2 at{(static_cast<float>(index % 3) - 1.0f) * kCell.x, (1.0f - static_cast<float>(index / 3)) * kCell.y};
    eng::GameObject* object = node("Chest" + std::to_string(index), grid, {anchor::centre, at, kCell});
    // A clear image over the whole cell catches the taps, because the pictures on top let them
    // through. The area is therefore 320 by 250, larger than the chest drawn in it.
    eng::UIImage* hit = object->addComponent<eng::UIImage>();
    hit->color = glm::vec4(0.0f);
    eng::Button* button = object->addComponent<eng::Button>();
    button->targetGraphic = hit;
    // The chest's own look changes when it opens; a pressed tint over the clear hit area would not show.
    button->colors.pressed = glm::vec4(1.0f);

    // Closed and open chest share one place and size, so swapping them does not make the chest
    // jump.
    eng::UIImage* closed = picture("Locked", object, {anchor::centre, {0.0f, 0.0f}, kChest}, kit.chestClosed);
    eng::UIImage* open = picture("Unlocked", object, {anchor::centre, {0.0f, 0.0f}, kChest}, kit.chestOpen);
    // The sprite is empty at build time. Frame and star are children of this picture, so they show
    // and hide with it.
    eng::UIImage* theme = picture("Theme", object, {anchor::centre, {0.0f, 10.0f}, kThemePicture}, eng::Sprite());
    theme->preserveAspect = true;
    // The prize comes framed in gold, with a star on its corner.
    picture("Frame", &theme->gameObject(), {anchor::centre, {0.0f, 0.0f}, kThemePicture + glm::vec2(14.0f)},
            ShopPictures::get().frame, P::yellow);
    picture("Star", &theme->gameObject(), {anchor::topRight, {-4.0f, -18.0f}, {86.0f, 86.0f}}, kit.star);
    eng::GameObject* coins = node("CoinLayer", object, {anchor::centre, {0.0f, -65.0f}, {250.0f, 90.0f}});
    eng::UIImage* coin = picture("Coin", coins, {anchor::left, {48.0f, 0.0f}, {80.0f, 80.0f}}, kit.coin);
    eng::Text* amount = label("Amount", coins, {anchor::centre, {36.0f, 0.0f}, {170.0f, 90.0f}}, "0", 64, P::yellow);

    UIChestItem* item = object->addComponent<UIChestItem>();
    item->tuning = kChestItemRow;
    item->rtLocked = closed->gameObject().getComponent<eng::RectTransform>();
    item->rtUnlocked = open->gameObject().getComponent<eng::RectTransform>();
    item->rtCoinLyr = coins->getComponent<eng::RectTransform>();
    item->lblCoin = amount;
    item->trnCoin = &coin->gameObject();
    item->imgTheme = theme;
    item->psConfetti = confetti(object, kCell.x * 0.75f);
    item->uiChest = &room;
    item->asChoice = sounds.choice;
    item->asOpen = sounds.open;
    item->asBest = sounds.best;
    // A chest starts with only its closed picture showing; the open chest, the coins and the prize
    // wait as inactive objects.
    open->gameObject().setActive(false);
    coins->setActive(false);
    theme->gameObject().setActive(false);

    // The listener holds a Ref and tests it before the call, so a click does nothing once the item
    // is gone.
    eng::Ref<UIChestItem> owner(item);
    button->onClick.addListener([owner] {
        if (owner) owner->OnClick();
    });
    // Chests are added in index order, so a position in room.items matches the cell it stands in.
    room.items.emplace_back(item);
}

void buildBanner(UIChest& room, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::UIImage* banner = picture("Best", screen, {anchor::top, {0.0f, headerY(&Header::best)}, {760.0f, 250.0f}}, kit.panelDark);
    eng::GameObject* object = &banner->gameObject();
    eng::UIImage* glow = picture("Rays", object, {anchor::left, {170.0f, 0.0f}, {300.0f, 300.0f}}, kit.rays, P::withAlpha(P::yellow, 0.55f));
    // Each loop adds another -40 degrees to where the last one ended, and the linear ease keeps
    // the speed even across the joins: one full turn takes 90 seconds.
    eng::Tweens::localRotate(glow->transform(), glm::vec3(0.0f, 0.0f, -40.0f), 10.0f)
        .setEase(eng::Ease::Linear)
        .setLoops(-1, eng::LoopType::Incremental);
    room.imgBest = picture("Picture", object, {anchor::left, {170.0f, 0.0f}, {200.0f, 150.0f}}, eng::Sprite());
    room.imgBest->preserveAspect = true;
    label("Title", object, {anchor::right, {-220.0f, 40.0f}, {400.0f, 80.0f}}, "BEST PRIZE", 60, P::yellow);
    label("Note", object, {anchor::right, {-220.0f, -40.0f}, {400.0f, 70.0f}}, "A NEW SKY", 48);
    room.goBest = object;
}

void buildKeys(UIChest& room, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* row = node("Keys", screen, {anchor::top, {0.0f, headerY(&Header::keys)}, {420.0f, 130.0f}});
    for (int i = 0; i < UIChest::kKeysPerSet; ++i) {
        // Centred for a set of three keys: x is -130, 0 and 130. Another kKeysPerSet needs a new
        // offset here, and imgKeys must have a place for each key.
        const float x = (static_cast<float>(i) - 1.0f) * 130.0f;
        room.imgKeys[static_cast<size_t>(i)] = picture("Key", row, {anchor::centre, {x, 0.0f}, {130.0f, 130.0f}}, kit.key);
    }
    // The order matters to whoever indexes it: 0 is the empty slot, 1 is the key.
    room.sprKey = {kit.keySlot, kit.key};
    room.goKeysLayer = row;

    // The row's third key ends at x = 195 and the badge begins at 225, so the two do not overlap.
    eng::UIImage* badge = picture("X2", screen, {anchor::top, {290.0f, headerY(&Header::keys) + 30.0f}, {130.0f, 130.0f}}, kit.circle, P::red);
    label("Times", &badge->gameObject(), {anchor::centre, {0.0f, 2.0f}, {130.0f, 130.0f}}, "x2", 60);
    room.goX2 = &badge->gameObject();

    room.goTap2Open = &label("Tap2Open", screen, {anchor::top, {0.0f, headerY(&Header::tap)}, {900.0f, kTapHeight}}, "TAP A CHEST TO OPEN IT", 58)->gameObject();
}

void buildButtons(UIChest& room, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::Ref<UIChest> owner(&room);
    // The button gets no caption of its own, since its text has to stand right of the video mark
    // and is added as a separate label.
    eng::Button* more = button("UnlockAll", screen, {anchor::bottom, {0.0f, kMainButtonY}, kMainButton}, kit.buttonGreen, "", 0, [owner] {
        if (owner) owner->OnClickReward();
    });
    picture("Video", &more->gameObject(), {anchor::left, {90.0f, 6.0f}, {90.0f, 90.0f}}, kit.play);
    label("Caption", &more->gameObject(), {anchor::centre, {50.0f, 8.0f}, {440.0f, 110.0f}}, "+6 KEYS", 76);
    room.goUnlockAll = &more->gameObject();

    // Measured from the banner's strip, not from the screen's edge. With 150 units of clearance it
    // spans 155 to 265, just under the main button, whose lower edge is at 270.
    eng::Button* decline = button("NoThanks", screen, {anchor::bottom, {0.0f, bannerClearance() + 60.0f}, {420.0f, 110.0f}}, kit.buttonGrey, "NO THANKS", 52,
                                  [owner] {
                                      if (owner) owner->OnClickNoThanks();
                                  });
    room.goNoThanks = &decline->gameObject();

    // Stands exactly where UnlockAll does, so only one of the two may be active at a time.
    eng::Button* next = button("Continue", screen, {anchor::bottom, {0.0f, kMainButtonY}, kMainButton}, kit.buttonGreen, "CONTINUE", 76,
                               [owner] {
                                   if (owner) owner->OnClickContinue();
                               });
    room.goContinue = &next->gameObject();
}

}  // namespace

void buildChest(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* screen = fill("Chest", &root);
    // Closed from the start: the room and its chests wake when the room first opens.
    screen->setActive(false);
    backdrop(screen, 0.8f);
    UIChest* room = screen->addComponent<UIChest>();
    room->tuning = kChestRow;
    room->uiManager = &ui;

    eng::UIImage* ribbon = picture("Ribbon", screen, {anchor::top, {0.0f, headerY(&Header::ribbon)}, {820.0f, 170.0f}}, kit.buttonYellow);
    label("Title", &ribbon->gameObject(), {anchor::centre, {0.0f, 8.0f}, {820.0f, 170.0f}}, "CHEST ROOM", 84);

    room->sprBest = ShopPictures::get().themes;
    buildBanner(*room, screen);
    buildKeys(*room, screen);

    const Sounds sounds{sound("ChoiceSound", screen, SoundKit::get().click), sound("OpenSound", screen, SoundKit::get().chestOpen),
                        sound("BestSound", screen, SoundKit::get().unlock)};
    // The chests between the prompt and the buttons, smaller where the screen is short.
    const float half = canvasHeight() * 0.5f;
    // Lower edge of the tap prompt, less the gap, measured from the screen's middle. On the
    // 2340-unit reference phone this gives 1170 - 880 - 45 - 16 = 229, and the line below gives
    // -704.
    const float top = half + headerY(&Header::tap) - kTapHeight * 0.5f - kGap;
    const float bottom = -half + kMainButtonY + kMainButton.y * 0.5f + kGap;
    // Shrinks the grid only when three rows do not fit, and never enlarges it. A 1920-unit screen
    // leaves 666 of the 750 units needed, so the scale is 0.888; the reference phone has 933 and
    // keeps 1.
    const float scale = std::min(1.0f, (top - bottom) / (kCell.y * 3.0f));
    const float reach = kCell.y * 1.5f * scale;
    // Holds the grid's middle at kGridY unless an edge would leave the free strip: the reference
    // phone keeps -150, a 1920-unit screen gets -161. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires, even by a rounding error.
    const float gridY = std::clamp(kGridY, bottom + reach, std::max(bottom + reach, top - reach));
    eng::GameObject* grid = node("Chests", screen, {anchor::centre, {0.0f, gridY}, {kCell.x * 3.0f, kCell.y * 3.0f}});
    // Scaling the parent shrinks pictures, labels and tap areas together, so the chests are still
    // placed in unscaled cell units.
    grid->transform().setLocalScale(glm::vec3(scale, scale, 1.0f));
    for (int i = 0; i < UIChest::kChests; ++i) buildChestItem(*room, grid, i, sounds);

    buildButtons(*room, screen);
    // The coin counter of the HUD, shown over every screen: each chest's coins fly to it.
    room->uiCoin = root.getComponentInChildren<UICoin>(true);

    ui.chest = screen;
    ui.uiChest = room;
}

}  // namespace content::ui
