// platform/core/Screen: the virtual portrait screen the game is laid out on, and its rendering size.
// Owns the numbers only: the app sets the screen from --screen and --dpi, the game sets the
// rendering resolution at start-up; the window shows the rendered image scaled to fit.
// Pixels are those of the virtual screen, origin bottom-left, in the window and headless alike.
#pragma once

namespace eng::Screen {

int width();
int height();
float dpi();
void setSize(int width, int height);
void setDpi(float dpi);

// The off-screen target the 3-D scene is drawn into; the virtual screen's size until the game sets it.
int renderWidth();
int renderHeight();
void setResolution(int width, int height);

}  // namespace eng::Screen
