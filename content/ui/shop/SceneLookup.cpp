/*
 * Looks for the manager beneath the running engine's build parent, yielding null if any link is
 * absent.
 */
#include "content/ui/shop/SceneLookup.h"

#include "game/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace content::ui {

GameManager* gameBeingBuilt() {
    // Must come first: the next line uses the current engine.
    if (!eng::Engine::running()) return nullptr;
    eng::GameObject* staging = eng::Engine::current().scenes().buildParent();
    return staging ? staging->getComponentInChildren<GameManager>(true) : nullptr;
}

}  // namespace content::ui
