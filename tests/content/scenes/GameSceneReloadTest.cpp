// One process plays level after level: each NextLevel reload must leave the game as the first load
// did — no more live objects, and the models of the first load shown again rather than made anew.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/progress/LevelLabel.h"
#include "platform/render/MeshRenderer.h"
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

    // The meshes on screen, but for the markers' numbers: those are the level's own.
    std::set<const eng::Mesh*> meshesShown() const {
        std::set<const eng::Mesh*> shown;
        for (const auto& object : engine->objects()) {
            if (object->getComponent<LevelLabel>()) continue;
            if (const auto* renderer = object->getComponent<eng::MeshRenderer>(); renderer && renderer->mesh) {
                shown.insert(renderer->mesh.get());
            }
        }
        return shown;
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

TEST_F(GameSceneReloadTest, AReloadShowsTheModelsOfTheFirstLoad) {
    for (const ReloadCase& c : kReloadCases) {
        SCOPED_TRACE(c.name);
        freshGame(c);
        const std::set<const eng::Mesh*> first = meshesShown();
        reload();
        reload();
        for (const eng::Mesh* mesh : meshesShown()) {
            EXPECT_TRUE(first.count(mesh)) << "a model of " << mesh->vertexCount() << " vertices was made again";
        }
    }
}

}  // namespace
