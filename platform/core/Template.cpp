#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::make_shared<Builder>(std::move(builder))) {}

GameObject* Template::build() const {
    if (!builder_) return nullptr;
    GameObject* root = (*builder_)();
    if (!root) Log::error("templates: the builder of " + name_ + " made nothing");
    return root;
}

GameObject* Template::prototype() const {
    if (prototype_) return prototype_.get();
    SceneManager& scenes = Engine::current().scenes();
    scenes.beginBuild();
    GameObject* root = build();
    if (root) root->transform().setParent(&scenes.prototypeHolder()->transform(), false);
    scenes.endBuild();
    prototype_ = root;
    return root;
}

GameObject* Template::instantiate(Transform* parent) const {
    SceneManager& scenes = Engine::current().scenes();
    const bool nested = scenes.buildParent() != nullptr;
    scenes.beginBuild();
    GameObject* root = build();
    // Inside another builder a root copy stays staged and wakes with the rest of that build.
    if (root && (parent || !nested)) root->transform().setParent(parent, false);
    scenes.endBuild();
    return root;
}

GameObject* Template::instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const {
    SceneManager& scenes = Engine::current().scenes();
    const bool nested = scenes.buildParent() != nullptr;
    scenes.beginBuild();
    GameObject* root = build();
    if (root) {
        // Placed while still asleep under the holder, so its awake already sees where it stands.
        root->transform().setPositionAndRotation(position, rotation);
        if (parent || !nested) root->transform().setParent(parent, true);
    }
    scenes.endBuild();
    return root;
}

}  // namespace eng
