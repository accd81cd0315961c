/*
 * Finds what lies under a screen point by walking the collector's draw list from last drawn to
 * first, and builds press and release handling on that one search. update() holds the pressed
 * button from pointer down to pointer up, and clicks only when a second search at the release
 * point finds the same button. pressBeganOverUI is written by both update() and isPointerOverUI()
 * on the frame of the press, so the answer does not depend on which runs first.
 */
#include "platform/canvas/EventSystem.h"

#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasCollector.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace eng {
namespace {

// Whether the press in progress began over the UI, decided on the frame it went down.
bool pressBeganOverUI = false;

// The graphics were laid out just now by the walk that listed them: their matrices are current.
bool covers(const Graphic& graphic, glm::vec2 screenPoint) {
    // The point is taken into the graphic's own units before the test, so rotated and scaled
    // graphics need no special case. Without a RectTransform there is no area to hit.
    const RectTransform* rt = graphic.gameObject().getComponent<RectTransform>();
    if (!rt) return false;
    glm::vec2 local;
    return RectTransformUtility::screenPointToLocalPointInPlane(graphic.transform().localToWorldMatrix(), screenPoint,
                                                                local) &&
           rt->rect().contains(local);
}

std::vector<Graphic*>& graphicsScratch() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

}  // namespace

struct EventSystem::Hit {
    Button* button = nullptr;
    bool overUI = false;
};

EventSystem::Hit EventSystem::hitAt(glm::vec2 screenPoint) {
    std::vector<Graphic*>& graphics = graphicsScratch();
    CanvasCollector::graphicsInDrawOrder(graphics);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic* graphic = *it;
        if (!graphic->raycastTarget) continue;
        if (!covers(*graphic, screenPoint)) continue;
        Button* button = graphic->gameObject().getComponentInParent<Button>();
        if (button && button->isActiveAndEnabled()) {
            if (button->interactable) return {button, true};
            continue;  // a switched-off button lets the tap through
        }
        // Also reached when the button found is inactive or disabled: its graphic then blocks what
        // lies below, unlike a button that is merely not interactable.
        return {nullptr, true};
    }
    return {};
}

Button* EventSystem::buttonAt(glm::vec2 screenPoint) { return hitAt(screenPoint).button; }

bool EventSystem::isPointOverUI(glm::vec2 screenPoint) { return hitAt(screenPoint).overUI; }

bool EventSystem::isPointerOverUI() {
    if (!Engine::running()) return false;
    const Input& input = Engine::current().input();
    if (input.pointerDown()) {
        pressBeganOverUI = isPointOverUI(input.pointerPosition());
        return pressBeganOverUI;
    }
    // The release frame still reports where the press began, so code acting on the release gets
    // the same answer as during the drag.
    if (input.pointerHeld() || input.pointerUp()) return pressBeganOverUI;
    return isPointOverUI(input.pointerPosition());
}

void EventSystem::awake() {
    if (current_ && current_.get() != this) {
        destroy(this);
        return;
    }
    current_ = this;
}

void EventSystem::update() {
    if (current_.get() != this) return;
    const Input& input = Engine::current().input();
    const glm::vec2 point = input.pointerPosition();
    if (input.pointerDown()) {
        const Hit hit = hitAt(point);
        pressBeganOverUI = hit.overUI;
        if (Button* earlier = pressed_.get()) earlier->setPressed(false);
        pressed_ = hit.button;
        if (hit.button) hit.button->setPressed(true);
    }
    if (input.pointerUp()) {
        Button* button = pressed_.get();
        // Cleared before the click runs, so the button's handler finds no press in progress.
        pressed_.reset();
        if (!button) return;
        button->setPressed(false);
        if (button->interactable && button->isActiveAndEnabled() && hitAt(point).button == button) {
            button->onClick.invoke();
        }
    }
}

// A press cut short here is forgotten, so the button does not stay drawn as pressed and a later
// release clicks nothing.
void EventSystem::onDisable() {
    if (Button* button = pressed_.get()) button->setPressed(false);
    pressed_.reset();
}

}  // namespace eng
