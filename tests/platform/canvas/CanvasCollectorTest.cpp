/*
 * Checks which quads the canvases hand to the UI batch, in what order and at which corners. Images
 * carry a number in their red channel, and collecting the batch and reading that channel back
 * gives the draw order as a list of numbers. Position plays no part in the order tests, so the
 * images may lie on top of one another.
 */
#include <gtest/gtest.h>

#include "platform/canvas/UIImage.h"
#include "platform/core/Rotation.h"
#include "tests/platform/canvas/CanvasFixture.h"

namespace {

class CanvasCollectorTest : public test::CanvasFixture {
protected:
    // A plain image whose red channel names it in the batch.
    eng::UIImage* makeImage(float tag, eng::GameObject* parent = nullptr) {
        // Without a parent the image goes under the fixture's root canvas.
        eng::RectTransform* rt = makeRect("Image", {10, 10}, {0, 0}, parent);
        auto* image = rt->gameObject().addComponent<eng::UIImage>();
        image->color = {tag, 0, 0, 1};
        return image;
    }

    // Collects afresh on every call, so it shows the scene as it stands now. The tags come back
    // unchanged, which is why the tests can compare floats exactly.
    std::vector<float> order() {
        std::vector<float> tags;
        for (const eng::UiQuad& q : collect()) tags.push_back(q.color.r);
        return tags;
    }

    eng::Canvas* makeCanvas(int sortingOrder, eng::GameObject* parent = nullptr) {
        // A null parent makes a root canvas; otherwise the canvas is nested in the given object.
        eng::GameObject* object = eng::GameObject::create("Canvas", parent ? &parent->transform() : nullptr);
        object->addComponent<eng::RectTransform>();
        auto* c = object->addComponent<eng::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
};

TEST_F(CanvasCollectorTest, ParentsDrawBeforeChildrenAndSiblingsInOrder) {
    eng::UIImage* panel = makeImage(0.1f);
    makeImage(0.2f, &panel->gameObject());
    makeImage(0.3f, &panel->gameObject());
    makeImage(0.4f);
    EXPECT_EQ(order(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(CanvasCollectorTest, CanvasesDrawBySortingOrderThenHierarchy) {
    makeImage(0.1f);
    eng::Canvas* top = makeCanvas(99);
    makeImage(0.5f, &top->gameObject());
    eng::Canvas* nested = makeCanvas(0, canvasObject);  // inside the first canvas, drawn after it
    makeImage(0.2f, &nested->gameObject());
    // Created last but expected first, since -1 sorts below the other canvases.
    eng::Canvas* under = makeCanvas(-1);
    makeImage(0.0f, &under->gameObject());
    EXPECT_EQ(order(), (std::vector<float>{0.0f, 0.1f, 0.2f, 0.5f}));
}

TEST_F(CanvasCollectorTest, HiddenThingsDrawNothing) {
    eng::UIImage* image = makeImage(0.1f);
    eng::UIImage* child = makeImage(0.2f, &image->gameObject());
    image->setEnabled(false);  // a disabled image hides itself, not its children
    EXPECT_EQ(order(), (std::vector<float>{0.2f}));
    image->setEnabled(true);
    // Unlike disabling the image, deactivating its object takes the child away too, so the list is
    // empty.
    image->gameObject().setActive(false);
    EXPECT_TRUE(order().empty());
    image->gameObject().setActive(true);
    canvas->setEnabled(false);
    EXPECT_TRUE(order().empty());
    canvas->setEnabled(true);
    // The test lets a frame pass after destroying the child before it expects the quad to be gone.
    eng::destroy(&child->gameObject());
    step();
    EXPECT_EQ(order(), (std::vector<float>{0.1f}));
}

TEST_F(CanvasCollectorTest, QuadsFollowTheTransformsRotationAndScale) {
    eng::UIImage* image = makeImage(0.1f);
    image->transform().setLocalRotation(eng::Rotation::angleAxis(90, {0, 0, 1}));
    image->transform().setLocalScale({2, 2, 1});
    const auto& quads = collect();
    ASSERT_EQ(quads.size(), 1u);
    // The bottom-left corner, turned a quarter anticlockwise about the centre, lands bottom-right.
    EXPECT_NEAR(quads[0].corners[0].x, 550, 1e-3f);
    // The corner starts 5 left and 5 below the centre (540, 1170). Doubling makes that (-10, -10),
    // and the quarter turn makes it (10, -10), hence (550, 1160).
    EXPECT_NEAR(quads[0].corners[0].y, 1160, 1e-3f);
}

}  // namespace
