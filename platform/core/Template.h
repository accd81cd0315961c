// platform/core/Template: a named builder of a hierarchy, with a prototype whose fields can be read.
// Owns the builder and the prototype, shared by every copy of the Template: the prototype is built once,
// on first use, kept inactive outside every scene, and destroyed when the last copy of the Template goes.
// A copy runs the builder afresh and wakes the copy only once it is complete and placed.
// What the hierarchy holds is the builder's (content/); the kind of a copy is its components' classes.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace eng {

class Template {
public:
    using Builder = std::function<GameObject*()>;

    Template() = default;
    Template(std::string name, Builder builder);

    const std::string& name() const { return name_; }
    explicit operator bool() const { return shared_ && shared_->builder; }

    GameObject* prototype() const;
    template <class T>
    T* prototypeComponent() const {
        GameObject* p = prototype();
        return p ? p->getComponentInChildren<T>(true) : nullptr;
    }

    // A copy at the builder's own local placement under `parent` (or as a root).
    GameObject* instantiate(Transform* parent = nullptr) const;
    // A copy placed at a world position and rotation.
    GameObject* instantiate(const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr) const;

    bool operator==(const Template& other) const { return shared_ == other.shared_; }

private:
    // What every copy of one Template shares: a Template is copied into each field that names it, and
    // a prototype per copy would pile up one more hierarchy at every scene load.
    struct Shared {
        explicit Shared(Builder b) : builder(std::move(b)) {}
        ~Shared();
        Builder builder;
        Ref<GameObject> prototype;
    };

    GameObject* build() const;

    std::string name_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace eng
