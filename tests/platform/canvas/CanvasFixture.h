// tests/platform/canvas/CanvasFixture: a headless engine with one root canvas at the reference
// screen (one canvas unit per pixel), an event system and scripted pointer input.
#pragma once

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/UiBatch.h"

namespace test {

class CanvasFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Screen::setSize(1080, 2340);
        auto source = std::make_unique<eng::ScriptedInput>();
        input = source.get();
        engine->input().setSource(std::move(source));
        eng::GameObject::create("EventSystem")->addComponent<eng::EventSystem>();
        canvasObject = eng::GameObject::create("Canvas");
        canvasObject->addComponent<eng::RectTransform>();
        canvas = canvasObject->addComponent<eng::Canvas>();
        canvasObject->addComponent<eng::CanvasScaler>();
    }

    // A rectangle under `parent` (the canvas when null): size, anchored position, anchors and pivot.
    eng::RectTransform* makeRect(const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0},
                                 eng::GameObject* parent = nullptr, glm::vec2 anchor = {0.5f, 0.5f},
                                 glm::vec2 pivot = {0.5f, 0.5f}) {
        eng::GameObject* object =
            eng::GameObject::create(name, &(parent ? parent : canvasObject)->transform());
        auto* rect = object->addComponent<eng::RectTransform>();
        rect->setAnchors(anchor, anchor);
        rect->setPivot(pivot);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(position);
        return rect;
    }

    // Press and release at the same point, a frame apart.
    void tap(glm::vec2 at) { drag(at, at); }
    void drag(glm::vec2 from, glm::vec2 to) {
        input->pointerDown(from.x, from.y);
        step();
        input->pointerMove(to.x, to.y);
        step();
        input->pointerUp(to.x, to.y);
        step();
    }

    const std::vector<eng::UiQuad>& collect() {
        eng::UiBatch::instance().collect();
        return eng::UiBatch::instance().quads();
    }

    eng::ScriptedInput* input = nullptr;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace test
