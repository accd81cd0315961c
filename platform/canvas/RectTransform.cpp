/*
 * Computes rectangles from anchors, pivot and size delta, and keeps each Transform's local
 * position in agreement with them. Setters end in place(), which pushes the layout to the
 * Transform; anchoredPosition() and the layout walks use sync(), which first adopts a position
 * written by someone else. World-space queries start with syncFromRoot(), because a matrix is
 * right only once the ancestors are placed.
 */
#include "platform/canvas/RectTransform.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/core/GameObject.h"

namespace eng {
namespace {

const Canvas* rootCanvasOn(const GameObject& object) {
    const Canvas* canvas = object.getComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

// Parents first: a rectangle's world placement depends on every layout above it. Returns the
// rectangle the object's children are laid out in, so each level is worked out once on the way down.
Rect syncDown(const Transform& t) {
    Rect parentRect{};
    if (const Transform* parent = t.parent()) parentRect = syncDown(*parent);
    const GameObject& object = t.gameObject();
    if (const RectTransform* rt = object.getComponent<RectTransform>()) {
        rt->placeIn(parentRect);
        return rt->rectIn(parentRect);
    }
    if (const Canvas* canvas = rootCanvasOn(object)) {
        canvas->placeRoot();
        return canvas->rootRect();
    }
    // An object with neither gives its children a zero rectangle, so their anchors collapse to its
    // origin and sizeDelta alone sets their size.
    return {};
}

}  // namespace

const Canvas* RectTransform::drivingCanvas() const { return rootCanvasOn(gameObject()); }

glm::vec2 RectTransform::anchoredPosition() const {
    sync(parentRect());
    return anchored_;
}

void RectTransform::setAnchorMin(glm::vec2 anchor) { setAnchors(anchor, anchorMax_); }

void RectTransform::setAnchorMax(glm::vec2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    const Rect parent = parentRect();
    if (placed_) sync(parent);  // keep a move of the Transform made since the last layout
    anchorMin_ = min;
    anchorMax_ = max;
    place(parent);
}

// anchored_ is kept, so the rectangle shifts around the pivot. With equal anchors and width 100,
// going from pivot x 0.5 to 0 moves it 50 units right.
void RectTransform::setPivot(glm::vec2 pivot) {
    const Rect parent = parentRect();
    if (placed_) sync(parent);
    pivot_ = pivot;
    place(parent);
}

// No sync first: the new position replaces whatever the Transform was moved to.
void RectTransform::setAnchoredPosition(glm::vec2 position) {
    anchored_ = position;
    place(parentRect());
}

void RectTransform::setSizeDelta(glm::vec2 size) {
    const Rect parent = parentRect();
    if (placed_) sync(parent);
    sizeDelta_ = size;
    place(parent);
}

void RectTransform::fillParent() {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});
    setAnchoredPosition({0, 0});
}

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return {};
    const GameObject& object = parent->gameObject();
    if (const RectTransform* rt = object.getComponent<RectTransform>()) return rt->rect();
    if (const Canvas* canvas = rootCanvasOn(object)) return canvas->rootRect();
    return {};
}

Rect RectTransform::rect() const { return rectIn(parentRect()); }

Rect RectTransform::rectIn(const Rect& parentRect) const {
    if (const Canvas* canvas = drivingCanvas()) return canvas->rootRect();
    // For a parent 1000 wide, anchors 0.1 and 0.9 and sizeDelta -20, the width is 800 - 20 = 780,
    // and pivot 0.5 puts x at -390.
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parentRect.size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::anchorReference(const Rect& parentRect) const {
    const glm::vec2 low = parentRect.min() + anchorMin_ * parentRect.size();
    const glm::vec2 high = parentRect.min() + anchorMax_ * parentRect.size();
    // When the anchors are apart, the pivot picks the point between them: a parent from -500 to
    // 500 with anchors 0.25 and 0.75 gives -250 for pivot 0 and 0 for pivot 0.5.
    return low + (high - low) * pivot_;
}

void RectTransform::placeIn(const Rect& parentRect) const { sync(parentRect); }

// Say the reference is 100 and anchored_ 30, so 130 was written. If a tween moves the Transform to
// 150, anchored_ becomes 50. If instead the parent's resize moves the reference to 200, the
// Transform still holds 130, anchored_ stays 30 and 230 is written.
void RectTransform::sync(const Rect& parentRect) const {
    if (const Canvas* canvas = drivingCanvas()) {
        canvas->placeRoot();
        return;
    }
    Transform& t = transform();
    const glm::vec3 local = t.localPosition();
    const glm::vec2 reference = anchorReference(parentRect);
    // Something else moved the Transform (a tween, a copy placed at a point): that is the new layout.
    // Before any layout was written, the Transform's own placement is taken as it stands.
    if (!placed_ || glm::vec2(local) != written_) anchored_ = glm::vec2(local) - reference;
    const glm::vec2 wanted = reference + anchored_;
    if (glm::vec2(local) != wanted) t.setLocalPosition({wanted, local.z});
    written_ = wanted;
    placed_ = true;
}

// Unlike sync(), this ignores the Transform's current x and y, so a setter that must keep an
// outside move calls sync() first.
void RectTransform::place(const Rect& parentRect) {
    if (drivingCanvas()) return;
    Transform& t = transform();
    const glm::vec2 wanted = anchorReference(parentRect) + anchored_;
    t.setLocalPosition({wanted, t.localPosition().z});
    written_ = wanted;
    placed_ = true;
}

Rect RectTransform::syncFromRoot() const { return syncDown(transform()); }

glm::mat4 RectTransform::localToWorld() const {
    syncFromRoot();
    return transform().localToWorldMatrix();
}

void RectTransform::worldCorners(glm::vec3 corners[4]) const {
    // The walk must come before the matrix is read, as it may move this Transform or its
    // ancestors.
    const Rect r = syncFromRoot();
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    const glm::vec2 local[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
}

Rect RectTransform::screenRect() const {
    glm::vec3 corners[4];
    worldCorners(corners);
    glm::vec2 low{corners[0]}, high{corners[0]};
    // Taking extremes over all four corners covers rotation and mirroring: a 100 by 100 square
    // turned 45 degrees spans about 141 by 141.
    for (const glm::vec3& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace eng
