/*
 * Turns the pause button, the P key and the sound switch into calls on GamePause and Settings. No
 * paused flag is kept here: update asks GamePause every frame, so the button also follows a pause
 * that begins or ends elsewhere. The pause screen is different, as only awake and the two click
 * handlers open or close it.
 */
#include "ui/UIPause.h"

#include "game/flow/GameManager.h"
#include "game/flow/GamePause.h"
#include "game/progress/Settings.h"
#include "platform/core/Engine.h"
#include "platform/core/SingleInstance.h"

void UIPause::awake() {
    if (!eng::claimSingleInstance(instance, this)) {
        eng::destroy(this);
        return;
    }
    GamePause::Forget();
    if (screen) screen->setActive(false);
}

bool UIPause::playing() {
    const GameManager* game = GameManager::instance.get();
    return game && game->gameStarted && !game->gameOver;
}

void UIPause::update() {
    const bool paused = GamePause::isPaused();
    if (pauseButton && pauseButton->activeSelf() != (playing() && !paused)) pauseButton->setActive(playing() && !paused);
    if (eng::Engine::current().input().keyDown(eng::Key::P)) {
        if (paused) {
            OnClickResume();
        } else {
            OnClickPause();
        }
    }
    if (paused) ShowSoundIcon();
}

void UIPause::onDestroy() {
    if (GamePause::isPaused()) GamePause::Resume();
}

void UIPause::OnClickPause() {
    // A refused pause changes nothing on the screen, so pressing P when pausing is not possible
    // has no effect here.
    if (!GamePause::Pause()) return;
    if (screen) screen->setActive(true);
    if (pauseButton) pauseButton->setActive(false);
    ShowSoundIcon();
}

void UIPause::OnClickResume() {
    GamePause::Resume();
    if (screen) screen->setActive(false);
}

void UIPause::OnClickSound() {
    if (Settings::instance) Settings::instance->ChangeSound();
    ShowSoundIcon();
}

void UIPause::ShowSoundIcon() {
    if (!imgSound || !Settings::instance) return;
    const eng::Sprite& wanted = sprSound[Settings::instance->settings.sound ? 1 : 0];
    // Runs every frame while paused, so the sprite is written only when it differs.
    if (!(imgSound->sprite == wanted)) imgSound->sprite = wanted;
}
