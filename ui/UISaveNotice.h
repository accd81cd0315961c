// ui/UISaveNotice: the small notice that tells the player their progress is not reaching the disk.
// Owns only its panel; whether the last save failed is LoadManager's to say.
// Looks every frame and shows or hides the panel when that changes; a later save that gets through
// takes it away again.
// Why the disk refused is in the log, not on the screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class GameObject;
}

class UISaveNotice : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;

protected:
    void update() override;
};
