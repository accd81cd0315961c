#include <gtest/gtest.h>

#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/UIImage.h"
#include "tests/platform/canvas/CanvasFixture.h"

namespace {

class ButtonTest : public test::CanvasFixture {
protected:
    // A 200 x 100 button centred at (540 + x, 1170 + y) on screen, counting its clicks.
    eng::Button* makeButton(const std::string& name, glm::vec2 position, int& clicks) {
        eng::RectTransform* rt = makeRect(name, {200, 100}, position);
        rt->gameObject().addComponent<eng::UIImage>();
        auto* button = rt->gameObject().addComponent<eng::Button>();
        button->onClick.addListener([&clicks] { ++clicks; });
        return button;
    }

    const glm::vec2 center{540, 1170};
};

struct TapCase {
    const char* name;
    glm::vec2 offset;  // from the button's centre
    int clicks;
};
const TapCase kTapCases[] = {
    {"centre", {0, 0}, 1},
    {"inside a corner", {99, -49}, 1},
    {"just right of it", {101, 0}, 0},
    {"just above it", {0, 51}, 0},
    {"far away on the sea", {0, 800}, 0},
};

TEST_F(ButtonTest, ATapInsideClicksAndATapOutsideDoesNot) {
    int clicks = 0;
    makeButton("Play", {0, 0}, clicks);
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        tap(center + c.offset);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, TheTopmostOfTwoOverlappingButtonsTakesTheTap) {
    int below = 0, above = 0;
    makeButton("Below", {0, 0}, below);
    makeButton("Above", {50, 0}, above);  // later sibling: drawn over the first
    tap(center + glm::vec2(60, 0));       // where they overlap
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    tap(center + glm::vec2(-90, 0));  // only the lower one is here
    EXPECT_EQ(below, 1);

    // A higher sorting order puts a whole canvas on top, whatever the hierarchy says.
    canvas->sortingOrder = 5;
    eng::GameObject* second = eng::GameObject::create("Popup");
    second->addComponent<eng::RectTransform>();
    second->addComponent<eng::Canvas>();
    int popup = 0;
    eng::GameObject* keep = canvasObject;
    canvasObject = second;
    makeButton("PopupButton", {60, 0}, popup);
    canvasObject = keep;
    tap(center + glm::vec2(60, 0));
    EXPECT_EQ(above, 2);
    EXPECT_EQ(popup, 0);
}

TEST_F(ButtonTest, ANonInteractableButtonNeverClicksAndLetsTheTapThrough) {
    int below = 0, above = 0;
    makeButton("Below", {0, 0}, below);
    eng::Button* start = makeButton("Start", {0, 0}, above);
    start->interactable = false;
    tap(center);
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1);
    start->interactable = true;
    tap(center);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, ATapNeedsPressAndReleaseOnTheSameButton) {
    int clicks = 0;
    makeButton("Play", {0, 0}, clicks);
    drag(center + glm::vec2(0, 600), center);  // a drag of the aim that ends on the button
    EXPECT_EQ(clicks, 0);
    drag(center, center + glm::vec2(0, 600));  // pressed on it, released on the sea
    EXPECT_EQ(clicks, 0);
    drag(center, center + glm::vec2(30, 20));  // wobbles but stays on it
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsAndPanelsOverThemStopClicks) {
    int clicks = 0;
    eng::Button* button = makeButton("Play", {0, 0}, clicks);
    button->gameObject().setActive(false);
    tap(center);
    button->gameObject().setActive(true);
    canvas->setEnabled(false);
    tap(center);
    canvas->setEnabled(true);
    EXPECT_EQ(clicks, 0);

    // A screen's backdrop drawn over the button takes the tap; a decoration that ignores taps does not.
    eng::RectTransform* backdrop = makeRect("Backdrop", {1080, 2340});
    auto* image = backdrop->gameObject().addComponent<eng::UIImage>();
    tap(center);
    EXPECT_EQ(clicks, 0);
    image->raycastTarget = false;
    tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PointerOverUIReportsWhereThePressBegan) {
    int clicks = 0;
    eng::Button* button = makeButton("Play", {0, 0}, clicks);
    input->pointerMove(center.x, center.y);
    step();
    EXPECT_TRUE(eng::EventSystem::isPointerOverUI());

    input->pointerDown(center.x, center.y);
    step();
    EXPECT_TRUE(eng::EventSystem::isPointerOverUI());
    // The button goes away mid-drag: the drag still began on it, so aiming keeps ignoring it.
    button->gameObject().setActive(false);
    input->pointerMove(center.x, center.y + 600);
    step();
    EXPECT_TRUE(eng::EventSystem::isPointerOverUI());
    input->pointerUp(center.x, center.y + 600);
    step();

    input->pointerDown(center.x, center.y + 600);
    step();
    EXPECT_FALSE(eng::EventSystem::isPointerOverUI());
    button->gameObject().setActive(true);
    input->pointerMove(center.x, center.y);
    step();
    EXPECT_FALSE(eng::EventSystem::isPointerOverUI());
    input->pointerUp(center.x, center.y);
    step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ItsGraphicShowsPressedAndDisabledStates) {
    int clicks = 0;
    eng::Button* button = makeButton("Play", {0, 0}, clicks);
    auto* image = button->gameObject().getComponent<eng::UIImage>();
    input->pointerDown(center.x, center.y);
    step();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->tintedColor(), button->colors.pressed);
    input->pointerUp(center.x, center.y);
    step();
    EXPECT_EQ(image->tintedColor(), button->colors.normal);
    button->interactable = false;
    step();
    EXPECT_EQ(image->tintedColor(), button->colors.disabled);
}

}  // namespace
