// platform/core/SceneManager: scenes built by named functions, loaded again by name.
// Owns the scene identities (the active scene, the survivors' set, the hidden prototype holder) and
// the pending load. A load takes effect at the end of a frame: the old scene's objects are destroyed,
// then the new scene is built and woken. What a scene holds is its builder's (content/).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class Engine;
class GameObject;

// Which scene an object belongs to; compared by address.
struct SceneId {
    std::string name;
};

// A load in the background: progress climbs to 0.9 and waits there until activation is allowed.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool hasScene(const std::string& name) const;
    // Replaces the active scene at the end of this frame; loading the active scene reloads it.
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> loadSceneAsync(const std::string& name);
    // Builds a scene now, outside the frame: for start-up and for tests.
    void loadSceneNow(const std::string& name);

    const std::string& activeSceneName() const { return active_->name; }
    const SceneId* activeScene() const { return active_.get(); }
    const SceneId* persistentScene() const { return &persistent_; }
    const SceneId* prototypeScene() const { return &prototypes_; }
    int loadsCompleted() const { return loadsCompleted_; }

    // Objects created with no parent while a builder runs go under this hidden, inactive holder,
    // so that nothing wakes before the whole hierarchy and its fields are set.
    GameObject* buildParent() const;
    GameObject* stagingHolder();
    GameObject* prototypeHolder();
    void beginBuild();
    void endBuild();

    // Step of the frame: advances background loads and carries out a due scene switch.
    void processPending();

private:
    void switchTo(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<SceneId> active_;
    SceneId persistent_{"DontDestroyOnLoad"};
    SceneId prototypes_{"Prototypes"};
    GameObject* staging_ = nullptr;
    GameObject* prototypeHolder_ = nullptr;
    int buildDepth_ = 0;
    std::string pendingLoad_;
    std::shared_ptr<AsyncSceneLoad> pendingAsync_;
    int loadsCompleted_ = 0;
};

// Builds under the staging holder for its scope; on exit the built roots are placed in the scene.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace eng
