// ui/path/UIPath: the start screen's unlock path; for now a badge with the number of the level to play.
// Owns the level number it shows; the progress is LoadManager's levelCount.
// Shows it before its first frame and again whenever the progress has moved on.
// TODO(issue 10): the strip of level boxes that ends in the gift.
#pragma once

#include <cstdint>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIPath : public eng::Component {
public:
    eng::Ref<eng::Text> lblLevel;
    std::int32_t level = -1;  // the level shown (levelCount + 1); -1 before the first display

    void SetPath();

protected:
    void start() override;
    void update() override;
};
