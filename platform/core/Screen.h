// platform/core/Screen: the virtual screen the game is shown on, the portrait view inside it that the
// game is laid out on, and the view's rendering size.
// Owns the numbers only: the app sets the screen from --screen and --dpi, the game sets the
// rendering resolution at start-up; the window shows the view scaled to fit.
// A phone-shaped screen is the view itself. A screen wider than the widest phone (a landscape or
// square one) keeps the game in a view of that widest shape, its full height, centred, with bars
// either side: the game never sees a landscape screen.
// width(), height() and every pixel the game, the canvas and the pointer use are the view's, origin
// its bottom-left, in the window and headless alike.
#pragma once

namespace eng::Screen {

// The widest view, width over height: a 16:9 phone held upright.
inline constexpr float kWidestViewAspect = 9.0f / 16.0f;

int width();
int height();
float dpi();
void setSize(int width, int height);
void setDpi(float dpi);

// The whole virtual screen, as set; the view is centred in it.
int displayWidth();
int displayHeight();

// The off-screen target the 3-D scene is drawn into; the view's size until the game sets it.
int renderWidth();
int renderHeight();
void setResolution(int width, int height);

}  // namespace eng::Screen
