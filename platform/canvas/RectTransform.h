// platform/canvas/RectTransform: where a piece of the UI sits inside its parent's rectangle.
// Owns the layout numbers (anchors, pivot, anchored position, size delta) and keeps its object's
// Transform local position in step with them, so tweens of the Transform and of the layout agree.
// Laid out on demand: each query and each collected frame; a root canvas places its own rectangle.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    // Anchors are fractions of the parent's rectangle; equal anchors pin a point, apart they stretch.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    // The point of this rectangle (as fractions of it) that anchoredPosition places and that it
    // rotates and scales about.
    glm::vec2 pivot() const { return pivot_; }
    // The pivot's offset from the anchors' reference point, in the parent's canvas units.
    glm::vec2 anchoredPosition() const;
    // Size beyond the distance between the anchors: the plain size when the anchors meet.
    glm::vec2 sizeDelta() const { return sizeDelta_; }

    void setAnchorMin(glm::vec2 anchor);
    void setAnchorMax(glm::vec2 anchor);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 pivot);
    void setAnchoredPosition(glm::vec2 position);
    void setSizeDelta(glm::vec2 size);
    // Stretches over the whole parent, edge to edge.
    void fillParent();

    // This rectangle in its own canvas units, relative to its pivot (so x = -pivot.x * width).
    Rect rect() const;
    // The corners in world space, BL, BR, TR, TL. Canvases lie in the plane z = 0 with one world unit
    // per virtual-screen pixel, so x and y are screen pixels.
    void worldCorners(glm::vec3 corners[4]) const;
    // The screen pixels the corners span.
    Rect screenRect() const;
    // Own canvas units to world space, after bringing the layout of every parent up to date.
    glm::mat4 localToWorld() const;

    // Layout inside a known parent rectangle, for the collector's walk down the tree (parents first).
    Rect rectIn(const Rect& parentRect) const;
    void placeIn(const Rect& parentRect) const;
    // The rectangle this one is laid out in: the parent's, or the screen for a root canvas.
    Rect parentRect() const;

private:
    glm::vec2 anchorReference(const Rect& parentRect) const;
    // Brings the layout up to date with the parents, then with the Transform (which may have moved);
    // returns this rectangle.
    Rect syncFromRoot() const;
    void sync(const Rect& parentRect) const;
    void place(const Rect& parentRect);
    const Canvas* drivingCanvas() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    // Layout kept from the last sync: the position it wrote tells a move of the Transform apart.
    mutable glm::vec2 anchored_{0.0f, 0.0f};
    mutable glm::vec2 written_{0.0f, 0.0f};
    mutable bool placed_ = false;
};

}  // namespace eng
