// The mission routines: the stream of a destroy-amount level, the waves and boss of a survive level,
// the second chance, the goal watcher and the key spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/enemies/KindRows.h"
#include "content/levels/EnemyTable.h"
#include "game/enemies/ShipStrike.h"
#include "platform/core/Rotation.h"
#include "tests/game/flow/BattleFixture.h"
#include "tests/support/InputPlayer.h"
#include "tests/ui/endlevel/EndLevelFixture.h"
#include "ui/endlevel/UISecondChance.h"

namespace test {
namespace {

using Missions = BattleFixture;

// Height is left out because the spawners set it apart from the distance.
float horizontalDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
// The bearing of a point around another, in degrees, as the spawners draw them: (cos d, 0, sin d).
float bearingOf(const glm::vec3& point, const glm::vec3& around) {
    // atan2 gives -180 to 180 degrees. Negative results are turned into 0 to 360, so that -110
    // becomes 250 and the spawn arc, which crosses 180, can be checked as one plain range.
    const float degrees = std::atan2(point.z - around.z, point.x - around.x) * 57.29578f;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// Keeps the order of `now`. Planes are told apart by address alone, so `known` may hold planes
// that are already gone, but they must not be read through it.
std::vector<EnemyPlane*> newcomers(const std::vector<EnemyPlane*>& now, const std::set<EnemyPlane*>& known) {
    std::vector<EnemyPlane*> out;
    for (EnemyPlane* plane : now) {
        if (!known.count(plane)) out.push_back(plane);
    }
    return out;
}

TEST_F(Missions, DestroyAmountOfKeepsTenEnemiesComingEachFurtherOut) {
    game->planePrefabs = {bomber};
    const glm::vec3 centre = game->bombingPoint->transform().position();
    game->startRoutine(game->DestroyAmountOf());

    std::set<EnemyPlane*> known;
    std::vector<EnemyPlane*> order;
    // At most twelve seconds of 60 frames. A plane shows up in the scene before livePlanes()
    // counts it, so the tenth is noted here before the count ends the loop. The order of arrival
    // matters, because the distance expected below depends on it.
    for (int frame = 0; frame < 12 * 60 && livePlanes().size() < 10; ++frame) {
        for (EnemyPlane* plane : newcomers(enemiesInScene(), known)) {
            known.insert(plane);
            order.push_back(plane);
        }
        step();
    }
    ASSERT_EQ(livePlanes().size(), 10u);
    ASSERT_EQ(order.size(), 10u);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EnemyPlane& plane = *order[i];
        // Each newcomer starts 50 further out than the one before: the first at 50, the second at
        // 100, the tenth at 500.
        EXPECT_NEAR(horizontalDistance(plane.startPoint, centre), 50.0f * static_cast<float>(i + 1), 0.5f);
        EXPECT_GE(plane.startPoint.y, 20.0f);
        EXPECT_LT(plane.startPoint.y, 50.0f);
        EXPECT_EQ(plane.startPoint.y, std::floor(plane.startPoint.y)) << "heights are whole numbers";
        const float bearing = bearingOf(plane.startPoint, centre);
        // The arc runs from 95 up to, but not including, 260 degrees. The lower limit is eased by
        // 0.01 because the bearing is worked back from a position and may be rounded down.
        EXPECT_GE(bearing, 94.99f);
        EXPECT_LT(bearing, 260.0f);
        // However far out a plane starts, it enters on the same ring of 50 and at the height it
        // started with.
        EXPECT_NEAR(horizontalDistance(plane.entryPoint, centre), 50.0f, 1e-3f);
        EXPECT_EQ(plane.entryPoint.y, plane.startPoint.y);
        EXPECT_TRUE(plane.isPassThrought);
        EXPECT_TRUE(dynamic_cast<Bomber*>(&plane) || dynamic_cast<Fighter*>(&plane)) << "the filler or a listed kind";
    }

    step(3 * 60);
    EXPECT_EQ(enemiesInScene().size(), 10u) << "nothing comes while ten are alive";
    killByPlayer(*order[4]);
    step();
    // Nine live planes and ten in the scene in the same frame: the replacement is already there
    // but not yet counted as live.
    EXPECT_EQ(livePlanes().size(), 9u);
    EXPECT_EQ(enemiesInScene().size(), 10u) << "the next one comes in the first frame with fewer than ten";
}

TEST_F(Missions, SurviveSendsWhatTheTallyLacksSpacedOutFromTwoHundred) {
    setLevel(Level::LevelType::Survive, {amountOf(fighter, 5)});
    game->killed[0].amount = 2;
    // These two are on their way already and have to be taken off the number to send. The step
    // lets the game take them in before the routine counts.
    std::set<EnemyPlane*> known{place(fighter, ahead(250.0f)), place(fighter, ahead(260.0f))};
    step();
    const glm::vec3 centre = game->bombingPoint->transform().position();

    game->startRoutine(game->Survive());
    // No step is needed first: the routine runs up to its first wait as it is started, and the
    // wave is made in that part.
    const std::vector<EnemyPlane*> wave = newcomers(enemiesInScene(), known);
    ASSERT_EQ(wave.size(), 3u) << "5 required, 2 killed, 2 on their way: 2 < 3 needs a wave of 3";
    const float stride = kMargin + kSpacing;
    for (size_t i = 0; i < wave.size(); ++i) {
        SCOPED_TRACE(i);
        // The first plane stands at 200 and each later one a margin and a spacing further out, so
        // the planes of one wave do not overlap.
        EXPECT_NEAR(horizontalDistance(wave[i]->transform().position(), centre), 200.0f + stride * static_cast<float>(i), 1e-2f);
        EXPECT_NEAR(horizontalDistance(wave[i]->entryPoint, centre), kSpacing * 1.25f, 1e-3f);
        EXPECT_NEAR(bearingOf(wave[i]->transform().position(), centre), wave[i]->spawnDegree, 1e-2f);
        // Each plane is linked to the one made before it, which flies nearer to the centre. The
        // first has nobody ahead of it.
        EXPECT_EQ(wave[i]->nextPlane.get(), i == 0 ? nullptr : wave[i - 1]);
    }
    EXPECT_EQ(game->currentLevel->planeDistances, kSpacing);

    stepSeconds(3.0);
    EXPECT_EQ(newcomers(enemiesInScene(), known).size(), 3u) << "no new wave while the last one is on its way";
    for (EnemyPlane* plane : enemiesInScene()) killByPlayer(*plane);
    stepSeconds(3.0);
    // Two from the start and five shot down make 7. The tally may run past the 5 required, and
    // such a surplus must not be taken for a lack.
    EXPECT_EQ(game->killed[0].amount, 7);
    EXPECT_TRUE(enemiesInScene().empty()) << "a kind fully killed is never sent again";
}

TEST_F(Missions, SurviveSendsOnlyTheKindsStillShort) {
    setLevel(Level::LevelType::Survive, {amountOf(fighter, 2), amountOf(bomber, 1)});
    // The fighters are complete at 2 of 2, so the wave holds just the one bomber.
    game->killed[0].amount = 2;
    game->startRoutine(game->Survive());
    const std::vector<EnemyPlane*> wave = enemiesInScene();
    ASSERT_EQ(wave.size(), 1u);
    EXPECT_TRUE(dynamic_cast<Bomber*>(wave.front()));
}

TEST_F(Missions, SurviveBringsItsBossInUntilTheBossTallyIsMet) {
    setLevel(Level::LevelType::Survive, {amountOf(fighter, 1), amountOf(zeppelin, 2)});
    // With the fighter already tallied no regular wave is due, and whatever appears is there for
    // the boss tally alone.
    game->killed[0].amount = 1;
    // Looks through the scene anew on each call, since the boss is a different object after the
    // first one falls.
    auto bosses = [this] {
        std::vector<EnemyPlane*> found;
        for (EnemyPlane* plane : enemiesInScene()) {
            if (plane->isBoss) found.push_back(plane);
        }
        return found;
    };
    game->startRoutine(game->Survive());
    ASSERT_EQ(bosses().size(), 1u) << "the boss comes at the start of the first pass";
    EXPECT_NEAR(glm::distance(bosses().front()->transform().position(), game->SpawnPoint->transform().position()), 0.0f, 1e-3f);
    step(30);
    // The tally still lacks two bosses here, yet the second is held back while the first one
    // flies.
    ASSERT_EQ(bosses().size(), 1u);

    killByPlayer(*bosses().front());
    step(2);
    ASSERT_EQ(game->killed[1].amount, 1);
    ASSERT_EQ(bosses().size(), 1u) << "no regular kind needs a wave, yet the boss tally is short";
    step(30);
    EXPECT_EQ(bosses().size(), 1u) << "one boss at a time";

    killByPlayer(*bosses().front());
    stepSeconds(3.0);
    EXPECT_EQ(game->killed[1].amount, 2);
    EXPECT_TRUE(bosses().empty());
}

TEST_F(Missions, ASecondChanceRestoresASurviveLevelAndSendsTheRestAgain) {
    setLevel(Level::LevelType::Survive, {amountOf(fighter, 3)});
    game->StartGame();
    game->startRoutine(game->Survive());
    step();
    ASSERT_EQ(livePlanes().size(), 3u);
    killByPlayer(*livePlanes().front());
    step();
    ASSERT_EQ(game->killed[0].amount, 1);

    // Struck as it goes down: the hull is still shaking when it sinks.
    const glm::quat shipAtRest = ship->transform().rotation();
    // Both rotations are taken before the strike, as the ship and its hull can each be turned by a
    // shake.
    const glm::quat hullAtRest = game->shipObject->transform().localRotation();
    ShipStrike::hit(content::kCrashShake, 0.0f);
    step(5);
    // Health may fall below zero, and that has to count as sunk just as zero does. The last
    // reported step is set to 10 so that its return to 90 can be seen.
    game->shipHealth = -5.0f;
    game->lastShipHealth = 10;
    stepSeconds(2.0);
    ASSERT_TRUE(game->gameOver);
    ASSERT_TRUE(ui->defeat->activeSelf());
    ASSERT_TRUE(game->destroyedShip);
    EXPECT_TRUE(enemiesInScene().empty()) << "the enemies of the lost level have shrunk away";

    game->SecondChance();
    step();
    EXPECT_FALSE(game->isSecondChange);
    EXPECT_FALSE(game->gameOver);
    EXPECT_FALSE(ui->defeat->activeSelf());
    EXPECT_TRUE(ui->ingameUI->activeSelf());
    EXPECT_EQ(game->shipHealth, 100.0f);
    EXPECT_EQ(game->lastShipHealth, 90) << "the health steps are reported again";
    EXPECT_FALSE(game->destroyedShip);
    EXPECT_TRUE(game->shipObject->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    eng::Transform& rig = camera->transform();
    // The camera must hang on the ship again, at its default place and angle, or the player would
    // go on from the view of the defeat.
    EXPECT_EQ(rig.parent(), &ship->transform());
    EXPECT_NEAR(glm::distance(rig.localPosition(), game->cameraDefaultPos), 0.0f, 1e-4f);
    EXPECT_NEAR(eng::Rotation::angle(rig.localRotation(), eng::Rotation::fromEuler(game->cameraDefaultRot)), 0.0f, 1e-2f);
    EXPECT_EQ(game->killed[0].amount, 1) << "the tally is kept";
    // Three required less one killed leaves two. The planes that shrank away with the defeat were
    // never tallied and so have to be sent again.
    EXPECT_EQ(enemiesInScene().size(), 2u) << "the full remaining count comes again";
    // The first pass looks right after the restart and the second one a second later, when a shake
    // that was merely paused would have shown.
    for (int check = 0; check < 2; ++check) {
        EXPECT_LT(eng::Rotation::angle(ship->transform().rotation(), shipAtRest), 1e-3f);
        EXPECT_LT(eng::Rotation::angle(game->shipObject->transform().localRotation(), hullAtRest), 1e-3f);
        stepSeconds(1.0);  // and no shake from before the defeat comes back
    }
}

// Where the Survive routine stands when the ship goes down, and what is left of the level then.
struct SinkingCase {
    const char* name;
    int fighters;          // the regular kind the level lists, with the boss
    int fightersShot;      // shot down before the ship sinks
    bool bossShot;         // the boss too
    double secondsBefore;  // then this long before the ship goes down
};
// In the last case the half second falls within the one second the goal waits before it opens the
// victory, so the ship sinks between the goal being met and the level being won.
const SinkingCase kSinkingCases[] = {
    {"a wave still flying", 2, 1, false, 0.0},
    {"only the boss flying", 1, 1, false, 0.0},
    {"the boss down, its tally met, the goal about to open the victory", 1, 1, true, 0.5},
};

TEST_F(Missions, ASecondChanceResumesTheSurviveLevelWhereverTheShipSankAndItCanStillBeWon) {
    for (const SinkingCase& c : kSinkingCases) {
        SCOPED_TRACE(c.name);
        // A fresh battle for each case: the last one's victory has sailed the ship away.
        TearDown();
        // The fixture builds a new battle, so nothing taken from the game or its scene may be kept
        // from one case to the next.
        SetUp();
        setLevel(Level::LevelType::Survive, {amountOf(fighter, c.fighters), amountOf(zeppelin, 1)});
        game->StartGame();
        game->startRoutine(game->Survive());
        step();
        // One fighter falls per round, and the step after it lets the kill be tallied before the
        // next is picked. The boss is passed over, so it does not fall early.
        for (int shot = 0; shot < c.fightersShot; ++shot) {
            for (EnemyPlane* plane : livePlanes()) {
                if (!plane->isBoss) {
                    killByPlayer(*plane);
                    break;
                }
            }
            step();
        }
        if (c.bossShot) {
            for (EnemyPlane* plane : livePlanes()) {
                if (plane->isBoss) killByPlayer(*plane);
            }
        }
        step();
        stepSeconds(c.secondsBefore);

        // Bosses flying before the ship sinks are noted first, so that just those brought in
        // afterwards are counted. They are held as Refs because a boss may be destroyed while
        // later frames still compare against it.
        std::vector<eng::Ref<EnemyPlane>> bossesSeen;
        for (EnemyPlane* plane : enemiesInScene()) {
            if (plane->isBoss) bossesSeen.emplace_back(plane);
        }
        int bossesMade = 0;
        game->shipHealth = 0.0f;
        // Looks at the scene in every frame for five seconds, since a boss that came in and was
        // removed again would not show at the end.
        for (int frame = 0; frame < 5 * 60; ++frame) {
            step();
            for (EnemyPlane* plane : enemiesInScene()) {
                if (!plane->isBoss) continue;
                const bool known = std::any_of(bossesSeen.begin(), bossesSeen.end(),
                                               [plane](const eng::Ref<EnemyPlane>& seen) { return seen.get() == plane; });
                if (!known) {
                    bossesSeen.emplace_back(plane);
                    ++bossesMade;
                }
            }
        }
        ASSERT_TRUE(ui->defeat->activeSelf());
        EXPECT_EQ(bossesMade, 0) << "no boss is brought in while the level is lost";
        EXPECT_EQ(progress->levelCount, 0) << "no victory for a goal met as the ship went down";

        game->SecondChance();
        step();
        EXPECT_FALSE(game->gameOver);
        EXPECT_FALSE(ui->defeat->activeSelf());
        EXPECT_EQ(game->shipHealth, 100.0f);

        // What the level still lacks comes in again and falls: the victory follows.
        for (int frame = 0; frame < 10 * 60 && !ui->victory->activeSelf(); ++frame) {
            // Shoots down whatever is live in each frame, newcomers included, so the level is won
            // as soon as it has sent what the tally lacks. If it sent nothing, the ten seconds
            // would run out with no victory.
            for (EnemyPlane* plane : livePlanes()) killByPlayer(*plane);
            step();
        }
        EXPECT_TRUE(ui->victory->activeSelf());
        EXPECT_EQ(progress->levelCount, 1);
    }
}

struct GoalCase {
    const char* name;
    Level::LevelType type;
    int fighterKills;
    int unlistedKills;  // of the bomber, which no level here lists
    bool lost;
    bool victory;
};
// Two fighters are required in each case. One fighter and nine bombers are not enough, as a kind
// the level does not list adds nothing. Three fighters are, since a tally above the goal also
// meets it.
const GoalCase kGoalCases[] = {
    {"listed kind short, unlisted kills plenty", Level::LevelType::DestroyAmountOf, 1, 9, false, false},
    {"listed kind met", Level::LevelType::DestroyAmountOf, 2, 0, false, true},
    {"survive met", Level::LevelType::Survive, 3, 1, false, true},
    {"met, but the level is already lost", Level::LevelType::DestroyAmountOf, 2, 0, true, false},
};

TEST_F(Missions, LevelCycleOpensTheVictoryOneSecondAfterTheListedKindsAreMet) {
    // Gone once a victory shrinks the enemies away; its entry stays, as a tally entry does.
    const eng::Ref<EnemyPlane> unlisted(place(bomber, ahead(900.0f)));
    for (const GoalCase& c : kGoalCases) {
        SCOPED_TRACE(c.name);
        // A goal watcher of the case before may still be waiting, as in the first case, whose goal
        // is never met. Left running, it would act on the tallies set here.
        game->stopAllRoutines();
        setLevel(c.type, {amountOf(fighter, 2)});
        game->killed[0].amount = c.fighterKills;
        // The listed fighter keeps the entry at 0, and the bomber's kills come behind it.
        game->killed.push_back(DestroyAmount{EnemyRef(unlisted), c.unlistedKills});
        game->gameOver = c.lost;
        game->shot = true;
        progress->levelCount = 0;
        progress->bonusCounter = 2;
        progress->isUsedRewardedBonus = true;

        game->startRoutine(game->LevelCycle());
        // The checks at 0.9 and 1.1 seconds lie on either side of the one-second wait.
        stepSeconds(0.9);
        EXPECT_EQ(progress->levelCount, 0) << "the goal waits a second";
        stepSeconds(0.2);
        // A lost level has gameOver set from the start and keeps it. Its shooting is stopped as
        // well, but no victory is counted.
        const bool met = c.victory || c.lost;
        EXPECT_EQ(progress->levelCount, c.victory ? 1 : 0);
        EXPECT_EQ(game->gameOver, met);
        EXPECT_EQ(game->shot, !met);
        // In the survive case the counter goes from 2 to 3 and the used rewarded bonus is cleared.
        // Elsewhere both keep the values set above.
        const bool survived = met && c.type == Level::LevelType::Survive;
        EXPECT_EQ(progress->bonusCounter, survived ? 3 : 2) << "only a survive goal counts toward the bonus";
        EXPECT_EQ(progress->isUsedRewardedBonus, !survived);
    }
}

TEST_F(Missions, LevelCycleOfAnEliminateLevelWaitsForEveryEnemy) {
    setLevel(Level::LevelType::EliminateAllTargets);
    EnemyPlane* last = place(fighter, ahead(150.0f));
    step();
    game->startRoutine(game->LevelCycle());
    // Twice the wait of a met goal, so the one enemy still flying is what holds the level open.
    stepSeconds(2.0);
    EXPECT_FALSE(game->gameOver);
    killByPlayer(*last);
    stepSeconds(1.2);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(progress->levelCount, 1);
}

// Picks up every key on the sea, as the player shooting them would.
void collectKeys(eng::Engine& engine, LoadManager& progress) {
    for (const auto& object : engine.objects()) {
        // A destroyed key stays in the list for a while, so those already on their way out are
        // skipped, or a key would be counted twice. Callers step afterwards to let the collected
        // ones go.
        if (object->name() == "KeyDrop" && object->activeInHierarchy() && !object->destroyPending()) {
            ++progress.collectedKey;
            eng::destroy(object.get());
        }
    }
}

TEST_F(Missions, KeySpawnHandsOutThreeKeysOverAChestCycle) {
    progress->collectedKey = 0;
    // The keys collected before each level are 0, 1, 2 and 2. With two in hand the third level
    // gives none, and the last key is kept for the last level of the cycle.
    const int expected[] = {1, 1, 0, 1};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        progress->keyPassedLevel = level;
        // keysDropped runs on through the levels, so each one is measured by the difference.
        const int before = keysDropped;
        game->startRoutine(game->KeySpawn());
        stepSeconds(3.0);
        EXPECT_EQ(keysDropped - before, expected[level]);
        collectKeys(*engine, *progress);
        stepSeconds(0.1);
    }
    EXPECT_EQ(progress->collectedKey, 3);
    EXPECT_EQ(logged("4 level expected to unlock the chest room"), 4);
}

struct KeyCase {
    const char* name;
    int collected;
    int passed;
    int keys;
};
// Before the last level at most one key is dropped. On the last, at 3 passed, everything missing
// comes at once: 3 - 0 = 3, or 3 - 1 = 2. Past the cycle it is one at a time again, even with two
// missing.
const KeyCase kKeyCases[] = {
    {"the first level of a cycle", 0, 0, 1},
    {"the last level, every key missed", 0, 3, 3},
    {"the last level, two keys missed", 1, 3, 2},
    {"past the cycle, keys still missing", 1, 4, 1},
    {"one key short before the last level", 2, 1, 0},
};

TEST_F(Missions, KeySpawnDropsTheKeysStillMissing) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        // A routine left over from the case before could drop its missed keys again and spoil this
        // count.
        game->stopAllRoutines();
        progress->collectedKey = c.collected;
        progress->keyPassedLevel = c.passed;
        const int before = keysDropped;
        const std::string told = std::to_string(c.keys) + " amount of key will spawned";
        // Two cases announce the same number, so lines logged earlier have to be taken off.
        const int toldBefore = logged(told);
        game->startRoutine(game->KeySpawn());
        // The number is announced within the first second, while the keys themselves have until
        // the third to fall.
        stepSeconds(1.0);
        EXPECT_EQ(logged(told) - toldBefore, 1);
        stepSeconds(2.0);
        EXPECT_EQ(keysDropped - before, c.keys);
        collectKeys(*engine, *progress);
        step();
    }
}

TEST_F(Missions, KeySpawnDropsAMissedKeyAgainAndSpreadsTheDrops) {
    progress->collectedKey = 0;
    progress->keyPassedLevel = 3;
    game->startRoutine(game->KeySpawn());
    // Late enough for all three keys to have dropped, and early enough that each is still there to
    // be measured.
    stepSeconds(2.6);
    const glm::vec3 from = game->verticalRotator->transform().position();
    const float aimBearing = bearingOf(from + game->verticalRotator->transform().forward(), from);
    int seen = 0;
    for (const auto& object : engine->objects()) {
        if (object->name() != "KeyDrop" || !object->activeInHierarchy()) continue;
        ++seen;
        const glm::vec3 at = object->transform().position();
        EXPECT_EQ(at.y, 150.0f);
        EXPECT_NEAR(horizontalDistance(at, from), 150.0f, 1e-2f);
        // The difference is folded to a signed angle, so that a pair on either side of 0 degrees,
        // such as 2 and 359, gives 3 and not -357.
        const float offset = eng::Rotation::signedDegrees(aimBearing - bearingOf(at, from));
        EXPECT_NEAR(offset, std::round(offset), 1e-2f) << "whole degrees";
        // The drops lie within ten whole-degree steps around the aim, from -5 to 4, where the
        // player can reach them without turning far.
        EXPECT_GE(std::round(offset), -5.0f);
        EXPECT_LE(std::round(offset), 4.0f);
    }
    ASSERT_EQ(seen, 3);

    // Two caught, one lost in the sea: that one falls again.
    int caught = 0;
    for (const auto& object : engine->objects()) {
        if (object->name() != "KeyDrop" || !object->activeInHierarchy()) continue;
        // Just the first two add to the tally. The third is destroyed uncounted, which leaves 2 of
        // 3 collected and one key to send.
        if (caught++ < 2) ++progress->collectedKey;
        eng::destroy(object.get());
    }
    stepSeconds(1.0);
    EXPECT_EQ(logged("1 amount of key will spawned"), 1);
    // Three at first and one again for the lost key.
    EXPECT_EQ(keysDropped, 4);
}

TEST_F(Missions, KeySpawnDropsNothingOnceEnoughKeysAreCollected) {
    progress->collectedKey = 3;
    game->startRoutine(game->KeySpawn());
    stepSeconds(3.0);
    EXPECT_EQ(logged("Enough key collected, no key spawn"), 1);
    EXPECT_EQ(keysDropped, 0);
}

// The real game scene, played through the pointer alone: a person aims and holds, lets go to take
// the second chance on the defeat screen, and aims again.
class PlayedThroughTheSecondChance : public EndLevelFixture {
protected:
    void SetUp() override {
        EndLevelFixture::SetUp();
        auto scripted = std::make_unique<eng::ScriptedInput>();
        // The engine takes ownership of the source below. This plain pointer is kept to feed it
        // and is valid as long as the engine holds that source.
        input = scripted.get();
        engine->input().setSource(std::move(scripted));
    }

    // The finger goes down and the crosshair follows the nearest enemy until `done` holds or the
    // ship is sunk; the finger comes up again.
    template <class Done>
    void playUntil(Done done, double seconds) {
        GameManager& level = game();
        InputPlayer person(level);
        const eng::Camera& camera = *eng::Camera::main();
        glm::vec2 pointer{540.0f, 1170.0f};
        input->pointerDown(pointer.x, pointer.y);
        // The press gets a frame of its own, so the game sees the finger go down before it starts
        // to move.
        step();
        // Also ends when the time runs out or the ship sinks, so a caller has to check for itself
        // whether `done` was reached.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done() && level.shipHealth > 0.0f; ++frame) {
            // A drag of zero means the aim needs no change, and then no move is sent. Otherwise
            // the drag is added to the place the finger has reached so far.
            if (const glm::vec2 drag = person.drag(camera); drag != glm::vec2(0.0f)) {
                pointer += drag;
                input->pointerMove(pointer.x, pointer.y);
            }
            step();
        }
        input->pointerUp(pointer.x, pointer.y);
        step();
    }
    bool onlyTheBossLeft() {
        const auto& planes = game().planes;
        // all_of is true for an empty list, hence the test before it: without that, a level whose
        // planes have not come yet would pass. An empty reference counts as no boss.
        return !planes.empty() && std::all_of(planes.begin(), planes.end(), [](const eng::Ref<EnemyPlane>& plane) {
            return plane && plane->isBoss;
        });
    }
};

TEST_F(PlayedThroughTheSecondChance, SunkWithOnlyTheBossLeftTheWatchedVideoResumesTheLevelAndItIsWon) {
    // One level with one plane and one airship: the smallest that has both a regular kind and a
    // boss. The watcher of the test can then stop exactly between the two.
    remote({{"level", R"({"level":[{"enemies":[{"type":"Plane","amount":1},{"type":"AirShip","amount":1}]}]})"}});
    bootWith(0, 0);
    ASSERT_EQ(game().currentLevel->levelType, Level::LevelType::Survive);
    playUntil([this] { return onlyTheBossLeft(); }, 60.0);
    ASSERT_TRUE(onlyTheBossLeft());

    // Sinks the ship by hand at a known moment, as the enemy's own fire would make the time of the
    // defeat uncertain.
    game().shipHealth = 0.0f;
    for (int i = 0; i < 60 * 4 && !shown(ui().defeat); ++i) step();
    ASSERT_TRUE(shown(ui().defeat));
    step();
    ASSERT_TRUE(tap(ui().defeat->getComponent<UISecondChance>()->trnButton));
    // The video's result comes after the tap, as it answers the request the button makes. The
    // second chance follows from it, with no direct call to SecondChance() here.
    video(eng::RewardedResult::Finished);
    step(2);
    EXPECT_FALSE(shown(ui().defeat)) << "never left on the defeat screen";
    EXPECT_TRUE(shown(ui().ingameUI));
    EXPECT_FALSE(game().gameOver);
    EXPECT_FLOAT_EQ(game().shipHealth, 100.0f);

    playUntil([this] { return shown(ui().victory); }, 180.0);
    EXPECT_TRUE(shown(ui().victory));
    EXPECT_EQ(progress().levelCount, 1);
    // The victory has to rest on the real tally: each listed kind, the boss included, must have
    // reached its number, with the kills from before the sinking counted in.
    for (const DestroyAmount& required : *game().currentLevel->requiredKills) {
        EXPECT_GE(game().KillsOf(required.targetPlane), required.amount);
    }
}

}  // namespace
}  // namespace test
