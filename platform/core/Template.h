// platform/core/Template: a named builder of a hierarchy, with a prototype whose fields can be read.
// Owns the builder; the prototype is built once, on first use, and kept inactive outside every scene.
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
    explicit operator bool() const { return static_cast<bool>(builder_); }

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

    bool operator==(const Template& other) const { return builder_ == other.builder_; }

private:
    GameObject* build() const;

    std::string name_;
    std::shared_ptr<Builder> builder_;
    mutable Ref<GameObject> prototype_;
};

}  // namespace eng
