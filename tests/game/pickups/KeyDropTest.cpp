// Key drops on the real game scene: the slow fall, collection when shot, the key counted and saved at
// once, the model's flight into the key display, and a key lost in the sea.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/enemies/HitPart.h"
#include "game/pickups/KeyDrop.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "tests/game/pickups/PickupsFixture.h"
#include "ui/UIManager.h"

namespace test {
namespace {

// Puts single keys into the running scene at chosen heights and speeds. The helpers read
// LoadManager::instance and GameManager::instance, so a test calls bootGame() before it uses them.
class KeyDropTest : public PickupsFixture {
protected:
    // Spawns the key from the prefab and leaves its first step to the caller, so fields can still
    // be set before it starts. A dropspeed below -0.5 means the prefab's own speed is kept: the
    // default -1 is ignored, while -0.15 is a real speed and is set.
    KeyDrop* drop(const glm::vec3& at, float dropspeed = -1.0f) {
        eng::GameObject* copy = LoadManager::instance->keyDropPrefab.instantiate(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        KeyDrop* key = copy->getComponent<KeyDrop>();
        if (dropspeed >= -0.5f) key->dropspeed = dropspeed;
        return key;
    }
    // A point ahead of the ship, where the player sees it.
    glm::vec3 ahead(float distance, float height) const {
        // Ahead is toward minus x of the bombing point. The height is a world height, not one
        // above that point, which lets a case put a key below the level at which it counts as
        // sunk.
        const glm::vec3 centre = GameManager::instance->bombingPoint->transform().position();
        return {centre.x - distance, height, centre.z};
    }
    // Gives the distance fallen since last, positive when downward, and moves last to the present
    // height. Each call therefore measures from the call before it.
    static float fall(const eng::Ref<KeyDrop>& key, float& last) {
        const float y = key->transform().position().y;
        const float step = last - y;
        last = y;
        return step;
    }
};

struct FallCase {
    const char* name;
    float dropspeed;
    float slowest;  // the slow fall per physics step lies in [slowest, fastest]
    float fastest;
};
// Each range reaches 0.1 to either side of the speed set: 0.1 gives 0 to 0.2, and -0.15 gives
// -0.25 to -0.05. A negative speed is upward.
const FallCase kFallCases[] = {
    {"the default speed settles between 0 and 0.2", 0.1f, 0.0f, 0.2f},
    {"a speed below 0.1 may rise", -0.15f, -0.25f, -0.05f},
};

TEST_F(KeyDropTest, PlungesThenEasesOverASecondToTheSlowFall) {
    bootGame();
    for (const FallCase& c : kFallCases) {
        SCOPED_TRACE(c.name);
        eng::Ref<KeyDrop> key(drop(ahead(150.0f, 150.0f), c.dropspeed));
        step();  // its start draws the slow speed and the plunge begins
        // dropspeed holds the current speed, so the slow value set above has been replaced by the
        // plunge's until the easing ends.
        EXPECT_GT(key->dropspeed, 5.0f);
        stepSeconds(1.05);
        const float settled = key->dropspeed;
        EXPECT_GE(settled, c.slowest);
        EXPECT_LE(settled, c.fastest);
        // It moves that far every physics step, not every frame.
        const float before = key->transform().position().y;
        stepSeconds(1.0);
        // One second holds 50 physics steps, so a settled speed of 0.1 moves the key 5 units.
        EXPECT_NEAR(before - key->transform().position().y, settled * 50.0f, 1e-3f);
        eng::destroy(&key->gameObject());
        step();
    }
}

TEST_F(KeyDropTest, FirstSecondCoversMostOfTheDrop) {
    bootGame();
    eng::Ref<KeyDrop> key(drop(ahead(150.0f, 150.0f)));
    step();
    float last = key->transform().position().y;
    stepSeconds(0.1);
    const float early = fall(key, last);
    stepSeconds(1.0);
    // The result is dropped on purpose: the call moves last past the easing, so that the final
    // stretch starts from here.
    fall(key, last);
    stepSeconds(0.1);
    EXPECT_GT(early, 10.0f * fall(key, last)) << "the plunge is far faster than the slow fall";
}

struct ShotCase {
    const char* name;
    float health;
    float height;
    bool collected;
};
// The health is what the part is left with, not the damage. A key below -5 is sunk, but the fourth
// row shows that a shot in the same frame wins over sinking.
const ShotCase kShotCases[] = {
    {"exactly no health left", 0.0f, 60.0f, true},
    {"overkill", -7.0f, 60.0f, true},
    {"a scratch", 0.5f, 60.0f, false},
    {"shot in the frame it sinks", 0.0f, -5.5f, true},
    {"sunk unshot", 10.0f, -5.5f, false},
};

TEST_F(KeyDropTest, ShotIsCountedAndSavedAtOnceAndSunkIsLost) {
    for (const ShotCase& c : kShotCases) {
        SCOPED_TRACE(c.name);
        freshRun();
        // One key is already held on level 2, so a collected key must give 2 and a lost one must
        // stay at 1. The data folder outlives freshRun(), so every row writes its progress again.
        storeProgress(2, 0, 1, 0, 1);
        bootGame();
        KeyDrop* key = drop(ahead(120.0f, c.height));
        eng::Ref<eng::GameObject> object(&key->gameObject());
        shoot(*key->hitpoint, c.health);
        step();
        const bool sunk = c.height < -5.0f;
        EXPECT_EQ(static_cast<bool>(object), !c.collected && !sunk) << "collected and sunk keys go";
        EXPECT_EQ(LoadManager::instance->collectedKey, c.collected ? 2 : 1);
        EXPECT_EQ(storedSave().collectedKey, c.collected ? 2 : 1) << "saved in the frame it is shot";
        const auto reported = analytics("Key_Died");
        ASSERT_EQ(reported.size(), c.collected ? 1u : 0u);
        if (c.collected) {
            EXPECT_EQ(reported.front().level, 2);
            ASSERT_FALSE(sdk->haptics.played.empty());
            EXPECT_EQ(sdk->haptics.played.back(), eng::HapticKind::Success);
        }
    }
}

TEST_F(KeyDropTest, KeyModelFliesFromWhereTheDropWasSeenIntoTheKeyDisplay) {
    bootGame();
    GameManager& game = *GameManager::instance;
    ASSERT_TRUE(game.keyFlightPoint);
    const eng::Transform& target = game.keyFlightPoint->transform();
    // Shot before it has moved at all, so the spot it was seen at is known.
    KeyDrop* key = drop(ahead(140.0f, 40.0f), 0.0f);
    // The model is held apart from the key, since it leaves the key for the display and must be
    // followed after the shot.
    eng::Ref<eng::GameObject> model = key->key;
    const glm::vec3 seen = eng::Camera::main()->worldToScreenPoint(key->transform().position());
    shoot(*key->hitpoint);
    step();

    ASSERT_TRUE(model);
    EXPECT_EQ(model->transform().parent(), target.parent());
    EXPECT_EQ(model->layer(), eng::Layers::nameToLayer("UI"));
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_NEAR(model->transform().position().x, seen.x, 2.0f) << "over the spot on the screen";
    EXPECT_NEAR(model->transform().position().y, seen.y, 2.0f);
    // With a display scale of 100 the model is above 50 and under 65 after the first frame and
    // peaks near 120.
    const float size = target.localScale().x;
    float largest = model->transform().localScale().x;
    EXPECT_GT(largest, size * 0.5f) << "it pops from half the display's size";
    EXPECT_LT(largest, size * 0.65f) << "one frame of its pop";
    for (int frame = 0; frame < 18; ++frame) {
        step();
        largest = std::max(largest, model->transform().localScale().x);
    }
    EXPECT_NEAR(largest, size * 1.2f, size * 0.01f) << "to a fifth larger than its place";
    stepSeconds(0.85);
    ASSERT_TRUE(model);
    EXPECT_LT(glm::distance(model->transform().localPosition(), target.localPosition()), 15.0f) << "nearly there";
    stepSeconds(0.15);
    EXPECT_FALSE(model) << "gone once it has arrived";
}

// The key is in the save before its flight: leaving the level, or the program, mid-flight keeps it,
// and starting again does not count it twice.
TEST_F(KeyDropTest, KeyShotJustBeforeTheLevelOrTheProgramEndsIsKept) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the program ended mid-flight" : "the level left mid-flight");
        freshRun();
        storeProgress(1, 0, 0, 0, 1);
        bootGame();
        KeyDrop* key = drop(ahead(120.0f, 60.0f));
        // The key takes its first step before the shot, and six more frames leave the model in
        // flight.
        step();
        shoot(*key->hitpoint);
        step(6);
        if (killed) {
            endProcessAndRestart();
        } else {
            reload();
        }
        EXPECT_EQ(LoadManager::instance->collectedKey, 1);
        EXPECT_EQ(storedSave().collectedKey, 1);
    }
}

TEST_F(KeyDropTest, KeySpawnerDropsKeysThatFallIntoTheSeaAndDropsTheMissedOnesAgain) {
    storeProgress(0, 0, 0, 0, 0);
    bootGame();
    GameManager::instance->StartGame();
    stepSeconds(1.5);
    std::vector<KeyDrop*> falling = engine->findObjectsOfType<KeyDrop>();
    ASSERT_EQ(falling.size(), 1u) << "one key on the first level of a chest cycle";
    eng::Ref<eng::GameObject> first(&falling.front()->gameObject());
    stepSeconds(30.0);
    EXPECT_FALSE(first) << "lost in the sea";
    EXPECT_EQ(LoadManager::instance->collectedKey, 0);
    // Searched again, because the earlier list points at the key that is gone.
    falling = engine->findObjectsOfType<KeyDrop>();
    ASSERT_EQ(falling.size(), 1u) << "the missed key comes again";
    shoot(*falling.front()->hitpoint);
    step();
    EXPECT_EQ(LoadManager::instance->collectedKey, 1);
}

}  // namespace
}  // namespace test
