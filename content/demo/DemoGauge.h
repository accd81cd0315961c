// content/demo/DemoGauge: swings an image's fill up and down, to show filled images in the demo.
// Owns nothing; borrows the image through a Ref and sets its fill every frame in update.
// Built only by the demo scene.
// How a fill is cut and drawn is the image's.
#pragma once

#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace content {

class DemoGauge : public eng::Component {
public:
    eng::Ref<eng::UIImage> fill;
    float secondsPerSwing = 3.0f;

protected:
    void update() override;
};

}  // namespace content
