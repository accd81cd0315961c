// ui/unlockpath/UIPath: the start screen's unlock path: the numbered boxes of the current block of
// levels, ending in a gift, with the level to play lit.
// Owns the block length (remote "unlockLevel", 3 to 6) and the level it shows; the progress is
// LoadManager's levelCount. Shown and hidden with the start screen.
// Laid out before its first frame, and shown again whenever the progress has moved on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class RectTransform;
class Text;
class UIImage;
}  // namespace eng

// The unlock path's length and looks; one row from content.
struct UIPathTuning {
    std::int32_t defaultUnlockLevel = 0;  // levels to the gift, unless the remote settings say otherwise,
    std::int32_t shortest = 0;            // kept within these
    std::int32_t longest = 0;
    float lineStep = 0.0f;                // the line's fill per level beyond the shortest
    float giftHeight = 0.0f;              // the gift's height on the strip, canvas units
    float giftLevelScale = 0.0f;          // the gift's size on the level that wins it
};

class UIPath : public eng::Component {
public:
    UIPathTuning tuning;
    std::vector<eng::Ref<eng::UIImage>> imgBox;  // the level boxes, left to right
    eng::Ref<eng::UIImage> imgLine;              // its fill is the path's length
    std::vector<eng::Ref<eng::Text>> txtLabel;   // one number per box
    eng::Ref<eng::RectTransform> rtGift;
    std::array<float, 4> giftPos{-50.0f, 60.0f, 170.0f, 280.0f};  // the gift's x for blocks of 3 to 6
    std::int32_t unlockLevel = 5;
    std::int32_t level = -1;  // the level shown as current (levelCount + 1); -1 before the first display
    // Box tints: a level still ahead, a level passed, the current level.
    std::array<glm::vec4, 3> clrBox{glm::vec4(1.0f), glm::vec4(0.0f, 148.0f / 255.0f, 250.0f / 255.0f, 1.0f),
                                    glm::vec4(1.0f, 227.0f / 255.0f, 0.0f, 1.0f)};

    void SetPath();

protected:
    void awake() override;   // nothing shown yet
    void start() override;   // the block length read, the boxes, line and gift laid out
    void update() override;  // the path again once the progress has moved on
};
