// content/bot/BotHabits: how the autoplay bot goes about the game at every skill, as one row of
// data: how long it looks and rests on the screens, how it drags, and how it weighs its targets.
// Owns the row; the bot reads it when it is made, beside its skill row (BotSkill).
// Tuners change the values here; the bot's code stays as it is.
#pragma once

namespace content::bot {

struct HabitsRow {
    // Frames a player looks at a new screen before tapping it, at a new level's start screen before
    // the first drag, and rests between two taps.
    long long lookAtScreenFrames = 0;
    long long lookAtStartFrames = 0;
    long long betweenTapsFrames = 0;
    // The drag that starts a level: pixels a frame, to the right, until the level starts.
    float startDragStep = 0.0f;
    // An offer whose decline never shows is taken after so many frames on its screen.
    long long offerOnlyFrames = 0;
    // Pointer pixels per pixel the crosshair is off its aim point on screen.
    float aimGain = 0.0f;
    // Pixels from an edge of the glass at which the finger lifts and goes down again in the middle.
    float edgeMargin = 0.0f;
    // How far toward a part's faces the bot looks for a point it can hit, as a share of the part's size.
    float faceReach = 0.0f;
    // Parts closer to the camera's plane than this are passing it; nearer the ship than this, overhead.
    float nearestAhead = 0.0f;
    float overheadDistance = 0.0f;
    // Degrees past the aim's turn limits that still count as in reach, as targets fly into it, and
    // the metres of distance each degree of turn the aim needs counts as.
    float yawSlack = 0.0f;
    float metresPerDegree = 0.0f;
    // The share of its distance a falling key or supply box counts against enemies: they do not wait.
    float pickupShare = 0.0f;
};

const HabitsRow& habits();

}  // namespace content::bot
