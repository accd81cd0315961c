// platform/core/GameObject: a scene object: name, tag, layer, active flag, transform, components.
// Owns its components and its transform; the engine owns the object itself (see Engine).
// Activation runs awake/onEnable/onDisable down the tree at once; destroy waits for the frame's end.
// Which scene an object belongs to is kept here; loading and unloading scenes is SceneManager's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace eng {

class Engine;
struct SceneId;
class GameObject;
void destroy(GameObject* object);
void dontDestroyOnLoad(GameObject* object);

// The component as a T, or none. Whether a component of a given class is a T never changes, so the
// classes found not to be one are kept (a few per T) and answered by a pointer comparison: the game
// asks objects for components they lack many thousands of times a frame, and each such dynamic_cast
// walks the class tree comparing type names as strings. The game runs on one thread.
template <class T>
T* componentAs(Component* component) {
    const std::type_info& type = typeid(*component);
    if constexpr (std::is_base_of_v<Component, T>) {
        if (&type == &typeid(T)) return static_cast<T*>(component);
    }
    static constexpr unsigned kKept = 8;
    static const std::type_info* notA[kKept] = {};
    static unsigned next = 0;
    for (const std::type_info* known : notA) {
        if (known == &type) return nullptr;
    }
    T* found = dynamic_cast<T*>(component);
    if (!found) notA[next++ % kKept] = &type;
    return found;
}

class GameObject : public Lifetime {
public:
    // A new, active object. With no parent it is a root of the scene being built or loaded
    // (while a template or scene builder runs, under a hidden inactive holder: see BuildScope).
    static GameObject* create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerRecursively(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned), CallbackProbe<T>::mask(), typeid(T));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = componentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyPending() const { return destroyPending_; }
    const SceneId* scene() const { return scene_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend void destroy(GameObject*);
    friend void dontDestroyOnLoad(GameObject*);
    GameObject(std::string name, Engine& engine);

    void attach(std::unique_ptr<Component> component, unsigned calls, std::type_index type);
    void onParentChanged();
    void refreshActivation();
    void setSceneRecursively(const SceneId* scene);
    void removeComponent(Component* component);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    const SceneId* scene_ = nullptr;
    size_t registryIndex_ = 0;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](const GameObject& go, auto&& self) -> void {
        if (!includeInactive && !go.activeInHierarchy_) return;
        for (const auto& c : go.components_) {
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
        }
        for (Transform* child : go.transform_.children()) self(child->gameObject(), self);
    };
    visit(*this, visit);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().getComponent<T>()) return found;
    }
    return nullptr;
}

// Destruction is carried out at the end of the frame: onDisable, onDestroy, then gone.
void destroy(GameObject* object);
void destroy(GameObject* object, float delaySeconds);
void destroy(Component* component);
// The object and its children survive scene loads.
void dontDestroyOnLoad(GameObject* object);

}  // namespace eng
