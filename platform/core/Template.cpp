#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), shared_(std::make_shared<Shared>(std::move(builder))) {}

Template::Shared::~Shared() {
    // A prototype of an engine that has gone died with it; one of the running engine goes with its Template.
    if (prototype && Engine::running()) destroy(prototype.get());
}

GameObject* Template::build() const {
    if (!*this) return nullptr;
    GameObject* root = shared_->builder();
    if (!root) Log::error("templates: the builder of " + name_ + " made nothing");
    return root;
}

GameObject* Template::prototype() const {
    if (!*this) return nullptr;
    if (shared_->prototype) return shared_->prototype.get();
    SceneManager& scenes = Engine::current().scenes();
    scenes.beginBuild();
    GameObject* root = build();
    if (root) root->transform().setParent(&scenes.prototypeHolder()->transform(), false);
    scenes.endBuild();
    shared_->prototype = root;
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
