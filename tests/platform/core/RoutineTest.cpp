/*
 * Steps routines, delayed calls and the clock frame by frame and checks on which frame their
 * effects show. A Host component starts the routines, step(n) runs n frames, and the routines
 * report back through counters, flags or gTrace. Host::update and the free coroutines append to
 * the same gTrace, so the order of its entries is the order of work within a frame. The expected
 * counts rest on a frame of 1/60 second: a one-second wait is 60 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

// Global because Host::update and the coroutines outside the fixture both write to it; SetUp
// empties it so that no entries carry over from an earlier test.
std::vector<std::string> gTrace;

class Host : public eng::Component {
public:
    bool flag = false;
    int updates = 0;

protected:
    void update() override {
        ++updates;
        gTrace.push_back("update");
    }
};

class Routines : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gTrace.clear();
        host = eng::GameObject::create("host")->addComponent<Host>();
    }
    Host* host = nullptr;
};

// Counts before it waits, so the counter is one ahead of the frames stepped: 1 right after the
// start, 4 after three frames. It has no end of its own and runs until something stops it.
eng::Routine countFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await eng::nextFrame();
    }
}

TEST_F(Routines, RunAtOnceToTheirFirstWaitThenOncePerFrame) {
    int frames = 0;
    host->startRoutine(countFrames(&frames));
    EXPECT_EQ(frames, 1);
    step(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedAndNeverResume) {
    int frames = 0;
    host->startRoutine(countFrames(&frames));
    step(2);
    // Deactivating drops the routine for good: the counter stays at 1 + 2 = 3 although the object
    // is active again for the five frames that follow.
    host->gameObject().setActive(false);
    host->gameObject().setActive(true);
    step(5);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(Routines, StopWhenTheirObjectIsDestroyed) {
    int frames = 0;
    host->startRoutine(countFrames(&frames));
    eng::destroy(&host->gameObject());
    step(3);
    EXPECT_EQ(frames, 2);  // the destroying frame still resumes it; destruction comes at its end
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

// The object goes inactive while this routine is itself running. The call does not cut it short;
// it runs on to the second wait and is not resumed from there, so after stays 0.
eng::Routine deactivateSelf(Host* host, int* after) {
    co_await eng::nextFrame();
    host->gameObject().setActive(false);
    co_await eng::nextFrame();
    ++*after;
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    int after = 0;
    host->startRoutine(deactivateSelf(host, &after));
    step(4);
    EXPECT_EQ(after, 0);
}

// The condition is tested as soon as the wait is reached, which is why "test" follows "wait"
// before any frame has passed. When it turns true, the routine goes on in that same frame.
eng::Routine waitFlag(Host* host) {
    gTrace.push_back("wait");
    co_await eng::waitUntil([host] {
        gTrace.push_back("test");
        return host->flag;
    });
    gTrace.push_back("resumed");
}

TEST_F(Routines, AConditionIsTestedOncePerFrameAfterTheUpdates) {
    // One frame runs before the trace is emptied, so the host is already updating when the routine
    // starts.
    step();
    gTrace.clear();
    host->startRoutine(waitFlag(host));
    EXPECT_EQ(gTrace, (std::vector<std::string>{"wait", "test"}));
    gTrace.clear();
    step(2);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"update", "test", "update", "test"}));
    gTrace.clear();
    host->flag = true;
    step();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"update", "test", "resumed"}));
}

eng::Routine recordAfterFrame() {
    co_await eng::nextFrame();
    gTrace.push_back("routine");
}

TEST_F(Routines, UpdatesRunBeforeRoutinesResume) {
    step();
    host->startRoutine(recordAfterFrame());
    gTrace.clear();
    step();
    EXPECT_EQ(gTrace, (std::vector<std::string>{"update", "routine"}));
}

eng::Routine waitGame(bool* done) {
    co_await eng::waitSeconds(1.0);
    *done = true;
}
eng::Routine waitReal(bool* done) {
    co_await eng::waitRealSeconds(1.0);
    *done = true;
}

TEST_F(Routines, AGameTimeScaleOfZeroHoldsGameTimeWaitsButNotRealTimeWaits) {
    bool game = false, real = false;
    host->startRoutine(waitGame(&game));
    host->startRoutine(waitReal(&real));
    // Set after both routines have begun to wait, so a change of scale also affects waits under
    // way. The 120 frames are two real seconds, enough for the real wait, while game time stands
    // still.
    eng::Time::setTimeScale(0.0f);
    step(120);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    eng::Time::setTimeScale(1.0f);
    // Game time starts from where it was held, so the full second is still to come: 60 frames, and
    // one more as room for rounding.
    step(61);
    EXPECT_TRUE(game);
}

// framesBefore is one less than the frames needed. At scale 0.4 a frame adds 0.4/60 second, so one
// second takes 150 frames and the routine must still wait after 149.
struct SecondsCase {
    const char* name;
    double seconds;
    float scale;
    int framesBefore;  // still waiting after this many frames
};
const SecondsCase kSecondsCases[] = {
    {"one second at full speed", 1.0, 1.0f, 59},
    {"half a second", 0.5, 1.0f, 29},
    {"one second slowed to 0.4", 1.0, 0.4f, 149},
    {"zero seconds waits a frame", 0.0, 1.0f, 0},
};

TEST_F(Routines, GameTimeWaitsEndOnTheFrameTheirTimeIsReached) {
    for (const SecondsCase& c : kSecondsCases) {
        SCOPED_TRACE(c.name);
        eng::Time::setTimeScale(c.scale);
        bool done = false;
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps copies of its parameters, while captures would stay in the lambda object and be
        // lost with it.
        auto wait = [](double s, bool* d) -> eng::Routine {
            co_await eng::waitSeconds(s);
            *d = true;
        };
        host->startRoutine(wait(c.seconds, &done));
        step(c.framesBefore);
        EXPECT_FALSE(done);
        // Two frames, not one: the first is the frame on which the time is due, the second allows
        // for rounding in the summed frame times.
        step(2);
        EXPECT_TRUE(done);
    }
}

eng::Routine inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await eng::nextFrame();
    log->push_back("inner end");
}
eng::Routine outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    // The inner routine starts at once, within the same call, and when it ends the outer one goes
    // on in that frame. One step therefore logs both "inner end" and "outer after inner".
    co_await inner(log);
    log->push_back("outer after inner");
    co_await eng::nextFrame();
    log->push_back("outer end");
}

TEST_F(Routines, ANestedRoutineRunsToItsEndBeforeItsCallerGoesOn) {
    std::vector<std::string> log;
    host->startRoutine(outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    step();
    EXPECT_EQ(log.back(), "outer after inner");
    step();
    EXPECT_EQ(log.back(), "outer end");
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(Routines, StoppingByHandleStopsOnlyThatRoutine) {
    int a = 0, b = 0;
    const eng::RoutineId first = host->startRoutine(countFrames(&a));
    host->startRoutine(countFrames(&b));
    host->stopRoutine(first);
    step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
}

// Adds nothing to the fixture; it gives the tests of delayed calls a suite name of their own.
class Invokes : public Routines {};

TEST_F(Invokes, DelayedCallsRunByNameAndCanBeCancelled) {
    std::vector<std::string> ran;
    host->invoke("Restart", 0.5f, [&] { ran.push_back("Restart"); });
    host->invoke("Other", 0.5f, [&] { ran.push_back("Other"); });
    EXPECT_TRUE(host->isInvoking("Restart"));
    host->cancelInvoke("Other");
    // Half a second is 30 frames, so after 29 nothing has run; two more pass the due frame.
    step(29);
    EXPECT_TRUE(ran.empty());
    step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"Restart"}));
    EXPECT_FALSE(host->isInvoking("Restart"));
}

TEST_F(Invokes, RepeatingCallsKeepTheirIntervalUntilTheObjectGoes) {
    int count = 0;
    host->invokeRepeating("Tick", 0.0f, 0.25f, [&] { ++count; });
    step(60);  // one second: at 0, 0.25, 0.5, 0.75 and 1.0
    EXPECT_EQ(count, 5);
    // The next call would be due 15 frames later, so the frame that still passes before the object
    // goes cannot add to the count.
    eng::destroy(&host->gameObject());
    step(60);
    EXPECT_EQ(count, 5);
}

// Sixty frames make one second and a fixed step is 1/50 second, hence 50 steps. A frame is shorter
// than a step, so on some frames the inner loop takes none.
TEST(Clock, FiftyFixedStepsInSixtyHeadlessFrames) {
    eng::Clock clock(true);
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        clock.advance();
        while (clock.takeFixedStep()) ++steps;
    }
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(clock.time(), 1.0, 1e-6);
}

}  // namespace
