/*
 * Builds the object tree of the path: a node under the root holds a filled line, five numbered
 * boxes and a gift, and its UIPath component receives references to the pieces. The component is
 * added before them because they are stored in it as they are made and the gift's place is read
 * from it. UIManager gets the finished node last.
 */
#include "content/ui/ScreenTuning.h"
#include "content/ui/unlockpath/UnlockPathBuilder.h"

#include <string>

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "ui/UIManager.h"
#include "ui/unlockpath/UIPath.h"

namespace content::ui {
namespace {

namespace P = Palette;

// The longest block has five boxes before its gift; shorter blocks hide the last ones.
constexpr int kBoxes = 5;
constexpr float kFirstBoxX = -280.0f;
constexpr float kBoxStep = 110.0f;
constexpr float kRowY = -59.0f;  // the boxes' and the gift's height under the path's top edge
constexpr glm::vec2 kBoxSize{92.0f, 92.0f};
constexpr float kLineLeft = -300.0f;
constexpr glm::vec2 kLineSize{560.0f, 22.0f};

}  // namespace

void buildUnlockPath(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* path = node("Path", &root, {anchor::top, {0.0f, -200.0f}, {760.0f, 118.0f}});
    UIPath* strip = path->addComponent<UIPath>();
    strip->tuning = kPathRow;

    // Adding half the width to kLineLeft turns a left edge into a centre: -300 + 280 puts the
    // centre at -20.
    eng::UIImage* line = picture("Line", path, {anchor::top, {kLineLeft + kLineSize.x * 0.5f, kRowY}, kLineSize}, kit.barFill, P::white);
    line->type = eng::UIImage::Type::Filled;
    line->fillMethod = eng::UIImage::FillMethod::Horizontal;
    strip->imgLine = line;

    for (int i = 0; i < kBoxes; ++i) {
        // With the constants above the boxes sit at -280, -170, -60, 50 and 160.
        const float x = kFirstBoxX + kBoxStep * static_cast<float>(i);
        eng::UIImage* box = picture("Box" + std::to_string(i + 1), path, {anchor::top, {x, kRowY}, kBoxSize}, kit.panel);
        // Box and label are appended in the same pass, so one index serves both lists.
        strip->imgBox.emplace_back(box);
        eng::Text* number = label("Number", &box->gameObject(), {anchor::centre, {0.0f, 2.0f}, kBoxSize}, "1", 50);
        strip->txtLabel.emplace_back(number);
    }
    eng::UIImage* gift = picture("Gift", path, {anchor::top, {strip->giftPos[2], kRowY}, {124.0f, 124.0f}}, kit.gift);
    strip->rtGift = gift->gameObject().getComponent<eng::RectTransform>();
    ui.goPath = path;
}

}  // namespace content::ui
