#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/core/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::duration<double, std::milli>;
constexpr int kRate = 50;  // 20 ms a frame keeps the figures exact

struct PaceCase {
    const char* name;
    std::vector<double> frameEndsMs;     // when each frame finished drawing
    std::vector<double> wakesMs;         // when the pacer lets the next one begin; -1 = at once
};

const PaceCase kPaces[] = {
    {"frames on time sleep to the beat", {0, 5, 25, 41}, {-1, 20, 40, 60}},
    // A late frame goes on at once, and the next sleeps its lateness less: the beat holds.
    {"a late frame never sleeps and the next makes up for it", {0, 5, 47, 50}, {-1, 20, -1, 60}},
    {"lateness is made up over as many frames as it takes", {0, 5, 47, 75, 78}, {-1, 20, -1, -1, 80}},
    {"a frame a whole period late restarts the beat", {0, 5, 60, 65}, {-1, 20, -1, 80}},
    {"a long stall is not caught up by rushing", {0, 500, 505, 530}, {-1, -1, 520, 540}},
    {"a frame exactly on its deadline goes on at once", {0, 20, 25}, {-1, -1, 40}},
};

TEST(FramePacer, WaitsOnlyForTheRestOfAFrameThatIsEarly) {
    for (const PaceCase& c : kPaces) {
        SCOPED_TRACE(c.name);
        eng::FramePacer pacer;
        const auto origin = eng::FramePacer::Clock::now();
        for (size_t i = 0; i < c.frameEndsMs.size(); ++i) {
            const auto now = origin + std::chrono::duration_cast<eng::FramePacer::Clock::duration>(Ms(c.frameEndsMs[i]));
            const auto wake = pacer.wakeAt(now, kRate);
            if (c.wakesMs[i] < 0) {
                EXPECT_FALSE(wake) << "frame " << i;
            } else {
                ASSERT_TRUE(wake) << "frame " << i;
                EXPECT_NEAR(Ms(*wake - origin).count(), c.wakesMs[i], 1e-3) << "frame " << i;
            }
        }
    }
}

TEST(FramePacer, NoTargetRateNeverWaits) {
    eng::FramePacer pacer;
    const auto now = eng::FramePacer::Clock::now();
    EXPECT_FALSE(pacer.wakeAt(now, 0));
    EXPECT_FALSE(pacer.wakeAt(now, -1));
}

}  // namespace
