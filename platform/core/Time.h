// platform/core/Time: the frame's clock as the game reads it.
// Owns nothing: reads and sets the running engine's clock.
// Frame time is real time since the last frame (headless: exactly 1/60 s), capped at 1/3 s;
// scaled time multiplies it by the game-time scale. Fixed steps are 0.02 s of scaled time.
#pragma once

namespace eng::Time {

float deltaTime();          // scaled; inside fixedUpdate, the fixed step
float unscaledDeltaTime();
double time();              // scaled time since start-up
double unscaledTime();      // real time since start-up (headless: frames / 60)
float fixedDeltaTime();
float timeScale();
void setTimeScale(float scale);
long long frameCount();
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

}  // namespace eng::Time
