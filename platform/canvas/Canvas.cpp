/*
 * Keeps the list of enabled canvases and works out how a root canvas maps onto the screen. The
 * topmost canvas decides the scale in pixels per unit; rootRect() divides the screen by it, and
 * placeRoot() writes it into the object's transform. Enabling lists a canvas and installs the
 * collector; disabling or destroying takes it off the list.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>

#include "platform/canvas/CanvasCollector.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace eng {
namespace {

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

unsigned long long nextSequence = 0;

}  // namespace

Canvas::Canvas() : sequence_(nextSequence++) {}

Canvas::~Canvas() {
    auto& r = registry();
    // Removing a canvas that is no longer listed changes nothing, so this works whether or not
    // onDisable() ran before.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas().scaleFactor();
    if (const CanvasScaler* scaler = gameObject().getComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        const float factor = scaler->scaleFactorFor({Screen::width(), Screen::height()});
        // A factor of 0 or less falls back to the canvas's own, then to 1, so rootRect() can
        // divide by the result.
        if (factor > 0) return factor;
    }
    return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<Canvas>()) return false;
    }
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        // Climbs on past the first match, so with several nested canvases the topmost wins.
        if (const Canvas* c = t->gameObject().getComponent<Canvas>()) root = c;
    }
    return *root;
}

Rect Canvas::rootRect() const {
    const float factor = scaleFactor();
    const float width = static_cast<float>(Screen::width()) / factor;
    const float height = static_cast<float>(Screen::height()) / factor;
    // A 1920 x 1080 screen at factor 2 gives 960 x 540 units starting at (-480, -270).
    return {-width * 0.5f, -height * 0.5f, width, height};
}

void Canvas::placeRoot() const {
    Transform& t = transform();
    const float factor = scaleFactor();
    t.setPositionAndRotation({Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f}, glm::quat(1, 0, 0, 0));
    glm::vec3 parentScale{1.0f};
    if (const Transform* parent = t.parent()) parentScale = parent->lossyScale();
    for (int i = 0; i < 3; ++i) {
        if (parentScale[i] == 0.0f) parentScale[i] = 1.0f;  // a parent squashed flat: keep our own scale
    }
    // Dividing cancels the parent's scale: factor 2 under a parent scaled 4 needs a local 0.5.
    const glm::vec3 scale{factor / parentScale.x, factor / parentScale.y, 1.0f / parentScale.z};
    if (t.localScale() != scale) t.setLocalScale(scale);
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

void Canvas::onEnable() {
    // The list follows the order of enabling: a canvas switched off and on again moves to the end.
    registry().push_back(this);
    CanvasCollector::install();
}

void Canvas::onDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace eng
