/*
 * Switches scenes by destroying the root objects that carry the active identity and running the
 * builder registered for the next one. loadScene and loadSceneAsync only record a request, which
 * processPending carries out; loadSceneNow goes straight to switchTo. Building is counted by
 * depth: while it is above zero, buildParent offers the inactive staging holder, and the endBuild
 * that brings it back to zero releases what was built.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {
namespace {
// Background loads climb this much per frame until they hold at 0.9.
constexpr float kLoadProgressPerFrame = 0.3f;
constexpr float kLoadHoldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine), active_(std::make_unique<SceneId>(SceneId{"Untitled"})) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::hasScene(const std::string& name) const { return builders_.count(name) > 0; }

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("scenes: no scene named " + name);
        return;
    }
    // A second call before processPending replaces the name, so the last request wins.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->scene_ = name;
    if (!hasScene(name)) {
        Log::error("scenes: no scene named " + name);
        // The handle is never null, but for an unknown scene it is not queued: its progress stays
        // 0 and isDone stays false.
        return load;
    }
    pendingAsync_ = load;
    return load;
}

void SceneManager::loadSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("scenes: no scene named " + name);
        return;
    }
    switchTo(name);
}

void SceneManager::processPending() {
    if (pendingAsync_) {
        AsyncSceneLoad& load = *pendingAsync_;
        // With activation allowed, progress goes 0.3, 0.6, 0.9 and the third call switches;
        // otherwise it holds at 0.9 until allowed.
        load.progress_ = std::min(kLoadHoldProgress, load.progress_ + kLoadProgressPerFrame);
        if (load.progress_ >= kLoadHoldProgress && load.allowSceneActivation) {
            // Taken out of the member first, so the handle outlives the switch and a new async
            // load requested by the builder is not lost.
            auto finished = std::move(pendingAsync_);
            switchTo(finished->scene_);
            finished->progress_ = 1.0f;
            finished->done_ = true;
        }
    }
    if (!pendingLoad_.empty()) {
        const std::string name = std::move(pendingLoad_);
        // A moved-from string has no guaranteed content. Clearing it before the switch also keeps
        // a loadScene call made by the builder for the next pass.
        pendingLoad_.clear();
        switchTo(name);
    }
}

void SceneManager::switchTo(const std::string& name) {
    const SceneId* old = active_.get();
    std::vector<GameObject*> doomed;
    for (GameObject* root : engine_.rootObjects()) {
        if (root->scene() == old) doomed.push_back(root);
    }
    for (GameObject* root : doomed) engine_.destroyNow(root);
    engine_.flushDestroys();
    // A fresh identity, so nothing can mistake an object of the old load for one of the new.
    active_ = std::make_unique<SceneId>(SceneId{name});
    {
        BuildScope scope;
        builders_.at(name)();
    }
    ++loadsCompleted_;
}

GameObject* SceneManager::buildParent() const { return buildDepth_ > 0 ? staging_ : nullptr; }

GameObject* SceneManager::stagingHolder() {
    if (!staging_) {
        const int depth = buildDepth_;
        buildDepth_ = 0;
        staging_ = GameObject::create("Staging");
        staging_->setSceneRecursively(&prototypes_);
        staging_->setActive(false);
        buildDepth_ = depth;
    }
    return staging_;
}

GameObject* SceneManager::prototypeHolder() {
    if (!prototypeHolder_) {
        // With the depth at zero, buildParent gives null, so a holder first needed in the middle
        // of a build does not land under staging and get released with the built objects.
        const int depth = buildDepth_;
        buildDepth_ = 0;
        prototypeHolder_ = GameObject::create("Prototypes");
        prototypeHolder_->setSceneRecursively(&prototypes_);
        prototypeHolder_->setActive(false);
        buildDepth_ = depth;
    }
    return prototypeHolder_;
}

void SceneManager::beginBuild() {
    // The holder must exist before the depth rises, because buildParent returns it from then on.
    stagingHolder();
    ++buildDepth_;
}

void SceneManager::endBuild() {
    // With nested builds the inner call stops at depth 1 and leaves its objects staged. The depth
    // is already 0 while objects wake, so what they create is not staged.
    if (--buildDepth_ > 0) return;
    // Place what was built, in creation order; each wakes as it joins the active scene.
    // The holder sits at the origin unrotated, so each root's local placement is its world placement.
    std::vector<Transform*> built;
    while (!staging_->transform().children_.empty()) {
        built.clear();
        // Swapping the list out lets waking code put more under the holder without disturbing this
        // walk; the outer loop picks those up.
        built.swap(staging_->transform().children_);
        for (Transform* root : built) {
            root->parent_ = nullptr;
            root->markMoved();
            root->gameObject().onParentChanged();
        }
    }
}

BuildScope::BuildScope() { Engine::current().scenes().beginBuild(); }
BuildScope::~BuildScope() { Engine::current().scenes().endBuild(); }

}  // namespace eng
