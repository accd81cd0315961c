// platform/core/Engine: the frame loop and the registry of every live scene object.
// Owns the objects (through the registry), the clock, the input, the scenes, routines, delayed calls,
// and the systems other modules plug in (physics, tweens, renderer). One engine runs at a time.
// step() is one frame, in the order below; nothing else calls these steps.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/FrameTimes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Invoker.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace eng {

class GameObject;
class Component;

// The live components of one exact class, in no particular order.
struct ComponentList {
    std::vector<Component*> members;
};

// A module that takes part in the frame at one named step.
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    // One physics step of dt seconds, then the contact callbacks of that step.
    virtual void fixedStep(float dt) = 0;
};

class TweenSystem {
public:
    virtual ~TweenSystem() = default;
    virtual void advance(float scaledDelta, float unscaledDelta) = 0;
};

class RenderSystem {
public:
    virtual ~RenderSystem() = default;
    virtual void render() = 0;
};

class Engine {
public:
    struct Options {
        bool headless = true;
        // Every frame exactly 1/60 s even in a window, as headless: a recording plays back frame for frame.
        bool fixedFrames = false;
    };

    Engine() : Engine(Options{}) {}
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool running() { return current_ != nullptr; }

    void step();
    void run(long long frames);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Invoker& invokes() { return invokes_; }
    bool headless() const { return headless_; }

    void setPhysics(std::unique_ptr<PhysicsSystem> physics) { physics_ = std::move(physics); }
    PhysicsSystem* physics() const { return physics_.get(); }
    void setTweens(std::unique_ptr<TweenSystem> tweens) { tweens_ = std::move(tweens); }
    TweenSystem* tweens() const { return tweens_.get(); }
    void setRenderer(std::unique_ptr<RenderSystem> renderer) { renderer_ = std::move(renderer); }
    RenderSystem* renderer() const { return renderer_.get(); }

    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    // Where the last frame's time went; the renderer adds its passes while it draws.
    const FrameTimes& frameTimes() const { return frameTimes_; }
    FrameTimes& frameTimes() { return frameTimes_; }
    // Called at the end of every step with that frame's times (the frame log); none by default.
    void setFrameWatcher(std::function<void(const FrameTimes&)> watcher) { frameWatcher_ = std::move(watcher); }

    // Ask to end the program after this frame (the window's close button, Escape).
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend void destroy(GameObject*);
    friend void destroy(GameObject*, float);
    friend void destroy(Component*);

    void runFixedSteps();
    void runStarts();
    void runUpdates();
    void advanceTweens();
    void runLateUpdates();
    void flushDestroysAndSceneSwitch();
    void render();
    void reportFrameTimes();

    GameObject* adopt(std::unique_ptr<GameObject> object);
    void registerComponent(Component* component, std::type_index type);
    void unregisterComponent(Component* component);
    using TypeTest = bool (*)(const Component*);
    std::vector<Component*> componentsOfType(std::type_index type, TypeTest test) const;
    Component* firstOfType(std::type_index type, TypeTest test) const;
    const std::vector<ComponentList*>& listsOfType(std::type_index type, TypeTest test) const;
    bool listedBefore(const Component* a, const Component* b) const;
    void queueStart(Component* component);
    void queueDestroy(GameObject* object);
    void queueDestroyAt(GameObject* object, double gameTime);
    void queueDestroy(Component* component);
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void flushDestroys();
    void compactComponents();

    static inline Engine* current_ = nullptr;

    Clock clock_;
    Input input_;
    RoutineScheduler routines_;
    Invoker invokes_;
    SceneManager scenes_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<RenderSystem> renderer_;
    FrameTimes frameTimes_;
    std::function<void(const FrameTimes&)> frameWatcher_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Per-frame calls: a list per call of the components whose class overrides it, in creation order;
    // nulls are compacted at frame end.
    std::vector<Component*> calls_[kCallLists];
    unsigned long long nextSerial_ = 0;
    // Finding objects of a type: each exact class's list, and per asked type the classes that are it.
    struct TypeQuery {
        std::vector<ComponentList*> lists;
        std::vector<size_t> undecided;  // classes with no live member to test when last asked
        size_t seen = 0;                // classes looked at so far
    };
    std::unordered_map<std::type_index, std::unique_ptr<ComponentList>> byType_;
    std::vector<ComponentList*> typeLists_;  // in the order the classes first appeared
    mutable std::unordered_map<std::type_index, TypeQuery> queries_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<std::pair<Ref<GameObject>, double>> timedDestroys_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    bool componentsDirty_ = false;
    bool quitRequested_ = false;
    bool headless_ = true;
};

template <class T>
T* Engine::findObjectOfType() const {
    Component* c = firstOfType(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    return dynamic_cast<T*>(c);
}

template <class T>
std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c :
         componentsOfType(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; })) {
        out.push_back(dynamic_cast<T*>(c));
    }
    return out;
}

}  // namespace eng
