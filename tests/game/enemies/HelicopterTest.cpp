// The helicopter's approach, descent and hover: it fires only while it holds still, and each drift
// between spots takes its length over a fifth of its speed.
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/Helicopter.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace aircraft {
namespace {

class HelicopterTest : public AircraftFixture {
protected:
    static eng::Template helicopter(float speed, float fireRate) {
        return kind<Helicopter>("Helicopter", speed, [fireRate](Helicopter& heli) { armed(heli, fireRate); });
    }

    // One leg of its flight, from the frame its movement tween was set to the frame it held still
    // (zero while it is still under way, or for legs it flew on from without stopping).
    struct Leg {
        double start = 0.0, end = 0.0;
        glm::vec3 from{0.0f}, to{0.0f};
    };

    // Flies a helicopter in and watches it for `seconds` after the game starts. Its legs are the
    // approach, the descent, then one drift after another.
    Helicopter* watch(float speed, float fireRate, double seconds) {
        legs.clear();
        const glm::vec3 entry = kBombingPoint + kEntry;
        auto* heli = spawn<Helicopter>(helicopter(speed, fireRate), entry - glm::vec3(40.0f, 0.0f, 0.0f), entry);
        eng::Ref<Helicopter> watched(heli);
        firerMoving = [watched] { return watched && watched->moving; };
        bool wasMoving = true;
        eng::Tween current;
        eachFrame = [this, watched, &wasMoving, &current] {
            if (!watched) return;
            const glm::vec3 at = watched->transform().position();
            if (!(watched->tween == current)) {
                current = watched->tween;
                legs.push_back(Leg{eng::Time::time(), 0.0, at, at});
            }
            if (!watched->moving && wasMoving) {
                legs.back().end = eng::Time::time();
                legs.back().to = at;
            }
            wasMoving = watched->moving;
        };
        startGame();
        stepSeconds(seconds);
        eachFrame = nullptr;
        return heli;
    }

    static inline const glm::vec3 kEntry{-140.0f, 25.0f, 10.0f};
    static constexpr size_t kFirstDrift = 2;
    std::vector<Leg> legs;
};

TEST_F(HelicopterTest, NeverFiresWhileItMoves) {
    watch(30.0f, 3.0f, 30.0);
    ASSERT_FALSE(shots.empty());
    ASSERT_GE(legs.size(), kFirstDrift + 3);
    for (const Shot& shot : shots) EXPECT_FALSE(shot.firerMoving) << "shot at " << shot.time;
    // Nothing on the way in, down, or on its first drift: the first round comes once it holds still.
    EXPECT_GE(shots.front().time, legs[kFirstDrift].end - 1e-9);
    // Between drifts it fires through its 3 s window: a volley, a third of a second, a frame, and again.
    for (size_t i = kFirstDrift; i + 1 < legs.size(); ++i) {
        int inWindow = 0;
        for (const Shot& shot : shots) inWindow += (shot.time >= legs[i].end && shot.time < legs[i + 1].start) ? 1 : 0;
        EXPECT_GE(inWindow, 8) << "window " << i;
        EXPECT_LE(inWindow, 9) << "window " << i;
    }
}

struct DriftCase {
    const char* name;
    float speed;
};

const DriftCase kDriftCases[] = {
    {"at a speed of 30 it drifts at 6 a second", 30.0f},
    {"at a speed of 60 it drifts at 12 a second", 60.0f},
};

TEST_F(HelicopterTest, EachDriftTakesItsLengthOverAFifthOfItsSpeed) {
    for (const DriftCase& c : kDriftCases) {
        SCOPED_TRACE(c.name);
        Helicopter* heli = watch(c.speed, 1.0f, 40.0);
        ASSERT_GE(legs.size(), kFirstDrift + 3);
        const glm::vec3 hover = legs[kFirstDrift].from;
        for (size_t i = kFirstDrift; i < legs.size(); ++i) {
            const Leg& drift = legs[i];
            if (drift.end <= 0.0) continue;
            // 10 units at a speed of 30 is 10 / 6 = 1.67 s; the tween first moves the frame after it is set.
            const double expected = glm::distance(drift.from, drift.to) / (c.speed / 5.0f);
            EXPECT_GE(drift.end - drift.start, expected - 1e-6) << "drift " << i;
            EXPECT_LE(drift.end - drift.start, expected + 2.0 * kFrame) << "drift " << i;
            EXPECT_LE(glm::distance(drift.to, hover), 10.0f + 1e-3f) << "within 10 of the hover point";
        }
        eng::destroy(&heli->gameObject());
        game->gameStarted = false;
        step();
    }
}

TEST_F(HelicopterTest, HoversSixtyShortOfTheShipTenAboveIt) {
    watch(30.0f, 1.0f, 15.0);
    ASSERT_GT(legs.size(), kFirstDrift);
    // The descent ends 60 short of the ship along the line from where the approach left it,
    // raised to 10 above the bombing point.
    const glm::vec3 entry = kBombingPoint + kEntry;
    const float d = glm::distance(entry, kBombingPoint);
    const glm::vec3 shortOf = entry + (kBombingPoint - entry) * ((d - 60.0f) / d);
    EXPECT_LT(glm::distance(legs[kFirstDrift].from, glm::vec3(shortOf.x, kBombingPoint.y + 10.0f, shortOf.z)), 1e-3f);
}

}  // namespace
}  // namespace aircraft
