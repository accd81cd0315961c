/*
 * Converts placement between local and world space and edits the parent and child links. The local
 * position, rotation and scale are what is stored; world values are composed from them up the
 * parent chain, and the world setters convert back through the parent before storing. A link is
 * held at both ends, in the child's parent_ and the parent's children_, so code that changes one
 * must change the other.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"

namespace eng {

glm::vec3 Transform::localEulerAngles() const { return Rotation::toEuler(localRotation_); }

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = Rotation::fromEuler(degrees);
    markMoved();
}

void Transform::markMoved() {
    if (stale_ == kStaleAll) return;
    stale_ = kStaleAll;
    for (Transform* child : children_) child->markMoved();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (stale_ & kStaleMatrix) {
        // The product applies scale first, then rotation, then translation: with scale 2, no
        // rotation and position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        stale_ &= ~kStaleMatrix;
    }
    return worldMatrix_;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (stale_ & kStaleRotation) {
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        stale_ &= ~kStaleRotation;
    }
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (stale_ & kStaleScale) {
        worldScale_ = parent_->lossyScale() * localScale_;
        stale_ &= ~kStaleScale;
    }
    return worldScale_;
}

glm::vec3 Transform::eulerAngles() const { return Rotation::toEuler(rotation()); }

void Transform::setPosition(const glm::vec3& p) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world point (14, 0, 0) is stored
    // as (2, 0, 0). The parent's matrix must be invertible, so a zero scale above this transform
    // breaks the conversion.
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    markMoved();
}

void Transform::setRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    markMoved();
}

void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(Rotation::fromEuler(degrees)); }

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    // Only rotation is undone, so position and scale have no effect and the vector keeps its
    // length.
    return glm::inverse(rotation()) * world;
}

void Transform::translate(const glm::vec3& delta, Space space) {
    // A Self delta is turned by the world rotation but not scaled: (0, 0, 1) moves one world unit
    // forward whatever the scale.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = Rotation::fromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the World branch
        // multiplies on the left to turn about the world's.
        localRotation_ = glm::normalize(localRotation_ * r);
        markMoved();
    } else {
        setRotation(r * rotation());
    }
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // The length is squared, so a target nearer than about 1e-6 units gives no usable direction
    // and the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    setRotation(Rotation::lookRotation(dir, worldUp));
}

void Transform::unlinkFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    markMoved();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform cannot become its own descendant.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;
    }
    // Read before the links change, because these getters go through the current parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    unlinkFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markMoved();

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // The size is divided by the parent's magnitude and the sign put back: world 3 under
        // parent -2 gives -1.5. The floor avoids division by zero; a parent scale of 0 has sign 0,
        // so the local scale becomes 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-9f)) * glm::sign(parentScale);
        markMoved();
    }
    // The owner is told last, once the link and the local placement are both set.
    owner_.onParentChanged();
}

void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->setParent(nullptr);
}

int Transform::siblingIndex() const {
    // Roots have no sibling list here, so they all report 0.
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

Transform* Transform::find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash the whole path is the head. For "Body/Arm" the head is "Body" and the rest
    // is searched below it.
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search goes on to the next child of the same name, so a first "Body" without an
        // "Arm" does not hide a second one that has it.
        if (Transform* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace eng
