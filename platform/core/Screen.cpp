#include "platform/core/Screen.h"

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

int width() { return state().width; }
int height() { return state().height; }
float dpi() { return state().dpi; }
void setSize(int w, int h) {
    state().width = w;
    state().height = h;
}
void setDpi(float d) { state().dpi = d; }
int renderWidth() { return state().renderWidth > 0 ? state().renderWidth : state().width; }
int renderHeight() { return state().renderHeight > 0 ? state().renderHeight : state().height; }
void setResolution(int w, int h) {
    state().renderWidth = w;
    state().renderHeight = h;
}

}  // namespace eng::Screen
