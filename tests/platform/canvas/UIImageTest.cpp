#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/UIImage.h"
#include "tests/platform/canvas/CanvasFixture.h"

namespace {

// A 100 x 50 picture in the middle of a 400 x 100 image: uv 0.25..0.5 across, 0.25..0.75 down.
struct Pictures {
    Pictures() {
        atlas.width = 400;
        atlas.height = 100;
        atlas.rgba.assign(400 * 100 * 4, 255);
        sprite = {&atlas, {100, 25}, {100, 50}, {10, 10, 10, 10}};
    }
    eng::Image atlas;
    eng::Sprite sprite;
};

class UIImageTest : public test::CanvasFixture {
protected:
    // A 400 x 100 image with its lower-left corner at (100, 200) on screen.
    eng::UIImage* makeImage() {
        eng::RectTransform* rt = makeRect("Bar", {400, 100}, {100, 200}, nullptr, {0, 0}, {0, 0});
        auto* image = rt->gameObject().addComponent<eng::UIImage>();
        image->sprite = pictures.sprite;
        return image;
    }

    Pictures pictures;
};

float triangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// As drawn: triangles (0, 1, 2) and (0, 2, 3).
float area(const eng::UiQuad& q) {
    return triangleArea(q.corners[0], q.corners[1], q.corners[2]) +
           triangleArea(q.corners[0], q.corners[2], q.corners[3]);
}

struct FillCase {
    const char* name;
    int origin;
    float amount;
    float left, right;  // screen x of the drawn part
    float uvLeft, uvRight;
};
const FillCase kFillCases[] = {
    {"full", 0, 1.0f, 100, 500, 0.25f, 0.5f},
    {"a quarter from the left", 0, 0.25f, 100, 200, 0.25f, 0.3125f},
    {"a quarter from the right", 1, 0.25f, 400, 500, 0.4375f, 0.5f},
    {"over the top clamps", 0, 1.5f, 100, 500, 0.25f, 0.5f},
};

TEST_F(UIImageTest, HorizontalFillCutsTheQuadAndItsPicture) {
    eng::UIImage* image = makeImage();
    image->sprite.border = {};
    image->type = eng::UIImage::Type::Filled;
    image->fillMethod = eng::UIImage::FillMethod::Horizontal;
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(c.name);
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const auto& quads = collect();
        ASSERT_EQ(quads.size(), 1u);
        const eng::UiQuad& q = quads[0];
        EXPECT_NEAR(q.corners[0].x, c.left, 1e-3f);
        EXPECT_NEAR(q.corners[1].x, c.right, 1e-3f);
        EXPECT_NEAR(q.corners[0].y, 200, 1e-3f);
        EXPECT_NEAR(q.corners[2].y, 300, 1e-3f);
        EXPECT_NEAR(q.uvMin.x, c.uvLeft, 1e-4f);
        EXPECT_NEAR(q.uvMax.x, c.uvRight, 1e-4f);
        EXPECT_NEAR(q.uvMin.y, 0.25f, 1e-4f);
        EXPECT_NEAR(q.uvMax.y, 0.75f, 1e-4f);
        EXPECT_EQ(q.image, &pictures.atlas);
    }
    image->fillAmount = 0;
    EXPECT_TRUE(collect().empty());
}

TEST_F(UIImageTest, VerticalFillRisesFromTheBottom) {
    eng::UIImage* image = makeImage();
    image->sprite.border = {};
    image->type = eng::UIImage::Type::Filled;
    image->fillMethod = eng::UIImage::FillMethod::Vertical;
    image->fillAmount = 0.5f;
    const auto& quads = collect();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].corners[2].y, 250, 1e-3f);
    EXPECT_NEAR(quads[0].uvMin.y, 0.5f, 1e-4f);  // the lower half of the picture
    EXPECT_NEAR(quads[0].uvMax.y, 0.75f, 1e-4f);
}

// Angles that end on a diagonal or an edge's middle cut exactly that share of the rectangle.
TEST_F(UIImageTest, RadialFillCoversItsShareWithoutWarpingThePicture) {
    eng::UIImage* image = makeImage();
    image->type = eng::UIImage::Type::Filled;
    image->fillMethod = eng::UIImage::FillMethod::Radial360;
    const eng::Rect rect{100, 200, 400, 100};
    const glm::vec2 uvMin = pictures.sprite.uvMin(), uvMax = pictures.sprite.uvMax();
    // Where a screen point of the rectangle is in the image.
    auto uvAt = [&](glm::vec2 p) {
        const glm::vec2 f = (p - rect.min()) / rect.size();
        return glm::vec2(uvMin.x + f.x * (uvMax.x - uvMin.x), uvMax.y - f.y * (uvMax.y - uvMin.y));
    };
    for (const bool clockwise : {true, false}) {
        for (const int origin : {0, 1, 2, 3}) {
            for (const float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f}) {
                SCOPED_TRACE(std::to_string(origin) + (clockwise ? " clockwise " : " anticlockwise ") +
                             std::to_string(amount));
                image->fillClockwise = clockwise;
                image->fillOrigin = origin;
                image->fillAmount = amount;
                float covered = 0;
                for (const eng::UiQuad& q : collect()) {
                    covered += area(q);
                    // The corners of the first triangle carry the uv of the spot they stand on.
                    EXPECT_NEAR(glm::distance(glm::vec2(q.uvMin.x, q.uvMax.y), uvAt(q.corners[0])), 0, 1e-4f);
                    EXPECT_NEAR(glm::distance(q.uvMax, uvAt(q.corners[1])), 0, 1e-4f);
                    EXPECT_NEAR(glm::distance(glm::vec2(q.uvMax.x, q.uvMin.y), uvAt(q.corners[2])), 0, 1e-4f);
                }
                EXPECT_NEAR(covered, amount * rect.width * rect.height, 1.0f);
            }
        }
    }
}

TEST_F(UIImageTest, RadialFillStartsAtItsOriginAndTurnsItsWay) {
    eng::UIImage* image = makeImage();
    image->type = eng::UIImage::Type::Filled;
    image->fillMethod = eng::UIImage::FillMethod::Radial360;
    image->fillAmount = 0.25f;  // one quadrant, from the bottom
    auto lowestLeft = [&] {
        glm::vec2 low{1e9f};
        for (const eng::UiQuad& q : collect()) {
            for (const glm::vec2& c : q.corners) low = glm::min(low, c);
        }
        return low;
    };
    image->fillClockwise = true;  // from six o'clock toward nine: the lower-left quarter
    EXPECT_NEAR(lowestLeft().x, 100, 1e-3f);
    image->fillClockwise = false;  // toward three: the lower-right quarter
    EXPECT_NEAR(lowestLeft().x, 300, 1e-3f);
}

TEST_F(UIImageTest, SlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    eng::UIImage* image = makeImage();
    image->type = eng::UIImage::Type::Sliced;
    const auto& quads = collect();
    ASSERT_EQ(quads.size(), 9u);
    // The lower-left corner: 10 pixels of picture on 10 units of screen.
    EXPECT_NEAR(quads[0].corners[0].x, 100, 1e-3f);
    EXPECT_NEAR(quads[0].corners[2].x, 110, 1e-3f);
    EXPECT_NEAR(quads[0].corners[2].y, 210, 1e-3f);
    EXPECT_NEAR(quads[0].uvMax.x - quads[0].uvMin.x, 10.0f / 400.0f, 1e-5f);
    // The middle stretches: 380 units across from 80 pixels of picture.
    EXPECT_NEAR(quads[4].corners[1].x - quads[4].corners[0].x, 380, 1e-3f);
    EXPECT_NEAR(quads[4].uvMax.x - quads[4].uvMin.x, 80.0f / 400.0f, 1e-5f);
}

TEST_F(UIImageTest, AFillOfABorderedSpriteKeepsItsRoundedEnd) {
    eng::UIImage* image = makeImage();
    image->type = eng::UIImage::Type::Filled;
    image->fillAmount = 0.5f;
    const auto& quads = collect();
    ASSERT_EQ(quads.size(), 9u);
    // The right-hand column is the sprite's right border, drawn at the cut: 10 units before x = 300.
    EXPECT_NEAR(quads[2].corners[0].x, 290, 1e-3f);
    EXPECT_NEAR(quads[2].corners[1].x, 300, 1e-3f);
    EXPECT_NEAR(quads[2].uvMax.x, 0.5f, 1e-5f);
}

TEST_F(UIImageTest, PreserveAspectCentresThePictureInItsRectangle) {
    eng::UIImage* image = makeImage();
    image->preserveAspect = true;  // a 2:1 picture in a 4:1 rectangle: 200 wide, centred
    const auto& quads = collect();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].corners[0].x, 200, 1e-3f);
    EXPECT_NEAR(quads[0].corners[1].x, 400, 1e-3f);
}

TEST_F(UIImageTest, PlainColourAndTint) {
    eng::UIImage* image = makeImage();
    image->sprite = {};
    image->color = {1, 0, 0, 0.5f};
    const auto& quads = collect();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].image, nullptr);
    EXPECT_EQ(quads[0].color, glm::vec4(1, 0, 0, 0.5f));
    image->color.a = 0;  // invisible: nothing to send to the renderer
    EXPECT_TRUE(collect().empty());
}

}  // namespace
