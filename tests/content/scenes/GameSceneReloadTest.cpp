// One process plays level after level: each NextLevel reload must leave the game as the first load
// did, with no more live objects.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/flow/GameSceneFixture.h"

namespace {

using test::GameSceneFixture;

struct ReloadCase {
    const char* name;
    const char* scene;
    bool toony;
};
const ReloadCase kReloadCases[] = {
    {"normal", content::tuning::kGameScene, false},
    {"toon style", content::tuning::kToonScene, true},
};

class GameSceneReloadTest : public GameSceneFixture {
protected:
    static constexpr int kReloads = 30;

    void freshGame(const ReloadCase& c) {
        engine.reset();
        eng::Layers::reset();
        remote({{"isToony", c.toony}});
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        bootGame(c.scene);
    }
};

TEST_F(GameSceneReloadTest, EveryReloadLeavesAsManyObjectsAsTheFirstLoad) {
    for (const ReloadCase& c : kReloadCases) {
        SCOPED_TRACE(c.name);
        freshGame(c);
        const size_t first = engine->objectCount();
        for (int i = 1; i <= kReloads; ++i) {
            reload();
            ASSERT_EQ(engine->scenes().activeSceneName(), c.scene);
            ASSERT_EQ(engine->objectCount(), first) << "after reload " << i;
        }
    }
}

}  // namespace
