/*
 * Checks from one table that the loader and game scenes contain the components they are built
 * from. Each row binds a component class to a counting function, the scene it belongs to, and
 * whether it lives in that scene or among the objects kept across loads. The test loads a scene,
 * then runs the rows for it against the engine's live objects. It does so again after a reload,
 * which is where a persistent object made twice would show up.
 */
#include <functional>
#include <string>

#include "game/enemies/BossHealthbar.h"
#include "game/enemies/TargetHealth.h"
#include "game/flow/Aiming.h"
#include "game/flow/GameLoad.h"
#include "game/flow/LevelOutcome.h"
#include "game/flow/MissionDirector.h"
#include "game/progress/MapLevelPoint.h"
#include "game/progress/MapManager.h"
#include "game/progress/MapPath.h"
#include "game/progress/Settings.h"
#include "game/progress/SoundManager.h"
#include "game/weapon/BoatControls.h"
#include "game/weapon/Gun.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/NotificationAdaptor.h"
#include "services/RateAdaptor.h"
#include "services/SDKManager.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"
#include "ui/chest/UIKey.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UICoin.h"
#include "ui/endlevel/UIGiftBox.h"
#include "ui/endlevel/UISecondChance.h"
#include "ui/endlevel/UIUnlock.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopItem.h"
#include "ui/unlockpath/UIPath.h"

namespace {

// Where a component lives once its scene is up: with the scene that built it, or among the objects
// that survive the loads.
enum class Lives { WithTheScene, AcrossLoads };

// Components of this class on objects of that scene, shown or hidden; templates' prototypes are not
// in any scene the player is in.
template <class T>
size_t count(const eng::Engine& engine, Lives lives) {
    const eng::SceneId* scene =
        lives == Lives::AcrossLoads ? engine.scenes().persistentScene() : engine.scenes().activeScene();
    size_t found = 0;
    for (const auto& object : engine.objects()) {
        // Objects waiting to be destroyed may still be in the engine's list; counting them would
        // make a replaced component look doubled.
        if (object->scene() != scene || object->destroyPending()) continue;
        // The cast also matches classes derived from T, and two components on one object count as
        // two.
        for (const auto& component : object->components()) found += dynamic_cast<const T*>(component.get()) ? 1 : 0;
    }
    return found;
}

// One row of the table. The class itself is held only inside count, which lets rows for unrelated
// types share an array.
struct SceneComponent {
    const char* name;
    const char* scene;
    Lives lives;
    std::function<size_t(const eng::Engine&, Lives)> count;
    bool single;  // a single instance, or a manager the scene has one of
};

template <class T>
SceneComponent row(const char* name, const char* scene, bool single, Lives lives = Lives::WithTheScene) {
    // count<T> fixes the component type here, at compile time; name is only for messages and has
    // no effect on what is counted.
    return {name, scene, lives, count<T>, single};
}

const char* const kLoader = content::tuning::kLoaderScene;
const char* const kGame = content::tuning::kGameScene;

// A new component needs one row here and no new test. Leave single false for those a scene may
// hold several of, such as guns or shop items, and pass AcrossLoads for objects kept in the
// persistent scene, or the count looks in the wrong place and finds 0.
const SceneComponent kSceneComponents[] = {
    row<GameLoad>("GameLoad", kLoader, true),
    row<Nuvoro::SDKManager>("SDKManager", kLoader, true),
    row<LoadManager>("LoadManager", kGame, true, Lives::AcrossLoads),
    row<Nuvoro::NVRManager>("NVRManager", kGame, true, Lives::AcrossLoads),
    row<Nuvoro::KorvelAdaptor>("KorvelAdaptor", kGame, true, Lives::AcrossLoads),
    row<Nuvoro::RateAdaptor>("RateAdaptor", kGame, true, Lives::AcrossLoads),
    row<Nuvoro::NotificationAdaptor>("NotificationAdaptor", kGame, true, Lives::AcrossLoads),
    row<GameManager>("GameManager", kGame, true),
    row<Aiming>("Aiming", kGame, true),
    row<MissionDirector>("MissionDirector", kGame, true),
    row<LevelOutcome>("LevelOutcome", kGame, true),
    row<BoatControls>("BoatControls", kGame, true),
    row<Gun>("Gun", kGame, false),
    row<MapManager>("MapManager", kGame, true),
    row<MapPath>("MapPath", kGame, false),
    row<MapLevelPoint>("MapLevelPoint", kGame, false),
    row<Settings>("Settings", kGame, true),
    row<SoundManager>("SoundManager", kGame, true),
    row<UIManager>("UIManager", kGame, true),
    row<BossHealthbar>("BossHealthbar", kGame, true),
    row<TargetHealth>("TargetHealth", kGame, true),
    row<UIClaim>("UIClaim", kGame, true),
    row<UIGiftBox>("UIGiftBox", kGame, true),
    row<UIUnlock>("UIUnlock", kGame, true),
    row<UISecondChance>("UISecondChance", kGame, true),
    row<UICoin>("UICoin", kGame, true),
    row<UIShop>("UIShop", kGame, true),
    row<UIShopItem>("UIShopItem", kGame, false),
    row<UIChest>("UIChest", kGame, true),
    row<UIChestItem>("UIChestItem", kGame, false),
    row<UIKey>("UIKey", kGame, true),
    row<UIPath>("UIPath", kGame, true),
};

class SceneComponentsTest : public test::GameSceneFixture {
protected:
    void expectScene(const char* scene) {
        for (const SceneComponent& c : kSceneComponents) {
            // The scene names are compared as strings, since equal text in two const char pointers
            // need not share an address.
            if (std::string(c.scene) != scene) continue;
            const size_t found = c.count(*engine, c.lives);
            if (c.single) {
                // Exactly one: 0 means the scene was built without it, 2 that a load added a copy.
                // The other rows only need to be present, so layouts may change their number.
                EXPECT_EQ(found, 1u) << c.name << " in " << scene;
            } else {
                EXPECT_GE(found, 1u) << c.name << " in " << scene;
            }
        }
    }
};

TEST_F(SceneComponentsTest, EachSceneHoldsTheComponentsItIsMadeOf) {
    // The loader is checked right after its load, before any frame is stepped that could move the
    // game on to another scene.
    engine->scenes().loadSceneNow(kLoader);
    expectScene(kLoader);

    bootGame();
    step(2);
    expectScene(kGame);
    // The next level's load brings the level's own again, and no second copy of those that live on.
    reload();
    expectScene(kGame);
}

}  // namespace
