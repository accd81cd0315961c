/*
 * Builds the pause button and the pause screen and hands both to one UIPause, which sits on a
 * holder filling the root. Taps reach it through callbacks that hold a Ref, and it gets the
 * objects and sprites it works with as plain references. The build reads ui.ingameUI, so that must
 * be set beforehand for the button to hang under the HUD; otherwise it falls back to the holder.
 * Both the button and the screen start hidden.
 */
#include "content/ui/PauseBuilder.h"

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/UIManager.h"
#include "ui/UIPause.h"

namespace content::ui {
namespace {

namespace P = Palette;

// Under the coin counter, in the HUD's top-right corner, clear of the counts below it.
constexpr Place kPauseButton{anchor::topRight, {-95.0f, -205.0f}, {120.0f, 120.0f}};
constexpr glm::vec2 kBigButton{420.0f, 170.0f};

// The icon is a child of the button, so it moves and hides with it, and picture() lets taps
// through to the button's face.
eng::UIImage* iconOn(eng::Button* button, const eng::Sprite& icon, float size, glm::vec2 at = glm::vec2(0.0f)) {
    return picture("Icon", &button->gameObject(), {anchor::centre, at, glm::vec2(size)}, icon);
}

}  // namespace

void buildPause(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* holder = fill("Pause", &root);
    UIPause* pause = holder->addComponent<UIPause>();
    eng::Ref<UIPause> owner(pause);

    // The HUD's button belongs to the HUD: it goes when the HUD goes.
    eng::GameObject* hud = ui.ingameUI ? ui.ingameUI.get() : holder;
    // This button may hang outside the UIPause object and need not go with it, hence the test of
    // the Ref at each tap.
    eng::Button* small = button("PauseButton", hud, kPauseButton, kit.buttonBlue, "", 0, [owner] {
        if (owner) owner->OnClickPause();
    });
    iconOn(small, kit.pause, 78.0f, {0.0f, 4.0f});
    small->gameObject().setActive(false);
    pause->pauseButton = &small->gameObject();

    eng::GameObject* screen = fill("PauseScreen", holder);
    backdrop(screen, 0.55f);
    label("Title", screen, {anchor::centre, {0.0f, 380.0f}, {900.0f, 180.0f}}, "PAUSED", 130, P::yellow);
    button("Resume", screen, {anchor::centre, {0.0f, 120.0f}, kBigButton}, kit.buttonGreen, "RESUME", 64, [owner] {
        if (owner) owner->OnClickResume();
    });
    eng::Button* sound = button("Sound", screen, {anchor::centre, {0.0f, -110.0f}, {170.0f, 170.0f}}, kit.buttonBlue, "", 0, [owner] {
        if (owner) owner->OnClickSound();
    });
    pause->imgSound = iconOn(sound, kit.soundOn, 110.0f, {0.0f, 4.0f});
    // Off stands at index 0 and on at index 1, the same order as the pair given to Settings.
    pause->sprSound = {kit.soundOff, kit.soundOn};
    label("Hint", screen, {anchor::centre, {0.0f, -290.0f}, {900.0f, 80.0f}}, "P to resume", 48);
    pause->screen = screen;
    screen->setActive(false);
}

}  // namespace content::ui
