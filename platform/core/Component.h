// platform/core/Component: behaviour attached to a scene object, called by the frame loop.
// Owns its routines and its delayed calls by name; both stop when the component's object goes away.
// The engine calls the lifecycle in the order declared below; see Engine::step for the frame.
// What a component does is its own; when it is called is the engine's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Collision.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class Component;
struct ComponentList;
void destroy(Component* component);

// The per-frame calls a component's class overrides; the engine keeps a list per call and calls
// only those on it.
enum CallbackMask : unsigned {
    kCallsFixedUpdate = 1u << 0,
    kCallsUpdate = 1u << 1,
    kCallsLateUpdate = 1u << 2,
};
inline constexpr int kCallLists = 3;

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Timed routines run from now until their first wait; they stop with this object.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed calls by name, in game time; a repeating call runs every intervalSeconds after delay.
    void invoke(std::string name, float delaySeconds, std::function<void()> call);
    void invokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

protected:
    // The life of a component, in the order the engine calls it.
    virtual void awake() {}                    // once, when its object is first active in the hierarchy
    virtual void onEnable() {}                 // each time it becomes active and enabled
    virtual void start() {}                    // once, before its first update
    virtual void fixedUpdate() {}              // every physics step of 0.02 s of game time
    virtual void update() {}                   // every frame, in creation order
    virtual void lateUpdate() {}               // every frame, after routines resume
    virtual void onCollisionEnter(const Collision&) {}  // after the physics step it started touching in
    virtual void onDisable() {}                // when it stops being active and enabled
    virtual void onDestroy() {}                // once, at the end of the frame it was destroyed in

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend void dispatchCollision(Component&, const Collision&);
    friend void destroy(Component*);

    void callEnable();
    void callDisable();

    GameObject* owner_ = nullptr;
    unsigned calls_ = 0;                 // CallbackMask of its class
    size_t slots_[kCallLists] = {};      // places in the engine's creation-ordered call lists
    unsigned long long serial_ = 0;      // creation order among all components
    ComponentList* typeList_ = nullptr;  // the engine's list of its exact class
    size_t typeSlot_ = 0;                // place in that list
    bool enabled_ = true;
    bool destroyed_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    int routineCount_ = 0;
};

// Which per-frame calls T overrides, read from the type of `&T::update`: a class that does not
// override it names Component's. Overrides are protected, as Component declares them.
template <class T>
struct CallbackProbe : T {
    static constexpr unsigned mask() {
        unsigned mask = 0;
        if constexpr (!std::is_same_v<decltype(&CallbackProbe::fixedUpdate), void (Component::*)()>) {
            mask |= kCallsFixedUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&CallbackProbe::update), void (Component::*)()>) mask |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&CallbackProbe::lateUpdate), void (Component::*)()>) {
            mask |= kCallsLateUpdate;
        }
        return mask;
    }
};

// The physics module calls this to deliver a contact; it reaches the protected callback.
void dispatchCollision(Component& component, const Collision& collision);

}  // namespace eng
