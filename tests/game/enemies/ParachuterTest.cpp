/*
 * Flies waves of parachuters aboard a shared transport plane and checks when each one jumps, how
 * he falls, fires and dies, and what his death pays. Men join the plane held in the static
 * Parachuter::parachutePlane during a step, and it moves only after startGame(), so tests bring in
 * a wave, step, start the game and then fly. fly() records the frame and place of each drop for
 * the timing checks. Because the plane reference is static, it outlives a single man or case and
 * has to be reset between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Rotation.h"
#include "tests/game/enemies/SeaFixture.h"

namespace sea {
namespace {

// Half the length of the drop stretch: it runs from 50 before the centre point to 50 past it, 100
// units in all.
constexpr float kDropDistance = 50.0f;
// At 60 frames a second this is a third of a unit a frame, or about 0.0033 of the 100-unit
// stretch.
constexpr float kPlaneSpeed = 20.0f;
// How far the drop stretch's progress goes in one frame at that speed.
constexpr float kProgressPerFrame = kPlaneSpeed / 60.0f / (2.0f * kDropDistance);

class ParachuterTest : public SeaFixture {
protected:
    void SetUp() override {
        SeaFixture::SetUp();
        // Facing world -x, as in the game: the plane crosses along z, where the drop is measured.
        ship->transform().setEulerAngles({0.0f, 270.0f, 0.0f});
        // The reference is static, so without this a plane from an earlier test would still be
        // taken as the current one.
        Parachuter::parachutePlane.reset();
    }

    // A wave of parachuters brought in together, as the level cycle brings them.
    std::vector<Parachuter*> bringIn(int count, const eng::Template& source) {
        // No frame passes between the spawns, so the whole wave boards in the same step and is
        // spaced out together. The starts differ, but the entry point is the same for each.
        std::vector<Parachuter*> wave;
        for (int i = 0; i < count; ++i) {
            wave.push_back(spawn<Parachuter>(source, {-250.0f - 40.0f * i, 30.0f, 10.0f * i}, {-120.0f, 30.0f, 0.0f}));
        }
        return wave;
    }

    ParachutePlane* plane() const { return Parachuter::parachutePlane.get(); }

    // The plane crosses towards falling z, so progress is 0 at 50 above the centre's z, 0.5 at the
    // centre and 1 at 50 below it. The clamp holds it at 0 or 1 outside the stretch. There must be
    // a plane when this is called.
    float progress() const {
        const ParachutePlane& p = *plane();
        return glm::clamp((p.centerPoint.z + p.dropDistance - p.transform().position().z) / (2.0f * p.dropDistance), 0.0f, 1.0f);
    }

    // Steps until every one of them has been dropped, noting the frame and the progress of each drop.
    struct Drop {
        // Stays -1 for a man who was not dropped in time, which is what callers check for.
        long long frame = -1;
        float progress = 0.0f;
        glm::vec3 planeAt{0.0f};
        glm::vec3 jumperAt{0.0f};
    };
    // Results keep the order of `aboard`, not the order of the jumps. The loop visits each man
    // even after finding one still waiting, so that two who leave in the same frame are both
    // noted. On a timeout the missing drops keep their defaults.
    std::vector<Drop> fly(const std::vector<Parachuter*>& aboard, double seconds = 15.0) {
        std::vector<Drop> drops(aboard.size());
        stepUntil([&] {
            bool all = true;
            for (size_t i = 0; i < aboard.size(); ++i) {
                if (aboard[i]->deployed && drops[i].frame < 0) {
                    drops[i] = {eng::Time::frameCount(), progress(), plane()->transform().position(),
                                aboard[i]->transform().position()};
                }
                all = all && drops[i].frame >= 0;
            }
            return all;
        }, seconds);
        return drops;
    }
};

// With n aboard, man i (from 0) jumps at (i + 1) / (n + 1): of three, the second goes at 2 / 4 =
// 0.5.
TEST_F(ParachuterTest, EachJumpsWhenTheDropPassesHisEvenlySpacedPoint) {
    struct Case {
        const char* name;
        int aboard;
        std::vector<float> jumpAt;
    };
    const Case cases[] = {
        {"one alone jumps half way", 1, {0.5f}},
        {"three at a quarter, a half and three quarters", 3, {0.25f, 0.5f, 0.75f}},
        {"four, a fifth apart", 4, {0.2f, 0.4f, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parachuter::parachutePlane.reset();
        game->gameStarted = false;
        const std::vector<Parachuter*> wave = bringIn(c.aboard, parachuter(transport(100.0f, kDropDistance, kPlaneSpeed)));
        // Boarding happens in this frame; before it there is no plane and no jump point to check.
        step();
        ASSERT_TRUE(plane());
        ASSERT_EQ(plane()->parachuters.size(), wave.size()) << "one plane for them all";
        for (size_t i = 0; i < wave.size(); ++i) EXPECT_FLOAT_EQ(wave[i]->jumpPos, c.jumpAt[i]);
        const glm::vec3 waiting = plane()->transform().position();
        step(30);
        EXPECT_EQ(plane()->transform().position(), waiting) << "it flies once the game starts";

        startGame();
        const std::vector<Drop> drops = fly(wave);
        for (size_t i = 0; i < wave.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_GE(drops[i].frame, 0);
            EXPECT_GT(drops[i].progress, c.jumpAt[i]);
            // He goes in the first frame past his point, so the overshoot is at most one frame's
            // progress: for 0.25, up to about 0.2534. The extra 1% allows for float rounding.
            EXPECT_LE(drops[i].progress - c.jumpAt[i], kProgressPerFrame * 1.01f);
            // Out at the plane, a whole number of units below or above it, and a unit down already.
            const glm::vec3 at = drops[i].jumperAt;
            EXPECT_NEAR(horizontalDistance(at, drops[i].planeAt), 0.0f, 1e-3f);
            // He has already fallen one unit when the drop is seen, so it is added back before the
            // offset is compared with whole numbers.
            const float offset = at.y + 1.0f - drops[i].planeAt.y;
            EXPECT_NEAR(offset, std::round(offset), 1e-3f);
            EXPECT_GE(offset, -10.0f - 1e-3f);
            EXPECT_LE(offset, 9.0f + 1e-3f);
        }
        for (Parachuter* p : wave) eng::destroy(&p->gameObject());
        // The plane is not destroyed along with the men, so it is removed separately, and the step
        // lets both removals take effect before the next case.
        eng::destroy(&plane()->gameObject());
        step();
    }
}

TEST_F(ParachuterTest, OnePerUpdateInListOrderAndALateJoinerGoesFirst) {
    const eng::Template source = parachuter(transport(100.0f, kDropDistance, kPlaneSpeed));
    std::vector<Parachuter*> wave = bringIn(3, source);
    step();
    // The first two are both passed by the same update of the flight.
    wave[0]->jumpPos = 0.3f;
    // Set only after the boarding step, which had assigned 0.25, 0.5 and 0.75 and would have
    // overwritten these. The third man keeps 0.75.
    wave[1]->jumpPos = 0.3f;
    Parachuter* late = bringIn(1, source).front();
    step();
    ASSERT_EQ(plane()->parachuters.size(), 4u);
    // Joining a frame later gives him 0 and leaves the other men's points as they were.
    EXPECT_EQ(late->jumpPos, 0.0f);

    startGame();
    // Added last, so the late man is drops[3] although he jumps first.
    wave.push_back(late);
    const std::vector<Drop> drops = fly(wave);
    // Both points are passed in the same update, but one update drops one man, so the second
    // leaves exactly a frame later.
    EXPECT_EQ(drops[1].frame, drops[0].frame + 1);
    EXPECT_GT(drops[3].progress, 0.0f);
    // A jump point of 0 is passed in the first frame in which the plane has entered the stretch.
    EXPECT_LE(drops[3].progress, kProgressPerFrame * 1.01f);
    EXPECT_LT(drops[3].frame, drops[0].frame);
    EXPECT_GT(drops[2].progress, 0.75f);

    // The plane flies on to the end of its line, shrinks away and is gone from sight.
    ASSERT_TRUE(stepUntil([this] { return !plane()->gameObject().activeSelf(); }, 15.0));
    // The plane is switched off only after shrinking, and it has to stay at the end of its line
    // meanwhile.
    EXPECT_LT(glm::distance(plane()->transform().position(), plane()->endPoint), 1e-3f);
    EXPECT_EQ(plane()->transform().localScale(), glm::vec3(0.0f));
}

// A wave made again once the plane has flown its line (a second chance sends the rest again): a
// plane comes for it, or its men would stay aboard for good and the level could never end.
TEST_F(ParachuterTest, MenBroughtInAfterThePlaneHasFlownItsLineAreStillDropped) {
    struct Case {
        const char* name;
        bool planeGoneFromSight;  // or still shrinking away at the end of its line
    };
    const Case cases[] = {
        {"the plane shrinking away", false},
        {"the plane gone from sight", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parachuter::parachutePlane.reset();
        game->gameStarted = false;
        const eng::Template source = parachuter(transport(100.0f, kDropDistance, kPlaneSpeed));
        const std::vector<Parachuter*> first = bringIn(2, source);
        step();
        startGame();
        ASSERT_GE(fly(first).back().frame, 0);
        // A reference of its own to the first plane, because the static one is expected to move on
        // to another plane when the second wave comes.
        const eng::Ref<ParachutePlane> flown(plane());
        const glm::vec3 end = flown->endPoint;
        ASSERT_TRUE(stepUntil([&] { return glm::distance(flown->transform().position(), end) < 1e-3f; }, 15.0));
        step();
        if (c.planeGoneFromSight) {
            ASSERT_TRUE(stepUntil([&] { return !flown->gameObject().activeSelf(); }, 5.0));
        }

        // The game is still running here, so the new plane has to take the men aboard and fly
        // without another startGame().
        const std::vector<Parachuter*> again = bringIn(3, source);
        const std::vector<Drop> drops = fly(again);
        for (size_t i = 0; i < again.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(drops[i].frame, 0) << "dropped";
            EXPECT_NEAR(horizontalDistance(drops[i].jumperAt, drops[i].planeAt), 0.0f, 1e-3f) << "out of the plane";
        }
        EXPECT_NE(plane(), flown.get()) << "a plane of their own";
        for (Parachuter* p : first) eng::destroy(&p->gameObject());
        for (Parachuter* p : again) eng::destroy(&p->gameObject());
        step();
    }
}

// Aboard, a man is neither to be seen where the level made him nor to be shot; out of the door he is.
TEST_F(ParachuterTest, AboardHeIsNeitherSeenNorShotUntilHeJumps) {
    const std::vector<Parachuter*> wave = bringIn(1, parachuter(transport(100.0f, kDropDistance, kPlaneSpeed)));
    Parachuter& man = *wave.front();
    // Names the direct children that are active in the hierarchy, in child order, so an inactive
    // man or an inactive child counts as not shown.
    auto shown = [&man] {
        std::vector<std::string> parts;
        for (eng::Transform* child : man.transform().children()) {
            if (child->gameObject().activeInHierarchy()) parts.push_back(child->gameObject().name());
        }
        return parts;
    };
    // Checked before any step: he must be hidden from his creation on, not from his first update,
    // or he would flash up for a frame.
    EXPECT_TRUE(shown().empty()) << "the frame he is made";
    step(30);
    EXPECT_TRUE(shown().empty()) << "while the game waits to start";
    EXPECT_FALSE(man.hitParts.front()->gameObject().activeInHierarchy());

    startGame();
    ASSERT_TRUE(stepUntil([&man] { return man.deployed; }, 15.0));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Body", "Targeter"}));
    EXPECT_FALSE(man.exploded->activeSelf()) << "his wreck stays put away";
    EXPECT_GT(man.transform().position().y, 20.0f) << "out at the plane's height";
}

TEST_F(ParachuterTest, FallsFastAtFirstThenSettlesBetweenHisSpeedAndTwiceIt) {
    const float speeds[] = {0.1f, 0.25f};
    for (float speed : speeds) {
        SCOPED_TRACE(speed);
        Parachuter::parachutePlane.reset();
        const eng::Template source = kind<Parachuter>("Jumper", 0.0f, [speed](Parachuter& p) {
            p.parachutePlanePrefab = transport(100.0f, kDropDistance, kPlaneSpeed);
            // 0.1 is the default fall speed. It is left unset in that case, so the check after the
            // spawn also covers the default.
            if (speed != 0.1f) p.dropspeed = speed;
        });
        Parachuter* p = bringIn(1, source).front();
        EXPECT_FLOAT_EQ(p->dropspeed, speed);
        startGame();
        ASSERT_TRUE(stepUntil([p] { return p->deployed; }, 15.0));
        float last = p->transform().position().y;
        step();
        EXPECT_NEAR(last - p->transform().position().y, 1.0f, 0.05f) << "about a unit a frame out of the door";
        last = p->transform().position().y;
        // The fast start dies away over these 60 frames; only then is the steady fall sampled, one
        // frame at a time.
        step(60);
        std::vector<float> falls;
        for (int i = 0; i < 10; ++i) {
            last = p->transform().position().y;
            step();
            falls.push_back(last - p->transform().position().y);
        }
        for (float fall : falls) {
            // Speeds are per frame: a dropspeed of 0.25 has to settle somewhere from 0.25 to 0.5
            // units a frame. The exact value is left open, but all ten samples must agree.
            EXPECT_GE(fall, speed - 1e-4f);
            EXPECT_LE(fall, 2.0f * speed + 1e-4f);
            EXPECT_NEAR(fall, falls.front(), 1e-4f) << "settled";
        }
        eng::destroy(&p->gameObject());
        eng::destroy(&plane()->gameObject());
        step();
    }
}

TEST_F(ParachuterTest, ReachingTheSeaCountsAsThePlayersKillAndPays) {
    struct Case {
        const char* name;
        bool shot;
    };
    const Case cases[] = {
        {"he reaches the sea", false},
        {"he is shot away", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parachuter::parachutePlane.reset();
        const eng::Template source = parachuter(transport(100.0f, kDropDistance, kPlaneSpeed));
        // The tally starts at 2 for this same template, so the death has to raise the existing
        // entry to 3. Likewise 5 coins plus his 15 make 20.
        game->killed = {DestroyAmount{EnemyRef(source), 2}};
        game->levelMoney = 5;
        // Reports, blasts and haptics add up over the cases, so each is compared with its count
        // from before the man was brought in.
        const int died = events("Enemy_Died");
        const int blasts = activeCopies("Big_Explosion");
        const auto heavy = std::count(sdk->haptics.played.begin(), sdk->haptics.played.end(), eng::HapticKind::HeavyImpact);
        Parachuter* p = bringIn(1, source).front();
        p->money = 15;
        startGame();
        ASSERT_TRUE(stepUntil([p] { return p->deployed; }, 15.0));
        if (c.shot) {
            // Half a second of falling, so that he is shot in the air and well before the sea.
            step(30);
            p->hitParts.front()->PartHealth = 0.0f;
        }
        ASSERT_TRUE(stepUntil([p] { return p->isDead; }, 20.0));
        // Tells the two deaths apart: below the surface if he came down by himself, still above it
        // if he was shot.
        EXPECT_EQ(p->transform().position().y < 0.0f, !c.shot);
        EXPECT_EQ(game->killed.front().amount, 3);
        EXPECT_EQ(game->levelMoney, 20);
        EXPECT_FALSE(inPlanes(p));
        EXPECT_FALSE(p->gameObject().activeSelf());
        EXPECT_TRUE(p->exploded->activeInHierarchy());
        // His own object is inactive by now, so the wreck shows only because it was detached from
        // him.
        EXPECT_EQ(p->exploded->transform().parent(), nullptr);
        EXPECT_EQ(std::count(sdk->haptics.played.begin(), sdk->haptics.played.end(), eng::HapticKind::HeavyImpact), heavy + 1);
        EXPECT_EQ(events("Enemy_Died"), died) << "no report of this death";
        EXPECT_EQ(activeCopies("Big_Explosion"), blasts) << "no blast either";
        // Another frame with him dead must not count him a second time.
        step();
        EXPECT_EQ(game->killed.front().amount, 3) << "counted once";
        eng::destroy(&plane()->gameObject());
        step();
    }
}

TEST_F(ParachuterTest, FiresInBurstsOfASecondTwoOrThreeSecondsAfterHeJumps) {
    const eng::Template source = kind<Parachuter>("HighJumper", 0.0f, [](Parachuter& p) {
        p.parachutePlanePrefab = eng::Template("HighTransport", [] {
            eng::GameObject* root = eng::GameObject::create("HighTransport");
            auto* high = root->addComponent<ParachutePlane>();
            // Called before the fields below are set, so that the test's own distances and height
            // are the ones that stand.
            content::takeKindRow(*high);
            high->distanceFromShip = 100.0f;
            high->dropDistance = kDropDistance;
            high->altidude = 400.0f;  // a long way down: time for several bursts
            return root;
        });
        // Five rounds a second, so shots within a burst are 0.2 s apart.
        p.fireRate = 5.0f;
        p.guns.push_back(EnemyPlane::Guns{eng::Ref<eng::GameObject>(&p.gameObject()), {}});
    });
    Parachuter* p = bringIn(1, source).front();
    startGame();
    ASSERT_TRUE(stepUntil([p] { return p->deployed; }, 15.0));
    const double jumped = eng::Time::time();
    // Emptied at the jump, so the first entry is his first shot after it and its time gives the
    // delay.
    shots.clear();
    stepSeconds(12.0);
    ASSERT_FALSE(shots.empty());
    const double first = shots.front().time - jumped;
    // The delay is either 2 or 3 seconds and nothing between, with four frames of slack for the
    // steps involved.
    EXPECT_TRUE(std::abs(first - 2.0) < 4.0 * kFrame || std::abs(first - 3.0) < 4.0 * kFrame) << first;

    std::vector<std::vector<double>> bursts{{shots.front().time}};
    for (size_t i = 1; i < shots.size(); ++i) {
        const double gap = shots[i].time - shots[i - 1].time;
        // Shots in a burst are about 0.2 s apart and the pauses at least 2 s, so 1.5 parts them
        // clearly. A pause may run over by one firing interval and a few frames.
        if (gap > 1.5) {
            EXPECT_GE(gap, 2.0);
            EXPECT_LE(gap, 2.0 + 0.2 + 3.0 * kFrame);
            // Opens an empty burst, which the push below fills with the shot that ended the pause.
            bursts.emplace_back();
        }
        bursts.back().push_back(shots[i].time);
    }
    ASSERT_GE(bursts.size(), 3u);
    // The last burst is left out, as the end of the 12 s watch may have cut it short.
    for (size_t b = 0; b + 1 < bursts.size(); ++b) {
        EXPECT_LE(bursts[b].back() - bursts[b].front(), 1.0 + kFrame) << "burst " << b;
        // One second at 0.2 s a shot holds about five; four allows for frame rounding.
        EXPECT_GE(bursts[b].size(), 4u);
    }
    EXPECT_GT(p->transform().position().y, 0.0f) << "still in the air";
}

}  // namespace
}  // namespace sea
