/*
 * Runs tweens inside a live engine, stepping whole frames and reading the animated transforms in
 * between. Sixty steps make one second, so frame counts in the tests translate directly into
 * progress. A tween is held through a light handle that turns false once the tween has completed,
 * been killed or lost its object. Callbacks append to a shared trace or raise counters, which
 * shows the order and number of events as well as the values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
namespace Tweens = eng::Tweens;

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class TweenTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target = &eng::GameObject::create("target")->transform();
    }
    eng::Transform& make(const std::string& name) { return eng::GameObject::create(name)->transform(); }

    // Not owned here: once a test has destroyed the object and the frame has ended, this pointer
    // must not be used.
    eng::Transform* target = nullptr;
    std::vector<std::string> trace;
};

// The manager is created on demand, so an engine that has run no tweens has none; code asking the
// engine for it must expect null.
TEST_F(TweenTest, TheManagerInstallsItselfWithTheFirstTween) {
    EXPECT_EQ(engine->tweens(), nullptr);
    Tweens::move(*target, {1, 0, 0}, 1.0f);
    EXPECT_NE(engine->tweens(), nullptr);
    EXPECT_EQ(engine->tweens(), eng::TweenManager::current());
}

struct EaseCase {
    const char* name;
    // When false, setEase is not called at all and the ease beside it is ignored.
    bool named;
    Ease ease;
    float halfWay;
};
// Half way through a move from 0 to 10, out quad has covered 0.75 of it, linear 0.5 and in quad
// 0.25.
const EaseCase kHalfWay[] = {
    {"no ease named: out quad", false, Ease::Linear, 7.5f},
    {"linear", true, Ease::Linear, 5.0f},
    {"in quad", true, Ease::InQuad, 2.5f},
};

TEST_F(TweenTest, FollowTheirEaseAndOutQuadWhenNoneIsNamed) {
    for (const EaseCase& c : kHalfWay) {
        SCOPED_TRACE(c.name);
        target->setPosition({0, 0, 0});
        Tween t = Tweens::moveX(*target, 10.0f, 1.0f);
        if (c.named) t.setEase(c.ease);
        step(30);
        EXPECT_NEAR(target->position().x, c.halfWay, 1e-3f);
        step(30);
        EXPECT_FLOAT_EQ(target->position().x, 10.0f);
        // The handle turns false in the very frame that brings the target to its end value.
        EXPECT_FALSE(t);
    }
}

TEST_F(TweenTest, CompleteInTheFrameTheirTimeIsReachedAfterTheirLastUpdate) {
    Tween t = Tweens::scale(*target, 3.0f, 0.1f)
                  .onUpdate([&] { trace.push_back("update"); })
                  .onComplete([&] { trace.push_back("complete " + std::to_string(target->localScale().x)); });
    // At 60 frames a second 0.1 s is six frames, so five give five updates and the sixth adds a
    // last update and the completion: seven entries.
    step(5);
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_TRUE(t.isActive());
    step();
    ASSERT_EQ(trace.size(), 7u);
    EXPECT_EQ(trace[5], "update");
    // The completion callback already sees the final scale, so it can rely on the end value being
    // applied.
    EXPECT_EQ(trace[6], "complete " + std::to_string(3.0f));
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    step(3);
    EXPECT_EQ(trace.size(), 7u);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float atOneAndAQuarter;  // seconds into 1 s cycles from 0 to 10, linear
    float end;
};
// At 1.25 s the second cycle is a quarter done. Restart is at 2.5 again, yoyo is on its way back
// at 10 - 2.5, and incremental continues from 10 to 12.5.
const LoopCase kLoops[] = {
    {"restart twice ends at the end", 2, LoopType::Restart, 2.5f, 10.0f},
    {"yoyo twice ends where it started", 2, LoopType::Yoyo, 7.5f, 0.0f},
    {"yoyo three times ends at the end", 3, LoopType::Yoyo, 7.5f, 10.0f},
    {"incremental twice goes on by the change", 2, LoopType::Incremental, 12.5f, 20.0f},
};

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    for (const LoopCase& c : kLoops) {
        SCOPED_TRACE(c.name);
        target->setLocalPosition({0, 0, 0});
        int completions = 0;
        Tween t = Tweens::localMoveX(*target, 10.0f, 1.0f)
                      .setEase(Ease::Linear)
                      .setLoops(c.loops, c.type)
                      .onComplete([&] { ++completions; });
        step(75);
        EXPECT_NEAR(target->localPosition().x, c.atOneAndAQuarter, 1e-3f);
        // Runs out the remaining frames of all cycles: 45 for two loops, 105 for three.
        step(60 * c.loops - 75);
        EXPECT_NEAR(target->localPosition().x, c.end, 1e-4f);
        // The callback belongs to the whole tween, not to each cycle.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    // A loop count of -1 means endless; such a tween ends only by being killed or by losing its
    // object.
    Tween t = Tweens::scale(*target, 2.0f, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete([&] { completed = true; });
    step(600);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(target->localScale().x, 1.0f, 1e-3f);  // 20 whole cycles: back at the start
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    Tween t = Tweens::moveX(*target, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f).onUpdate([&] {
        trace.push_back("update");
    });
    step(10);
    target->setPosition({4, 0, 0});  // moved by someone else during the delay
    // 10 + 19 = 29 frames is one short of the 0.5 s delay, and update callbacks stay silent during
    // a delay.
    step(19);
    EXPECT_TRUE(trace.empty());
    step();  // the delay ends in this frame: the tween begins from where the target now is
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_NEAR(target->position().x, 4.0f, 1e-4f);
    step(30);
    // Half way from 4 to 10 is 7; a start value read at creation would give 5.
    EXPECT_NEAR(target->position().x, 7.0f, 1e-3f);
    step(30);
    EXPECT_FLOAT_EQ(target->position().x, 10.0f);
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, SeveralCompletingInOneFrameCompleteInCreationOrder) {
    // Free some slots first, so that creation order and slot order differ.
    std::vector<Tween> early;
    for (int i = 0; i < 5; ++i) early.push_back(Tweens::moveX(make("early"), 1.0f, 5.0f));
    early[1].kill();
    early[3].kill();
    step();
    for (const char* name : {"a", "b", "c"}) {
        // The name is captured by value because the loop variable is gone when the callback runs;
        // the text it points to is a literal and lives on.
        Tweens::moveY(make(name), 1.0f, 0.25f).onComplete([this, name] { trace.push_back(name); });
    }
    step(15);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenTest, ATweenCreatedInACallbackFirstMovesInTheNextFrame) {
    eng::Transform& other = make("other");
    Tween later;
    Tweens::moveX(*target, 1.0f, 0.1f).onComplete([&] {
        // This runs while the manager is advancing its tweens. The new one must sit out the rest
        // of that pass, or its first movement would depend on where it was stored.
        later = Tweens::moveX(other, 60.0f, 1.0f).setEase(Ease::Linear);
    });
    step(6);
    ASSERT_TRUE(later.isActive());
    EXPECT_FLOAT_EQ(other.position().x, 0.0f);
    step();
    // One frame of a 60 unit move over one second is 1 unit.
    EXPECT_NEAR(other.position().x, 1.0f, 1e-4f);

    // Made between frames, a tween moves in the very next advance.
    Tweens::moveY(*target, 60.0f, 1.0f).setEase(Ease::Linear);
    step();
    EXPECT_NEAR(target->position().y, 1.0f, 1e-4f);
}

TEST_F(TweenTest, EndWithoutCompletingWhenTheirObjectIsDestroyed) {
    bool completed = false;
    float fill = 0.0f;
    Tween move = Tweens::move(*target, {5, 5, 5}, 0.5f).onComplete([&] { completed = true; });
    // The getter and setter know nothing of any object; the first argument ties the tween to one,
    // so that it ends when that object goes.
    Tween value = Tweens::to(&target->gameObject(), [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f)
                      .onComplete([&] { completed = true; });
    step(10);
    eng::destroy(&target->gameObject());
    EXPECT_TRUE(move.isActive());  // destruction waits for the end of the frame
    step();
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(value.isActive());
    const float fillWhenDestroyed = fill;
    // Together with the earlier steps this is 51 frames, well past the 30 that either tween
    // needed, so a survivor would have completed by now.
    step(40);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(fill, fillWhenDestroyed);
    EXPECT_EQ(eng::TweenManager::current()->liveCount(), 0u);
}

TEST_F(TweenTest, KeepRunningWhileTheirObjectIsInactive) {
    bool completed = false;
    Tweens::scale(*target, 0.0f, 0.4f).onComplete([&] { completed = true; });
    step();
    target->gameObject().setActive(false);
    // The tween needs 24 frames, nearly all of them run while the object is inactive.
    step(30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(target->localScale(), glm::vec3(0.0f));
}

TEST_F(TweenTest, RealTimeTweensAdvanceWhenGameTimeIsStopped) {
    eng::Transform& other = make("other");
    eng::Time::setTimeScale(0.0f);
    Tween real = Tweens::moveX(*target, 10.0f, 1.0f).setRealTime();
    Tween game = Tweens::moveX(other, 10.0f, 1.0f);
    // A full second of frames passes, but with the time scale at 0 the game-time tween gets no
    // time at all and stays alive at its start.
    step(60);
    EXPECT_FLOAT_EQ(target->position().x, 10.0f);
    EXPECT_FALSE(real);
    EXPECT_FLOAT_EQ(other.position().x, 0.0f);
    EXPECT_TRUE(game);

    // A value no object owns, such as the game-time scale itself.
    Tweens::to(nullptr, eng::Time::timeScale, eng::Time::setTimeScale, 0.4f, 0.5f).setRealTime();
    step(30);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.4f);
}

TEST_F(TweenTest, KillEndsATweenWithOrWithoutItsCompletion) {
    int completions = 0;
    auto counted = [&] { ++completions; };

    Tween plain = Tweens::moveX(*target, 10.0f, 1.0f).setEase(Ease::Linear).onComplete(counted);
    step(30);
    // A plain kill leaves the target where it is, half way at 5, and skips the callback.
    plain.kill();
    step(60);
    EXPECT_NEAR(target->position().x, 5.0f, 1e-3f);
    EXPECT_EQ(completions, 0);

    // Killed with completion while still in its delay, the tween must jump to its end value and
    // report completion once. A second kill on the spent handle does nothing.
    Tween completing = Tweens::moveX(*target, 20.0f, 1.0f).setDelay(5.0f).onComplete(counted);
    completing.kill(true);
    EXPECT_FLOAT_EQ(target->position().x, 20.0f);
    EXPECT_EQ(completions, 1);
    completing.kill(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfOneTransformOnly) {
    eng::Transform& other = make("other");
    Tween a = Tweens::move(*target, {1, 1, 1}, 1.0f);
    Tween b = Tweens::scale(*target, 2.0f, 1.0f).setDelay(1.0f);
    Tween c = Tweens::scale(other, 2.0f, 1.0f);
    step();
    // The returned count includes the tween still waiting in its delay; the one on the other
    // transform is left running.
    EXPECT_EQ(Tweens::killAll(*target), 2);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    EXPECT_EQ(Tweens::killAll(*target), 0);
}

// Has no behaviour of its own: it exists so that a routine has a component to run on.
class Waiter : public eng::Component {};

// The parameters are taken by value or pointer because a coroutine outlives the call that starts
// it; a reference to a temporary handle would dangle after the first wait.
eng::Routine waitForTween(Tween tween, std::vector<std::string>* trace) {
    co_await tween.waitForCompletion();
    trace->push_back("resumed at frame " + std::to_string(eng::Time::frameCount()));
}

TEST_F(TweenTest, ARoutineResumesWhenItsTweenCompletesOrIsKilled) {
    auto* waiter = target->gameObject().addComponent<Waiter>();
    waiter->startRoutine(waitForTween(Tweens::moveX(*target, 1.0f, 0.1f), &trace));
    step(6);  // the tween completes in frame 6, and routines resume after tweens
    EXPECT_EQ(trace, (std::vector<std::string>{"resumed at frame 6"}));

    trace.clear();
    Tween long_ = Tweens::moveX(*target, 1.0f, 10.0f);
    waiter->startRoutine(waitForTween(long_, &trace));
    step(2);
    EXPECT_TRUE(trace.empty());
    // Killed between frames 8 and 9, so the routine resumes in frame 9. Killing must wake a
    // waiting routine too, or it would hang for good.
    long_.kill();
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"resumed at frame 9"}));

    trace.clear();
    waiter->startRoutine(waitForTween(Tween(), &trace));  // no tween: nothing to wait for
    // An empty handle does not suspend the routine, which therefore runs to its end inside
    // startRoutine, before any step.
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TweenTest, ALinearPathPassesThroughItsPointsInFull3DAtAnEvenSpeed) {
    const std::vector<glm::vec3> waypoints{{10, 0, 0}, {10, 0, 10}, {10, 10, 10}};
    // Three legs of 10 in 3 s make 10 units a second: 30 frames reach the middle of a leg and 30
    // more its end.
    Tween t = Tweens::path(*target, waypoints, 3.0f, eng::PathType::Linear).setEase(Ease::Linear);
    step(30);
    expectNear(target->position(), {5, 0, 0});
    for (const glm::vec3& p : waypoints) {
        step(30);
        expectNear(target->position(), p);
        step(30);
    }
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, APathStartsFromWhereTheTargetStandsWhenItBegins) {
    const std::vector<glm::vec3> waypoints{{0, 0, 10}};
    target->setPosition({0, 0, -10});
    Tweens::path(*target, waypoints, 1.0f, eng::PathType::Linear).setEase(Ease::Linear).setDelay(0.5f);
    step(10);
    target->setPosition({0, 0, 0});
    // 20 frames finish the delay and 30 run half of the path, from z 0 to z 5. Had the start been
    // taken at creation, the target would be at z 0, half way from -10 to 10.
    step(20 + 30);
    expectNear(target->position(), {0, 0, 5});
}

TEST_F(TweenTest, LookAheadTurnsTheTargetAlongThePath) {
    const std::vector<glm::vec3> corner{{10, 0, 0}, {10, 0, 10}};
    // The look-ahead is a fraction of the whole path: 0.1 of 20 units is 2 units in front of the
    // target.
    Tweens::path(*target, corner, 2.0f, eng::PathType::Linear).setEase(Ease::Linear).setLookAhead(0.1f);
    step(30);  // half way along the first leg, looking 2 units further along it
    expectNear(target->forward(), {1, 0, 0});
    step(27);  // 0.5 short of the corner: the point looked at is 1.5 round it
    const glm::vec3 nearCorner = target->forward();
    // The target is at (9.5, 0, 0) and looks at (10, 0, 1.5). That direction, normalized, is about
    // 0.32 in x and 0.95 in z.
    EXPECT_GT(nearCorner.z, 0.8f);
    EXPECT_GT(nearCorner.x, 0.2f);
    // At the very end no path is left to look at, so the direction of arrival must be kept instead
    // of one computed from a zero distance.
    step(63);  // arrived: still facing the way it came in
    expectNear(target->position(), {10, 0, 10});
    expectNear(target->forward(), {0, 0, 1});

    eng::Transform& climber = make("climber");
    const std::vector<glm::vec3> up{{0, 10, 10}, {0, 20, 20}};
    Tweens::path(climber, up, 2.0f, eng::PathType::CatmullRom).setEase(Ease::Linear).setLookAhead(0.1f);
    step(30);
    // The path climbs at 45 degrees, so the target must pitch upward and not merely turn about the
    // vertical axis.
    expectNear(climber.forward(), glm::normalize(glm::vec3(0, 1, 1)), 1e-2f);
}

TEST_F(TweenTest, PunchSwingsAndEndsAtTheOriginalScale) {
    struct PunchCase {
        const char* name;
        float elasticity;
        bool swingsBelow;
    };
    const PunchCase cases[] = {{"full elasticity swings back past the start", 1.0f, true},
                               {"no elasticity only punches outward", 0.0f, false}};
    for (const PunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        target->setLocalScale(glm::vec3(2.0f));
        float highest = 2.0f;
        float lowest = 2.0f;
        Tween t = Tweens::punchScale(*target, glm::vec3(0.2f), 0.5f, 2, c.elasticity).onUpdate([&] {
            highest = std::max(highest, target->localScale().x);
            lowest = std::min(lowest, target->localScale().x);
        });
        step(30);
        EXPECT_FALSE(t);
        // Compared exactly: small leftovers would add up if an object were punched again and
        // again.
        EXPECT_EQ(target->localScale(), glm::vec3(2.0f));
        EXPECT_GT(highest, 2.1f);
        // One comparison serves both cases: with elasticity the scale must drop clearly below 2,
        // and without it must not.
        EXPECT_EQ(lowest < 1.99f, c.swingsBelow);
    }
}

TEST_F(TweenTest, ShakeRotationSwingsAndReturnsToItsStartRotation) {
    const glm::quat start = eng::Rotation::fromEuler({0, 30, 0});
    target->setLocalRotation(start);
    float widest = 0.0f;
    Tweens::shakeRotation(*target, 1.0f, glm::vec3(0, 0, 15)).onUpdate([&] {
        widest = std::max(widest, eng::Rotation::angle(target->localRotation(), start));
    });
    step(60);
    EXPECT_GT(widest, 5.0f);
    // The shake may not exceed its strength of 15 degrees; the extra 0.01 allows for rounding.
    EXPECT_LE(widest, 15.01f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // what must be close to 1.
    EXPECT_GT(std::abs(glm::dot(target->localRotation(), start)), 0.999999f);
}

TEST_F(TweenTest, RotationsTurnTheShortestWay) {
    target->setRotation(eng::Rotation::fromEuler({0, 350, 0}));
    // From 350 to 10 degrees the short way is 20 degrees, with 0 in the middle; the long way is
    // 340 degrees and would be at 180 half way.
    Tweens::rotate(*target, glm::vec3(0, 10, 0), 1.0f).setEase(Ease::Linear);
    step(30);
    // The signed angle turns a result such as 359.99 into -0.01, which a plain comparison with 0
    // would reject.
    EXPECT_NEAR(eng::Rotation::signedDegrees(target->eulerAngles().y), 0.0f, 1e-2f);  // through 0, not back round through 180
    step(30);
    EXPECT_NEAR(target->eulerAngles().y, 10.0f, 1e-2f);
}

}  // namespace
