// platform/input/InputSource: where one frame's input comes from (a window, a script, a replay file).
// Owns nothing here; each source owns its queue, file or pump.
// Input polls its source exactly once per frame, at the start of the frame, and nothing else does.
// Does not keep pointer or key state: Input turns the events into what the game reads.
#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace eng {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events of `frame`, in the order they happened. The vector is reused from frame
    // to frame, so steady play allocates nothing here.
    virtual void poll(long long frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace eng
