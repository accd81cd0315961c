// platform/sdk/CrossPromoBanner: the publisher's cross-promotion, a small banner on the desktop.
// Owns whether it is showing; the window draws it when a canvas is there to draw on.
// Shown and hidden by the advertisement service's calls, from the main thread.
// Promotes nothing real: it is a placeholder the player can see come and go.
#pragma once

namespace eng {

class CrossPromoBanner {
public:
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool visible() const { return visible_; }

private:
    bool visible_ = false;
};

}  // namespace eng
