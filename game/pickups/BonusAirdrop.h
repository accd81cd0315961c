// game/pickups/BonusAirdrop: the bonus level: supply planes pass and boxes fall against a timer.
// Owns the hit counter, the time left and the bonus display (the count with its "X", the timer bar);
// the boxes it drops are the scene's, and still falling when the time is up they stay.
// Nothing runs before the player starts the level; then a drop every dropBySecond seconds until the
// time is up (isEnd). The level cycle watches isEnd and ends the level; the boxes count the hits.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace eng {
class Text;
class UIImage;
}  // namespace eng

class BonusAirdrop : public eng::Component {
public:
    static inline eng::Ref<BonusAirdrop> instance;

    eng::Ref<eng::Text> shottedCount;      // the hit counter, "3X"
    eng::Ref<eng::UIImage> timerUI;        // its fill is the share of time left
    eng::Ref<eng::GameObject> Canvas;      // the bonus display: counter and timer
    eng::Template planePrefab;             // a BonusPlane, sent with each drop
    eng::Ref<eng::GameObject> startpos;    // the two ends of the drop line
    eng::Ref<eng::GameObject> endpos;
    std::int32_t shotCount = 0;            // boxes shot so far
    float timer = 20.0f;                   // seconds left
    float timerMax = 0.0f;                 // the full time, taken from timer before the first frame
    bool isEnd = false;                    // the time is up
    float dropBySecond = 2.0f;             // seconds between two drops
    eng::Template airdropObject;           // a DropBox
    // Each pass moves the drop line by a whole number of units off startpos's x, from included, to not.
    std::int32_t shiftFrom = 0;
    std::int32_t shiftTo = 0;

    // Waits for the start, then drops a plane and a box every dropBySecond seconds until the end.
    eng::Routine BonusAirdropCycle();

protected:
    void awake() override;   // the single instance; a second copy removes itself
    void start() override;   // the full time taken; the cycle started
    void update() override;  // once started: the bar, the time, the display

private:
    void Drop();

    std::int32_t shownCount = -1;  // the count last written, so the label is laid out only on a change
};
