/*
 * Keeps the screen numbers in one shared state, from which the getters work out the view afresh at
 * each call.
 */
#include "platform/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng::Screen {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 2340;
    float dpi = 420.0f;
    int renderWidth = 0;
    int renderHeight = 0;
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
}  // namespace

int width() {
    // A 1920 by 1080 screen gives 607.5, floored to a view 607 wide; at 1080 by 2340 the limit is
    // 1316, so the full 1080 is used.
    const int widest = static_cast<int>(std::floor(static_cast<float>(state().height) * kWidestViewAspect));
    return std::max(1, std::min(state().width, widest));
}
int height() { return state().height; }
float dpi() { return state().dpi; }
void setSize(int w, int h) {
    state().width = w;
    state().height = h;
}
void setDpi(float d) { state().dpi = d; }
int displayWidth() { return state().width; }
int displayHeight() { return state().height; }
// Zero or less means unset, and each dimension falls back to the view separately.
int renderWidth() { return state().renderWidth > 0 ? state().renderWidth : width(); }
int renderHeight() { return state().renderHeight > 0 ? state().renderHeight : height(); }
void setResolution(int w, int h) {
    state().renderWidth = w;
    state().renderHeight = h;
}

}  // namespace eng::Screen
