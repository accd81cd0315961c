/*
 * Builds the victory, defeat and unlock screens, each closed, and connects their buttons to the
 * component that runs them. All three start from screen(), which returns the root to show or hide
 * and the panel to fill, and share the video and decline buttons. The HUD's coin counter is
 * equipped first, because the victory screen's claim keeps a pointer to it. Components sit on the
 * screen roots, button callbacks reach them through eng::Ref handles, and UIManager is given the
 * roots.
 */
#include "content/ui/ScreenTuning.h"
#include "content/ui/endlevel/EndLevelScreens.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SpriteKit.h"
#include "content/scenes/Looks.h"
#include "content/ui/UiKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "ui/UIConfetti.h"
#include "ui/UIManager.h"
#include "ui/UIRow.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UICoin.h"
#include "ui/endlevel/UIGiftBox.h"
#include "ui/endlevel/UISecondChance.h"
#include "ui/endlevel/UIUnlock.h"

namespace content::ui {
namespace {

namespace P = Palette;

// Heights matter to the button rows below: on the defeat panel the offer at -230 ends at -325 and
// the decline at -400 begins at -345, only 20 units apart.
constexpr glm::vec2 kMainButton{640.0f, 190.0f};
constexpr glm::vec2 kDecline{520.0f, 110.0f};
// Eight cells of 92 units make a row 736 wide, which fits the 920-unit victory panel.
constexpr int kSkullsPerRow = 8;
constexpr glm::vec2 kSkullCell{92.0f, 92.0f};
constexpr int kSparkles = 10;
// The stars of the full gift box fly this far (canvas units) and are gone after this long.
constexpr float kSparkleReach = 260.0f;
// Handed to the burst in seconds, together with the reach above.
constexpr float kSparkleSeconds = 0.6f;
// The coin counter and its flying coins draw over the screens: the claim's coins fly into it.
constexpr int kCoinCounterOrder = 5;

// Both pointers are borrowed from the scene. Components go on the root, and visible pieces go on
// the panel so that they are placed from its centre.
struct Screen {
    eng::GameObject* root;   // shown and hidden as a whole
    eng::GameObject* panel;  // where its content goes, centred on the panel
};

// A closed screen: the darkened backdrop, a white panel and a title ribbon across the panel's top.
Screen screen(const char* name, eng::GameObject& root, const eng::Sprite& ribbon, const char* title, glm::vec2 size) {
    // The backdrop is made before the panel so that it lies behind it. The ribbon is 70 units
    // wider than the panel, so it stands out 35 at each side.
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* object = fill(name, &root);
    backdrop(object, 0.7f);
    eng::GameObject* panel = &picture("Panel", object, {anchor::centre, {0.0f, 0.0f}, size}, kit.panel)->gameObject();
    eng::GameObject* band = &picture("Ribbon", panel, {anchor::top, {0.0f, 10.0f}, {size.x + 70.0f, 180.0f}}, ribbon)->gameObject();
    label("Title", band, {anchor::centre, {0.0f, 10.0f}, {size.x, 180.0f}}, title, 92);
    // Closed before the callers add their components, so those get their fields filled while the
    // screen is still inactive.
    object->setActive(false);
    return {object, panel};
}

// Dark text on the white panel needs no outline, so the effect that label() sets is taken off
// again. The y is measured from the panel's centre.
eng::Text* note(eng::GameObject* panel, float y, const std::string& text, int fontSize) {
    eng::Text* line = label("Note", panel, {anchor::centre, {0.0f, y}, {820.0f, 200.0f}}, text, fontSize, P::navy);
    line->setEffect(eng::Text::Effect::None);
    return line;
}

// The big green button of an offer: a video mark at its left, the caption beside it.
eng::Button* videoButton(const char* name, eng::GameObject* panel, float y, const char* caption, std::function<void()> onClick) {
    // The callback is moved on into the button, so it is spent after this call.
    const SpriteKit& kit = SpriteKit::get();
    eng::Button* offer = button(name, panel, {anchor::centre, {0.0f, y}, kMainButton}, kit.buttonGreen, caption, 74, std::move(onClick));
    eng::GameObject& object = offer->gameObject();
    // button() centres its caption, which would run under the video mark, so the text is moved 60
    // units right. The lookup goes by the child's name and passes over a button that has no such
    // child, as may happen with an empty caption.
    if (eng::Transform* text = object.transform().find("Caption")) {
        text->gameObject().getComponent<eng::RectTransform>()->setAnchoredPosition({60.0f, kMainButton.y * 0.04f});
    }
    eng::UIImage* badge = picture("Video", &object, {anchor::left, {80.0f, 8.0f}, {100.0f, 100.0f}}, kit.circle, P::withAlpha(P::navy, 0.35f));
    picture("Play", &badge->gameObject(), {anchor::centre, {5.0f, 0.0f}, {62.0f, 62.0f}}, kit.play);
    return offer;
}

// The decline: a plain line of text that can be tapped, shown a moment after the offer.
eng::Button* declineButton(const char* name, eng::GameObject* panel, float y, const char* caption, std::function<void()> onClick) {
    // Built as an ordinary button for the click sound and the callback, with no caption, because
    // the plain grey text is added below without an outline.
    eng::Button* decline = button(name, panel, {anchor::centre, {0.0f, y}, kDecline}, SpriteKit::get().panel, "", 0, std::move(onClick));
    eng::GameObject& object = decline->gameObject();
    // Only the colour is cleared; the image stays, so the whole 520 by 110 area can still be
    // tapped and not just the letters.
    object.getComponent<eng::UIImage>()->color = glm::vec4(0.0f);
    eng::Text* text = label("Caption", &object, {anchor::centre, {0.0f, 0.0f}, kDecline}, caption, 56, P::grey);
    text->setEffect(eng::Text::Effect::None);
    return decline;
}

// Unlike the three-argument sound() of UiKit, which makes a child, this one puts the source on the
// object itself.
eng::AudioSource* sound(eng::GameObject* object, const eng::AudioClip& clip) {
    auto* source = object->addComponent<eng::AudioSource>();
    source->clip = clip;
    return source;
}

// The coin counter of the HUD gets its flying coins, and is lifted over the screens.
UICoin* equipCoinCounter(UIManager& ui) {
    // The search includes inactive objects, so a hidden counter is found too. Without one the
    // result is null, and the victory claim is then built with a null uiCoin.
    UICoin* counter = ui.gameObject().getComponentInChildren<UICoin>(true);
    if (!counter) return nullptr;
    eng::GameObject& object = counter->gameObject();
    // A canvas of its own is what gives the counter a separate sorting order. Each call adds
    // another canvas, coin layer and sound source, so this must run once per scene.
    auto* lifted = object.addComponent<eng::Canvas>();
    lifted->sortingOrder = kCoinCounterOrder;
    // Found by name: renaming the HUD's "Icon" child would leave trnCoin unset here without any
    // error.
    if (eng::Transform* icon = object.transform().find("Icon")) counter->trnCoin = &icon->gameObject();
    // The layer is a child of the lifted counter, so the flying coins are drawn over the screens
    // as well.
    counter->trnCoins = fill("FlyingCoins", &object);
    // The maker captures nothing, so it remains usable after this function returns. It builds the
    // coin without a parent, which leaves placing it to the code that spawns it.
    counter->coinPrefab = eng::Template("FlyingCoin", [] {
        return &picture("FlyingCoin", nullptr, {anchor::centre, {0.0f, 0.0f}, {96.0f, 96.0f}}, SpriteKit::get().coin)->gameObject();
    });
    counter->asCoin = sound(&object, SoundKit::get().coin);
    return counter;
}

// The gift box: a grey box that fills with colour from the bottom, its percentage under it, and the
// medallion in its place once every skin is owned.
UIGiftBox* buildGiftBox(eng::GameObject* root, eng::GameObject* panel) {
    const SpriteKit& kit = SpriteKit::get();
    // The component goes on the screen's root, beside the claim, while its pictures stand in a
    // holder on the panel.
    UIGiftBox* gift = root->addComponent<UIGiftBox>();
    gift->tuning = kGiftBoxRow;
    eng::GameObject* holder = node("GiftBox", panel, {anchor::centre, {-210.0f, 60.0f}, {300.0f, 330.0f}});
    label("Caption", holder, {anchor::top, {0.0f, 10.0f}, {320.0f, 70.0f}}, "NEXT SKIN", 46, P::purple)->setEffect(eng::Text::Effect::None);

    // Box groups the faint and the coloured picture, so that moving or scaling it through trnBox
    // keeps the two aligned.
    eng::GameObject* box = node("Box", holder, {anchor::centre, {0.0f, 10.0f}, {230.0f, 230.0f}});
    picture("Empty", box, {anchor::centre, {0.0f, 0.0f}, {230.0f, 230.0f}}, kit.gift, P::withAlpha(P::navy, 0.22f));
    // Same place and size as the faint picture and made after it, so it covers that one exactly as
    // far as it is filled.
    eng::UIImage* filled = picture("Fill", box, {anchor::centre, {0.0f, 0.0f}, {230.0f, 230.0f}}, kit.gift);
    filled->type = eng::UIImage::Type::Filled;
    filled->fillMethod = eng::UIImage::FillMethod::Vertical;
    gift->imgGift = filled;
    gift->trnBox = box;

    // A sibling of the box, not a child, so the stars do not follow the box's own movement or
    // scale.
    eng::GameObject* sparkles = node("Blast", holder, {anchor::centre, {0.0f, 10.0f}, {10.0f, 10.0f}});
    UIConfetti* burst = sparkles->addComponent<UIConfetti>();
    burst->radius = kSparkleReach;
    burst->seconds = kSparkleSeconds;
    // All stars are made in advance and wait inactive at the centre. Even ones are pink and odd
    // ones yellow, which gives five of each.
    for (int i = 0; i < kSparkles; ++i) {
        eng::UIImage* star = picture("Sparkle", sparkles, {anchor::centre, {0.0f, 0.0f}, {70.0f, 70.0f}}, kit.star,
                                     i % 2 ? P::yellow : P::pink);
        star->gameObject().setActive(false);
        burst->pieces.emplace_back(star);
    }
    gift->psBlast = burst;

    // Centred on the box with the same 230-unit size, so changing one for the other causes no
    // shift.
    gift->goMadellion = &picture("Medallion", holder, {anchor::centre, {0.0f, 10.0f}, {230.0f, 230.0f}}, kit.medal)->gameObject();
    gift->lblRate = label("Rate", holder, {anchor::bottom, {0.0f, 10.0f}, {300.0f, 80.0f}}, "%0", 64, P::orange);
    return gift;
}

void buildVictory(UIManager& ui, eng::GameObject& root, UICoin* counter) {
    const SpriteKit& kit = SpriteKit::get();
    // The panel reaches from -630 to 630 around its centre, and the pieces below are placed in
    // that range: skulls at 420, kills at 305, gift box and earnings at 60, buttons at -290 and
    // -480.
    const Screen victory = screen("Victory", root, kit.buttonYellow, "VICTORY!", {920.0f, 1260.0f});
    UIClaim* claim = victory.root->addComponent<UIClaim>();
    claim->tuning = kClaimRow;
    claim->uiManager = &ui;
    claim->uiCoin = counter;
    claim->asClaim = sound(victory.root, SoundKit::get().claim);

    // The row is built empty. Its cell size and row length are set here, and UIManager gets the
    // object through victorySkulls.
    eng::GameObject* skulls = node("Skulls", victory.panel, {anchor::centre, {0.0f, 420.0f}, {kSkullCell.x * kSkullsPerRow, kSkullCell.y}});
    UIRow* row = skulls->addComponent<UIRow>();
    row->cellSize = kSkullCell;
    row->maxPerRow = kSkullsPerRow;
    ui.victorySkulls = skulls;
    ui.victoryKillAmount = label("KillAmount", victory.panel, {anchor::centre, {0.0f, 305.0f}, {800.0f, 100.0f}}, "0 Kills", 70, P::red);

    claim->uiGiftBox = buildGiftBox(victory.root, victory.panel);

    // What the level earned: the coin it flies from, and the amount under it; they jump together.
    eng::GameObject* earned = node("Earned", victory.panel, {anchor::centre, {210.0f, 60.0f}, {300.0f, 330.0f}});
    label("Caption", earned, {anchor::top, {0.0f, 10.0f}, {320.0f, 70.0f}}, "EARNED", 46, P::purple)->setEffect(eng::Text::Effect::None);
    claim->trnCoin = &picture("Coin", earned, {anchor::centre, {0.0f, 20.0f}, {190.0f, 190.0f}}, kit.coin)->gameObject();
    claim->lblLevelMoney = label("LevelMoney", earned, {anchor::bottom, {0.0f, 10.0f}, {320.0f, 100.0f}}, "0", 92, P::yellow);

    // Captured by value in both button callbacks and tested on each tap, so a tap after the claim
    // is gone does nothing.
    const eng::Ref<UIClaim> owner(claim);
    // The decline comes first among the buttons: once it shows, a tap on the first button offered
    // takes the coins as they are.
    claim->goNoThanks = &declineButton("NoThanks", victory.panel, -480.0f, "No, thanks", [owner] {
        if (owner) owner->OnClickNoThanks();
    })->gameObject();
    // Takes no caption because a coin and an amount fill its middle.
    eng::Button* triple = videoButton("Claim3x", victory.panel, -290.0f, "", [owner] {
        if (owner) owner->OnClickClaim();
    });
    eng::GameObject& tripleObject = triple->gameObject();
    picture("Coin", &tripleObject, {anchor::centre, {-45.0f, 8.0f}, {90.0f, 90.0f}}, kit.coin);
    eng::Text* tripled = label("ClaimMoney", &tripleObject, {anchor::centre, {135.0f, 12.0f}, {250.0f, 120.0f}}, "0", 84);
    // The text box begins at x = 135 - 125 = 10 and the coin ends at 0. Aligned left, a longer
    // amount grows to the right and keeps clear of the coin.
    tripled->setAlignment(eng::Text::Alignment::MiddleLeft);
    claim->lblClaimMoney = tripled;
    eng::UIImage* badge = picture("Times3", &tripleObject, {anchor::topRight, {-10.0f, -5.0f}, {130.0f, 130.0f}}, kit.circle, P::red);
    label("Text", &badge->gameObject(), {anchor::centre, {0.0f, 2.0f}, {130.0f, 130.0f}}, "x3", 60);
    claim->trnButton = &tripleObject;

    ui.victory = victory.root;
}

void buildDefeat(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    const Screen defeat = screen("Defeat", root, kit.buttonRed, "SHIP SUNK!", {920.0f, 1040.0f});
    UISecondChance* offer = defeat.root->addComponent<UISecondChance>();
    offer->tuning = kSecondChanceRow;
    offer->uiManager = &ui;
    // Made before the skull so that it lies behind it; being 80 units larger, it shows as a ring
    // 40 wide.
    picture("Glow", defeat.panel, {anchor::centre, {0.0f, 170.0f}, {330.0f, 330.0f}}, kit.circle, P::withAlpha(P::coral, 0.25f));
    picture("Skull", defeat.panel, {anchor::centre, {0.0f, 170.0f}, {250.0f, 250.0f}}, kit.skull, P::darkGrey);
    note(defeat.panel, -50.0f, "Keep fighting from here?", 58);
    const eng::Ref<UISecondChance> owner(offer);
    offer->goNoThanks = &declineButton("NoThanks", defeat.panel, -400.0f, "No, thanks", [owner] {
        if (owner) owner->OnClickNoThanks();
    })->gameObject();
    offer->trnButton = &videoButton("Continue", defeat.panel, -230.0f, "CONTINUE", [owner] {
        if (owner) owner->OnClickContinue();
    })->gameObject();
    ui.defeat = defeat.root;
}

// The skins as the unlock offer shows them: each gun skin's own picture, painted once for the run as
// the sprite atlas is, so the sprites can borrow them from any scene.
std::vector<eng::Sprite> skinPictures() {
    // The static list keeps the images alive for the whole run. Each call returns a new vector of
    // sprites, but they all point at these same images, so a local list would leave them dangling.
    static const std::vector<std::shared_ptr<eng::Image>> skins = gunSkins();
    std::vector<eng::Sprite> pictures;
    // Every entry is dereferenced, so gunSkins() must not return a null one. Its order carries
    // over to the sprites, and with it the meaning of an index into sprObject.
    for (const auto& skin : skins) pictures.push_back(eng::Sprite::whole(*skin));
    return pictures;
}

void buildUnlock(UIManager& ui, eng::GameObject& root, const std::vector<eng::Sprite>& skins) {
    const SpriteKit& kit = SpriteKit::get();
    const Screen unlock = screen("Unlock", root, kit.buttonBlue, "NEW SKIN!", {920.0f, 1140.0f});
    UIUnlock* offer = unlock.root->addComponent<UIUnlock>();
    offer->tuning = kUnlockRow;
    offer->uiManager = &ui;
    offer->sprObject = skins;
    // Made before the frame, so the 620-unit rays lie behind it and show all round its 330 units.
    offer->trnSun = &picture("Rays", unlock.panel, {anchor::centre, {0.0f, 170.0f}, {620.0f, 620.0f}}, kit.rays,
                             P::withAlpha(P::yellow, 0.85f))
                         ->gameObject();
    eng::UIImage* frame = picture("Frame", unlock.panel, {anchor::centre, {0.0f, 170.0f}, {330.0f, 330.0f}}, kit.panel, P::navy);
    // Starts with an empty sprite, to be filled from sprObject. At 280 units inside the 330-unit
    // frame it leaves a border of 25.
    offer->imgObject = picture("Skin", &frame->gameObject(), {anchor::centre, {0.0f, 0.0f}, {280.0f, 280.0f}}, eng::Sprite{});
    picture("Gift", &frame->gameObject(), {anchor::topRight, {10.0f, 10.0f}, {120.0f, 120.0f}}, kit.gift);
    note(unlock.panel, -90.0f, "A new gun skin for you!", 54);
    const eng::Ref<UIUnlock> owner(offer);
    offer->goLoseIt = &declineButton("LoseIt", unlock.panel, -440.0f, "No, thanks", [owner] {
        if (owner) owner->OnClickLoseIt();
    })->gameObject();
    offer->trnButton = &videoButton("GetIt", unlock.panel, -270.0f, "GET IT", [owner] {
        if (owner) owner->OnClickGetIt();
    })->gameObject();
    ui.unlock = unlock.root;
}

}  // namespace

void buildEndLevelScreens(UIManager& ui, eng::GameObject& root) {
    // Has to come before buildVictory, which stores the counter in the claim.
    UICoin* counter = equipCoinCounter(ui);
    buildVictory(ui, root, counter);
    buildDefeat(ui, root);
    buildUnlock(ui, root, skinPictures());
}

}  // namespace content::ui
