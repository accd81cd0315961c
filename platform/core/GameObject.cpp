/*
 * Creates scene objects, carries activation and scene membership down the tree, and turns
 * destroy() calls into engine queue entries. An object's effective state, activeInHierarchy_, is
 * its own flag combined with its parent's, and refreshActivation() runs the callbacks when that
 * result changes. Callbacks may re-enter this code, so flags are set before each awake() and
 * tested again after it.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace eng {

GameObject::GameObject(std::string name, Engine& engine) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
    Engine& engine = Engine::current();
    GameObject* object = engine.adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), engine)));
    if (!parent) {
        if (GameObject* holder = engine.scenes().buildParent()) parent = &holder->transform();
    }
    if (parent) {
        object->transform_.parent_ = parent;
        parent->children_.push_back(&object->transform_);
        object->scene_ = parent->gameObject().scene_;
        // Taken over without callbacks, as there are no components yet. Under an inactive parent,
        // components added later stay asleep until refreshActivation() wakes them.
        object->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        object->scene_ = engine.scenes().activeScene();
    }
    return object;
}

void GameObject::setLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.children()) child->gameObject().setLayerRecursively(layer);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivation();
}

void GameObject::attach(std::unique_ptr<Component> component, unsigned calls, std::type_index type) {
    Component* c = component.get();
    c->owner_ = this;
    c->calls_ = calls;
    components_.push_back(std::move(component));
    // Registered before awake(), so a search made from there can already find the component.
    engine_.registerComponent(c, type);
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    c->awake();
    // Tested again because awake() may have deactivated the object, or disabled, enabled or
    // destroyed the component.
    if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_ && !c->destroyed_) c->callEnable();
}

void GameObject::refreshActivation() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this result, so if it is unchanged the subtree needs no visit;
    // setActive() under an inactive parent ends here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Indices, not iterators: a callback may add components or children as we go.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_) c->callEnable();
        } else {
            c->callDisable();
            if (c->routineCount_ > 0) engine_.routines().stopAllOwnedBy(*c);
        }
        // If an onEnable calls setActive(false), the nested call has already disabled the
        // components and visited the children, so going on would undo its work.
        if (activeInHierarchy_ != now) return;  // a callback turned us back
    }
    for (size_t i = 0; i < transform_.children_.size(); ++i) {
        transform_.children_[i]->gameObject().refreshActivation();
    }
}

void GameObject::onParentChanged() {
    if (const Transform* parent = transform_.parent()) {
        // A child follows its parent's scene; an object that becomes a root otherwise keeps the
        // one it had.
        setSceneRecursively(parent->gameObject().scene_);
    } else if (scene_ == engine_.scenes().prototypeScene()) {
        // Leaving the builder's holder: the copy joins the scene that is active now.
        setSceneRecursively(engine_.scenes().activeScene());
    }
    refreshActivation();
}

void GameObject::setSceneRecursively(const SceneId* scene) {
    scene_ = scene;
    for (Transform* child : transform_.children()) child->gameObject().setSceneRecursively(scene);
}

void destroy(GameObject* object) {
    if (object && !object->destroyPending_) Engine::current().queueDestroy(object);
}

void destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    // Without a delay the object is marked pending at once instead of joining the timed list.
    if (delaySeconds <= 0.0f) {
        destroy(object);
        return;
    }
    Engine::current().queueDestroyAt(object, Engine::current().clock().time() + delaySeconds);
}

void destroy(Component* component) {
    if (component && !component->destroyed_) Engine::current().queueDestroy(component);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Works from the root, so passing a child keeps its whole tree, ancestors and siblings
    // included.
    Transform& root = object->transform().root();
    root.gameObject().setSceneRecursively(Engine::current().scenes().persistentScene());
}

}  // namespace eng

namespace eng {

void GameObject::removeComponent(Component* component) {
    // Erasing the unique_ptr frees the component. The others keep their order, which
    // getComponent() searches by.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [&](const std::unique_ptr<Component>& c) { return c.get() == component; }),
                      components_.end());
}

}  // namespace eng
