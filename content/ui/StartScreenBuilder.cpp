/*
 * Builds the start screen as layers of one full-screen object: an invisible start button at the
 * bottom, then the settings, the shop and bonus buttons, the play hint and the first-run hint.
 * Later siblings lie on top, so a tap on one of the buttons goes to it and not to the start
 * button. Callbacks hold a Ref or look their target up when tapped, and do nothing if it is gone.
 * References to the parts that change during play are left in UIManager, Settings and
 * UIFirstRunHint.
 */
#include "content/ui/StartScreenBuilder.h"

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/RatePopupBuilder.h"
#include "content/ui/UiKit.h"
#include "game/flow/GameManager.h"
#include "game/progress/Settings.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "ui/UIFirstRunHint.h"
#include "ui/UIManager.h"
#include "ui/shop/UIShop.h"

namespace content::ui {
namespace {

namespace P = Palette;

constexpr glm::vec2 kSideButton{210.0f, 210.0f};
constexpr float kSideButtonHeight = 260.0f;
// One inset serves both sides: the shop button takes it negative from the right edge, the bonus
// button positive from the left, so the two mirror each other.
constexpr float kSideInset = 150.0f;
constexpr float kBonusRestScale = 0.88f;
constexpr float kArrowSwing = 26.0f;

// An icon button: the glossy face, the icon over it and a caption under the icon.
eng::Button* iconButton(const char* name, eng::GameObject* parent, const Place& place, const eng::Sprite& face,
                        const eng::Sprite& icon, const char* caption, std::function<void()> onClick) {
    // The local variable hides the function of the same name from its own initialiser on, so the
    // call has to be qualified.
    eng::Button* button = ui::button(name, parent, place, face, "", 0, std::move(onClick));
    eng::GameObject& object = button->gameObject();
    // An empty caption gives the icon more of the face and less lift. A 210-unit button with a
    // caption gets an icon of about 130 raised by 25; a 120-unit one without gets about 86 raised
    // by 3.6. The caption may be empty but not null, as its first character is read.
    const float iconSize = place.size.y * (caption[0] ? 0.62f : 0.72f);
    const float iconLift = caption[0] ? place.size.y * 0.12f : place.size.y * 0.03f;
    // The icon has to be the first child, because buildSettings() fetches it with getChild(0). It
    // is, since button() was given an empty caption and added no text of its own.
    picture("Icon", &object, {anchor::centre, {0.0f, iconLift}, glm::vec2(iconSize)}, icon);
    if (caption[0]) {
        label("Caption", &object, {anchor::bottom, {0.0f, place.size.y * 0.2f}, {place.size.x, 60.0f}}, caption,
              static_cast<int>(place.size.y * 0.2f));
    }
    return button;
}

// Put together by hand rather than with button(), so it has no sprite and plays no click sound.
void buildStartButton(UIManager& ui, eng::GameObject* screen) {
    // The whole screen is the start button: in tap-to-play any tap away from the other buttons starts.
    eng::GameObject* area = fill("StartButton", screen);
    eng::UIImage* face = area->addComponent<eng::UIImage>();
    // Fully transparent, yet the image is needed: it is the graphic that receives the taps for the
    // button.
    face->color = glm::vec4(0.0f);
    eng::Button* button = area->addComponent<eng::Button>();
    button->targetGraphic = face;
    button->onClick.addListener([] {
        GameManager* game = GameManager::instance.get();
        // Looked up at the tap, not at the build, so GameManager need not exist yet. Further taps
        // are ignored once the game has started.
        if (game && !game->gameStarted) game->StartGame();
    });
    ui.startButton = button;
}

// Builds the switches before the gear, because the gear's callback needs references to both the
// panel and the rate button.
void buildSettings(UIManager& ui, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* holder = node("Settings", screen, {anchor::topLeft, {110.0f, -235.0f}, {140.0f, 140.0f}});
    Settings* settings = holder->addComponent<Settings>();
    settings->hapticEnabledIcon = kit.hapticOn;
    settings->hapticDisabledIcon = kit.hapticOff;
    settings->sprSound = {kit.soundOff, kit.soundOn};

    // The two switches drop down under the gear while it is open.
    eng::GameObject* panel = node("Switches", holder, {anchor::centre, {0.0f, -328.0f}, {150.0f, 486.0f}});
    // The panel is 486 tall and centred 328 below the gear, so its top edge is at -85, 15 units
    // under the gear's own edge at -70. The three buttons stand 156 apart, which leaves 36 between
    // them.
    picture("Back", panel, {anchor::centre, {0.0f, 0.0f}, {150.0f, 486.0f}}, kit.panelDark);
    eng::Ref<Settings> owner(settings);
    eng::Button* sound = iconButton("Sound", panel, {anchor::centre, {0.0f, 156.0f}, {120.0f, 120.0f}}, kit.buttonGreen,
                                    kit.soundOn, "", [owner] {
                                        if (owner) owner->ChangeSound();
                                    });
    eng::Button* haptic = iconButton("Haptic", panel, {anchor::centre, {0.0f, 0.0f}, {120.0f, 120.0f}}, kit.buttonGreen,
                                     kit.hapticOn, "", [owner] {
                                         if (owner) owner->ChangeHaptic();
                                     });
    // Settings gets the icon images, not the button faces, so a change of sprite leaves the green
    // face as it is.
    settings->imgSound = sound->gameObject().transform().getChild(0)->gameObject().getComponent<eng::UIImage>();
    settings->hapticButton = haptic->gameObject().transform().getChild(0)->gameObject().getComponent<eng::UIImage>();
    eng::Ref<eng::GameObject> switches(panel);
    eng::Button* rate = iconButton("Rate", panel, {anchor::centre, {0.0f, -156.0f}, {120.0f, 120.0f}}, kit.buttonYellow,
                                   kit.star, "", [switches] {
                                       // The panel closes first, so it is not left open under the
                                       // prompt.
                                       if (switches) switches->setActive(false);
                                       openRatePrompt();
                                   });
    eng::Ref<eng::GameObject> rateButton(&rate->gameObject());
    panel->setActive(false);

    eng::Button* gear = iconButton("Gear", holder, {anchor::centre, {0.0f, 0.0f}, {140.0f, 140.0f}}, kit.buttonBlue,
                                   kit.settings, "", [switches, rateButton] {
                                       if (!switches) return;
                                       // Flips the panel's own flag, so one button both opens and
                                       // closes it.
                                       switches->setActive(!switches->activeSelf());
                                       // The rating prompt goes for the run once it has been closed.
                                       if (rateButton) rateButton->setActive(ratePromptOffered());
                                   });
    // The gear stays on top of its dropped-down switches.
    gear->gameObject().transform().setAsLastSibling();
    // The holder carries the gear and the panel, so switching it off hides both.
    ui.goSettings = holder;
}

void buildShopButton(UIManager& ui, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::Ref<UIManager> owner(&ui);
    eng::Button* shop = iconButton("ShopButton", screen, {anchor::right, {-kSideInset, kSideButtonHeight}, kSideButton},
                                   kit.buttonOrange, kit.shop, "SHOP", [owner] {
                                       // The shop is built after the start screen: found when tapped.
                                       UIShop* shop = owner && owner->shop ? owner->shop->getComponent<UIShop>() : nullptr;
                                       // A tap does nothing while UIManager, its shop object or
                                       // the UIShop on it is missing.
                                       if (shop) shop->OnClickShop();
                                   });
    eng::GameObject& object = shop->gameObject();
    eng::UIImage* remark = picture("Remark", &object, {anchor::topRight, {-12.0f, -12.0f}, {78.0f, 78.0f}}, kit.circle, P::red);
    label("Mark", &remark->gameObject(), {anchor::centre, {0.0f, 2.0f}, {78.0f, 78.0f}}, "!", 54);
    // The badge starts hidden and is handed over apart from the button, so either can be switched
    // without the other.
    remark->gameObject().setActive(false);
    ui.goShopButton = &object;
    ui.goShopRemark = &remark->gameObject();
}

void buildBonusButton(UIManager& ui, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::Ref<UIManager> owner(&ui);
    eng::Button* bonus = iconButton("BonusRewarded", screen, {anchor::left, {kSideInset, kSideButtonHeight}, kSideButton},
                                    kit.buttonGreen, kit.gift, "BONUS", [owner] {
                                        if (owner) owner->OnTapBonusRewarded();
                                    });
    eng::GameObject& object = bonus->gameObject();
    // It pulses up to its full size from a little below it.
    object.transform().setLocalScale(glm::vec3(kBonusRestScale));
    picture("Video", &object, {anchor::topRight, {-14.0f, -14.0f}, {70.0f, 70.0f}}, kit.play, P::yellow);
    // Hidden until something switches it on through goBonusRewarded; caption and video badge are
    // its children and follow it.
    object.setActive(false);
    ui.goBonusRewarded = &object;
}

void buildPlayHint(UIManager& ui, eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* hint = node("Drag2Play", screen, {anchor::bottom, {0.0f, 560.0f}, {1000.0f, 200.0f}});
    ui.startPlayText = label("StartPlayText", hint, {anchor::centre, {0.0f, 0.0f}, {700.0f, 140.0f}}, "Drag To Play", 86);
    for (const float side : {-1.0f, 1.0f}) {
        // The arrows stand 420 from the centre. Half an arrow is 55 and half the text box 350, so
        // 15 units stay free between them at rest.
        eng::UIImage* arrow = picture("Arrow", hint, {anchor::centre, {side * 420.0f, 0.0f}, {110.0f, 110.0f}}, kit.play, P::yellow);
        eng::Transform& t = arrow->transform();
        // A negative x scale mirrors the left arrow, so one sprite serves both sides.
        t.setLocalScale({side, 1.0f, 1.0f});
        // The target is a position, not a distance, so the swing is added to the current x: the
        // right arrow runs from 420 to 446 and the left from -420 to -446. Both move away from the
        // text, and with -1 loops they swing back and forth without end.
        eng::Tweens::localMoveX(t, t.localPosition().x + side * kArrowSwing, 0.45f)
            .setEase(eng::Ease::InOutQuad)
            .setLoops(-1, eng::LoopType::Yoyo);
    }
    ui.goDrag2Play = hint;
}

// How to play, on the first level only: a fingertip that drags to and fro, and the two rules.
void buildFirstRunHint(eng::GameObject* screen) {
    const SpriteKit& kit = SpriteKit::get();
    // Over the gun, just above "Drag To Play" and below the side buttons, so that on a short screen
    // too it keeps clear of the path and the mission title at the top.
    eng::GameObject* holder = node("FirstRunHint", screen, {anchor::bottom, {0.0f, 850.0f}, {860.0f, 340.0f}});
    // The component sits on the holder and hides the panel inside it, so its own object stays
    // active while the panel is off.
    UIFirstRunHint* hint = holder->addComponent<UIFirstRunHint>();
    eng::UIImage* panel = picture("Panel", holder, {anchor::centre, {0.0f, 0.0f}, {860.0f, 340.0f}}, kit.panelDark,
                                  glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    // Set whatever the sprite's border; picture() chooses it only when there is one.
    panel->type = eng::UIImage::Type::Sliced;
    eng::GameObject* inside = &panel->gameObject();
    label("Title", inside, {anchor::top, {0.0f, -56.0f}, {800.0f, 80.0f}}, "HOW TO PLAY", 58, P::yellow);
    eng::UIImage* finger = picture("Finger", inside, {anchor::left, {150.0f, -40.0f}, {150.0f, 150.0f}}, kit.finger);
    eng::Transform& t = finger->transform();
    // The finger's centre swings from 150 to 240 units off the panel's left edge. Its right side
    // then reaches 315, short of the text boxes, which begin at 400.
    eng::Tweens::localMoveX(t, t.localPosition().x + 90.0f, 0.7f).setEase(eng::Ease::InOutQuad).setLoops(-1, eng::LoopType::Yoyo);
    eng::Text* drag = label("Drag", inside, {anchor::right, {-240.0f, 0.0f}, {440.0f, 80.0f}}, "Drag to aim", 56);
    drag->setAlignment(eng::Text::Alignment::MiddleLeft);
    eng::Text* hold = label("Hold", inside, {anchor::right, {-240.0f, -90.0f}, {440.0f, 80.0f}}, "Hold to fire", 56);
    hold->setAlignment(eng::Text::Alignment::MiddleLeft);
    // The hint is made at every build and left hidden; nothing here looks at the level.
    inside->setActive(false);
    hint->panel = inside;
}

}  // namespace

void buildStartScreen(UIManager& ui, eng::GameObject& root) {
    eng::GameObject* screen = fill("StartScreen", &root);
    // Has to come first: it covers the screen, and anything built before it would lie under it and
    // lose its taps.
    buildStartButton(ui, screen);
    buildSettings(ui, screen);
    buildShopButton(ui, screen);
    buildBonusButton(ui, screen);
    buildPlayHint(ui, screen);
    buildFirstRunHint(screen);
}

}  // namespace content::ui
