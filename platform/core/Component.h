// platform/core/Component: behaviour attached to a scene object, called by the frame loop.
// Owns its routines and its delayed calls by name; both stop when the component's object goes away.
// The engine calls the lifecycle in the order declared below; see Engine::step for the frame.
// What a component does is its own; when it is called is the engine's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Collision.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class Component;
void destroy(Component* component);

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
    size_t slot_ = 0;  // place in the engine's creation-ordered list
    bool enabled_ = true;
    bool destroyed_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    int routineCount_ = 0;
};

// The physics module calls this to deliver a contact; it reaches the protected callback.
void dispatchCollision(Component& component, const Collision& collision);

}  // namespace eng
