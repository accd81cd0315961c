#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {

Engine::Engine(Options options)
    : clock_(options.headless || options.fixedFrames), scenes_(*this), headless_(options.headless) {
    if (current_) throw std::logic_error("engine: only one engine runs at a time");
    current_ = this;
}

Engine::~Engine() {
    // Objects go first: their onDestroy may still talk to physics or the renderer.
    for (GameObject* root : rootObjects()) destroyNow(root);
    objects_.clear();
    physics_.reset();
    tweens_.reset();
    renderer_.reset();
    current_ = nullptr;
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("engine: no engine is running");
    return *current_;
}

void Engine::step() {
    input_.sample();                // this frame's pointer, axis and keys
    clock_.advance();               // real and scaled time, capped
    runFixedSteps();                // fixedUpdate, physics step, contacts
    runStarts();
    runUpdates();                   // creation order
    advanceTweens();
    invokes_.runDue(clock_.time());
    routines_.resumeDue(clock_.frameCount(), clock_.time(), clock_.unscaledTime());  // after updates
    runLateUpdates();
    flushDestroysAndSceneSwitch();
    render();                       // window only
}

void Engine::run(long long frames) {
    for (long long i = 0; i < frames && !quitRequested_; ++i) step();
}

void Engine::runFixedSteps() {
    while (clock_.takeFixedStep()) {
        clock_.setInFixedStep(true);
        const size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (c && c->started_ && c->enabledCalled_) c->fixedUpdate();
        }
        if (physics_) physics_->fixedStep(Clock::kFixedStep);
        clock_.setInFixedStep(false);
    }
}

void Engine::runStarts() {
    // A start may enable more components; they start in this same pass, before any update.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_) continue;
        c->started_ = true;
        c->start();
    }
    startQueue_.clear();
}

void Engine::runUpdates() {
    // Components created during this pass wait for their start, next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabledCalled_) c->update();
    }
}

void Engine::advanceTweens() {
    if (tweens_) tweens_->advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
}

void Engine::runLateUpdates() {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabledCalled_) c->lateUpdate();
    }
}

void Engine::flushDestroysAndSceneSwitch() {
    flushDestroys();
    scenes_.processPending();
    compactComponents();
}

void Engine::render() {
    if (renderer_) renderer_->render();
}

GameObject* Engine::adopt(std::unique_ptr<GameObject> object) {
    object->registryIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

void Engine::registerComponent(Component* component) {
    component->slot_ = components_.size();
    components_.push_back(component);
}

void Engine::queueStart(Component* component) {
    component->startQueued_ = true;
    startQueue_.emplace_back(component);
}

void Engine::queueDestroy(GameObject* object) {
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::queueDestroyAt(GameObject* object, double gameTime) {
    timedDestroys_.emplace_back(Ref<GameObject>(object), gameTime);
}

void Engine::queueDestroy(Component* component) {
    componentDestroyQueue_.emplace_back(component);
}

void Engine::flushDestroys() {
    if (!timedDestroys_.empty()) {
        for (auto& [object, at] : timedDestroys_) {
            if (object && clock_.time() >= at) destroy(object.get());
        }
        timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                            [](const auto& d) { return !d.first || d.first->destroyPending(); }),
                             timedDestroys_.end());
    }
    // An onDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
            if (Component* c = componentDestroyQueue_[i].get()) destroyComponentNow(c);
        }
        componentDestroyQueue_.clear();
        for (size_t i = 0; i < destroyQueue_.size(); ++i) {
            if (GameObject* o = destroyQueue_[i].get()) destroyNow(o);
        }
        destroyQueue_.clear();
    }
}

void Engine::destroyNow(GameObject* object) {
    // The whole subtree, parents before children.
    std::vector<GameObject*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    }
    for (GameObject* o : subtree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) {
            c->callDisable();
            if (c->routineCount_ > 0) routines_.stopAllOwnedBy(*c);
        }
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            invokes_.cancelAll(*c);
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->onDestroy();
            }
            c->destroyed_ = true;
        }
    }
    object->transform().unlinkFromParent();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            components_[c->slot_] = nullptr;
        }
        componentsDirty_ = true;
        // Swap-remove from the registry; this frees the object and its components.
        const size_t index = o->registryIndex_;
        if (index != objects_.size() - 1) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->registryIndex_ = index;
        }
        objects_.pop_back();
    }
}

void Engine::destroyComponentNow(Component* component) {
    GameObject* owner = component->owner_;
    component->callDisable();
    if (component->routineCount_ > 0) routines_.stopAllOwnedBy(*component);
    invokes_.cancelAll(*component);
    if (component->awoken_ && !component->destroyed_) {
        component->destroyed_ = true;
        component->onDestroy();
    }
    component->destroyed_ = true;
    components_[component->slot_] = nullptr;
    componentsDirty_ = true;
    owner->removeComponent(component);
}

void Engine::compactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    size_t out = 0;
    for (Component* c : components_) {
        if (!c) continue;
        c->slot_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent()) roots.push_back(o.get());
    }
    return roots;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

namespace Time {

float deltaTime() { return Engine::current().clock().deltaTime(); }
float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
double time() { return Engine::current().clock().time(); }
double unscaledTime() { return Engine::current().clock().unscaledTime(); }
float fixedDeltaTime() { return Clock::kFixedStep; }
float timeScale() { return Engine::current().clock().timeScale(); }
void setTimeScale(float scale) { Engine::current().clock().setTimeScale(scale); }
long long frameCount() { return Engine::current().clock().frameCount(); }
int targetFrameRate() { return Engine::current().clock().targetFrameRate; }
void setTargetFrameRate(int framesPerSecond) { Engine::current().clock().targetFrameRate = framesPerSecond; }

}  // namespace Time

}  // namespace eng
