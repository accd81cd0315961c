/*
 * Loads a scene in the background while a routine polls the progress once a frame, moves the bar
 * and ends with a timed hold. The start step just sets the frame rate and launches that routine.
 */
#include "game/flow/GameLoad.h"

#include <algorithm>
#include <charconv>

#include "game/flow/RemoteValues.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace {

// A scene load stands at 0.9 until it is let in.
constexpr float kShownAt = 0.9f;

// The shortest digits that read back as the same number: "0.3", not "0.300000".
std::string progressText(float progress) {
    char digits[32];
    auto written = std::to_chars(digits, digits + sizeof digits, progress);
    return std::string(digits, written.ptr);
}

}  // namespace

void GameLoad::start() {
    eng::Time::setTargetFrameRate(targetFrameRate);
    startRoutine(loadGame());
}

eng::Routine GameLoad::loadGame() {
    const std::string& scene = RemoteValues::current().GetBool("isToony", false) ? toonScene : gameScene;
    auto load = eng::Engine::current().scenes().loadSceneAsync(scene);
    // Cleared before the first wait, or the scene could come in as soon as it is loaded and cut
    // the hold short.
    load->allowSceneActivation = false;
    for (;;) {
        const float progress = load->progress();
        eng::Log::info(progressText(progress));
        // Progress 0.45 is half of 0.9, so with a share of 0.9 the bar stands at 0.45.
        if (loadbar) loadbar->fillAmount = std::min(progress / kShownAt, 1.0f) * loadbarLoadShare;
        if (progress >= kShownAt) {
            eng::Log::info("loaded");
            if (loadbar) {
                // The callbacks keep their own reference and test it, because the bar can go while
                // the tween still runs.
                eng::Ref<eng::UIImage> bar = loadbar;
                eng::Tweens::to(&bar->gameObject(), [bar] { return bar ? bar->fillAmount : 1.0f; },
                                [bar](float fill) {
                                    if (bar) bar->fillAmount = fill;
                                },
                                1.0f, holdSeconds)
                    .setEase(eng::Ease::Linear);
            }
            co_await eng::waitSeconds(holdSeconds);
            load->allowSceneActivation = true;
            co_return;
        }
        co_await eng::nextFrame();
    }
}
