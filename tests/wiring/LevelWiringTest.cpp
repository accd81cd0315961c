#include "wiring/LevelWiring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/LevelEvents.h"
#include "platform/sdk/RecordingSdk.h"
#include "tests/services/ServicesRig.h"

namespace {

// The loader scene and every game scene install the wiring: each event must still be told once.
TEST(LevelWiring, InstalledAgainItStillTellsEachServiceOnce) {
    test::ServicesRig r;
    LevelWiring::install();
    LevelWiring::install();
    LevelEvents<PartHit>::publish({});
    LevelEvents<EnemyKilled>::publish({4, false});
    EXPECT_EQ(std::count(r.sdk.haptics.played.begin(), r.sdk.haptics.played.end(), eng::HapticKind::LightImpact), 1);
    EXPECT_EQ(std::count(r.sdk.haptics.played.begin(), r.sdk.haptics.played.end(), eng::HapticKind::Success), 1);
    ASSERT_EQ(r.sdk.analytics.records.size(), 1u);
    EXPECT_EQ(r.sdk.analytics.records[0].name, "Enemy_Died");
    EXPECT_EQ(r.sdk.analytics.records[0].level, 4);
}

}  // namespace
