/*
 * Ties scene names to the functions that build them; both game scenes go through buildGameScene
 * and differ only in the toony flag.
 */
#include "content/scenes/Scenes.h"

#include "content/GameTuning.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoaderScene.h"
#include "platform/core/Engine.h"

namespace content {

const char* firstScene() { return tuning::kLoaderScene; }

void registerScenes(eng::Engine& engine, const std::string& testLevel) {
    engine.scenes().registerScene(tuning::kLoaderScene, buildLoaderScene);
    // testLevel is captured by value, as the builder may run after the caller's string, or the
    // default one, is gone.
    engine.scenes().registerScene(tuning::kGameScene, [testLevel] { buildGameScene({.toony = false, .testLevel = testLevel}); });
    engine.scenes().registerScene(tuning::kToonScene, [testLevel] { buildGameScene({.toony = true, .testLevel = testLevel}); });
}

}  // namespace content
