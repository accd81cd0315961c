#include "content/bot/BotHabits.h"

namespace content::bot {
namespace {

// A full screen's drag turns the aim by mouseSensivity degrees and the camera sees about 60 degrees
// over its height: at 0.3 the crosshair closes on its point in a few frames without overshooting.
constexpr HabitsRow kHabits{
    .lookAtScreenFrames = 45,
    .lookAtStartFrames = 30,
    .betweenTapsFrames = 30,
    .startDragStep = 14.0f,
    .offerOnlyFrames = 60 * 5,
    .aimGain = 0.3f,
    .edgeMargin = 60.0f,
    .faceReach = 0.4f,
    .nearestAhead = 10.0f,
    .overheadDistance = 25.0f,
    .yawSlack = 3.0f,
    .metresPerDegree = 2.0f,
    .pickupShare = 0.5f,
};

}  // namespace

const HabitsRow& habits() { return kHabits; }

}  // namespace content::bot
