/*
 * Checks how queued input events become the state a game reads on a frame: pressed now, held,
 * released now, position and axis. Events enter through a source that the Input owns, and one call
 * to sample() takes in a frame's events and moves the frame number on. State is read after that
 * call and stands until the next one. ScriptedInput supplies events at once or on a chosen frame,
 * and LiveInput collects them from a callback as the frame begins.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/LiveInput.h"
#include "platform/input/ScriptedInput.h"

namespace {

using eng::InputEvent;
using eng::Key;

// Gives a test an Input with a scripted source. Ownership of the source passes to the Input, so
// script is a borrowed pointer and must not be used after a test sets another source.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        auto owned = std::make_unique<eng::ScriptedInput>();
        // Taken before the move, since the unique_ptr is empty afterwards.
        script = owned.get();
        input.setSource(std::move(owned));
    }

    // Bundles the three flags so that one comparison checks them together; a stray extra flag
    // fails as surely as a missing one.
    struct Pointer {
        bool down, held, up;
        bool operator==(const Pointer&) const = default;
    };
    Pointer pointer() const { return {input.pointerDown(), input.pointerHeld(), input.pointerUp()}; }

    eng::Input input;
    eng::ScriptedInput* script = nullptr;
};

TEST_F(InputTest, PointerIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    script->pointerDown(540, 1170);
    input.sample();
    EXPECT_EQ(pointer(), (Pointer{true, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(540, 1170));

    script->pointerMove(600, 1100);
    input.sample();
    EXPECT_EQ(pointer(), (Pointer{false, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(600, 1100));

    input.sample();  // nothing new: still held, still there
    EXPECT_EQ(pointer(), (Pointer{false, true, false}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(600, 1100));

    // On the frame of release the pointer no longer counts as held, so up and held are not both
    // true here. The release also carries a position, which is taken over.
    script->pointerUp(610, 1090);
    input.sample();
    EXPECT_EQ(pointer(), (Pointer{false, false, true}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(610, 1090));

    input.sample();
    EXPECT_EQ(pointer(), (Pointer{false, false, false}));
}

// The events in before get a frame of their own, so those in events meet a pointer that is already
// pressed. The flags are what the second frame must show.
struct SameFrameCase {
    const char* name;
    std::vector<InputEvent> before;  // one frame earlier
    std::vector<InputEvent> events;  // all in one frame
    bool down, held, up;
};
// Held tells the state after the last event, while down and up tell what happened during the
// frame. A tap therefore gives down and up without held, and a release followed by a press gives
// all three.
const SameFrameCase kSameFrameCases[] = {
    {"tap: press and release", {}, {InputEvent::pointerDown(1, 2), InputEvent::pointerUp(3, 4)}, true, false, true},
    {"release and press again",
     {InputEvent::pointerDown(0, 0)},
     {InputEvent::pointerUp(1, 2), InputEvent::pointerDown(3, 4)},
     true, true, true},
    {"release without a press is ignored", {}, {InputEvent::pointerUp(3, 4)}, false, false, false},
    {"second press while held is only a move", {InputEvent::pointerDown(0, 0)}, {InputEvent::pointerDown(3, 4)},
     false, true, false},
};

TEST_F(InputTest, EventsInOneFrameApplyInOrder) {
    for (const SameFrameCase& c : kSameFrameCases) {
        SCOPED_TRACE(c.name);
        eng::Input fresh;
        auto owned = std::make_unique<eng::ScriptedInput>();
        eng::ScriptedInput* s = owned.get();
        fresh.setSource(std::move(owned));
        for (const InputEvent& e : c.before) s->push(e);
        fresh.sample();
        for (const InputEvent& e : c.events) s->push(e);
        fresh.sample();
        EXPECT_EQ(fresh.pointerDown(), c.down);
        EXPECT_EQ(fresh.pointerHeld(), c.held);
        EXPECT_EQ(fresh.pointerUp(), c.up);
        // True for every row, even where the release or the second press is otherwise ignored: its
        // position still counts.
        EXPECT_EQ(fresh.pointerPosition(), glm::vec2(3, 4));
        // A frame without events must clear down and up, whatever the previous frame held.
        fresh.sample();
        EXPECT_FALSE(fresh.pointerDown());
        EXPECT_FALSE(fresh.pointerUp());
    }
}

TEST_F(InputTest, KeysAreDownHeldAndUpLikeThePointer) {
    script->keyDown(Key::Escape);
    script->keyDown(Key::Space);
    // Space is pressed and released before the sample, so it reads down and up on that frame but
    // not held, and a quick press is not lost.
    script->keyUp(Key::Space);
    input.sample();
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_TRUE(input.keyHeld(Key::Escape));
    EXPECT_TRUE(input.keyDown(Key::Space));
    EXPECT_TRUE(input.keyUp(Key::Space));
    EXPECT_FALSE(input.keyHeld(Key::Space));
    EXPECT_FALSE(input.keyDown(Key::Enter));

    script->keyUp(Key::Escape);
    input.sample();
    EXPECT_FALSE(input.keyDown(Key::Escape));
    EXPECT_FALSE(input.keyHeld(Key::Escape));
    EXPECT_TRUE(input.keyUp(Key::Escape));
}

struct AxisCase {
    const char* name;
    std::vector<Key> held;
    float axisEvent;
    float expected;
};
// Keys and axis value are added and the sum is kept within -1 to 1: Right with an axis of 1 gives
// 1, not 2, and A against an axis of 1 gives 0. Two keys for the same side count no more than one.
const AxisCase kAxisCases[] = {
    {"nothing", {}, 0, 0},
    {"D", {Key::D}, 0, 1},
    {"left arrow", {Key::Left}, 0, -1},
    {"both D and right arrow", {Key::D, Key::Right}, 0, 1},
    {"both sides cancel", {Key::A, Key::D}, 0, 0},
    {"axis event alone", {}, -1, -1},
    {"half a stick", {}, 0.5f, 0.5f},
    {"key and axis limited to 1", {Key::Right}, 1, 1},
    {"key against axis", {Key::A}, 1, 0},
};

TEST_F(InputTest, HorizontalAxisComesFromKeysAndAxisEvents) {
    for (const AxisCase& c : kAxisCases) {
        SCOPED_TRACE(c.name);
        eng::Input fresh;
        auto owned = std::make_unique<eng::ScriptedInput>();
        // Events can be queued before the source is handed over; they wait for the first sample.
        for (Key k : c.held) owned->keyDown(k);
        owned->axis(c.axisEvent);
        fresh.setSource(std::move(owned));
        fresh.sample();
        EXPECT_FLOAT_EQ(fresh.getAxisRaw("Horizontal"), c.expected);
    }
}

// The axis is a lasting value and not an event of one frame. The second sample brings nothing new
// and still reads -1; it takes an axis event of 0 to return to rest.
TEST_F(InputTest, AxisHoldsItsValueUntilTheNextAxisEvent) {
    script->axis(-1);
    input.sample();
    input.sample();
    EXPECT_EQ(input.getAxisRaw("Horizontal"), -1.0f);
    script->axis(0);
    input.sample();
    EXPECT_EQ(input.getAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    // Must exist before the axis is read, so that it catches the message. Two reads of the unknown
    // name leave one line in it.
    eng::LogCapture capture;
    script->axis(1);
    input.sample();
    EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(input.getAxisRaw("Vertical"), 0.0f);
    EXPECT_TRUE(capture.containsError("input: no axis named \"Vertical\""));
    EXPECT_EQ(capture.lines().size(), 1u);
}

// The calls are not in frame order, so the source has to sort by frame, yet for frame 5 it must
// keep the release ahead of the press as they were given. Eight samples cover frames 0 to 7.
TEST_F(InputTest, ScheduledEventsArriveOnTheirFrameInTheOrderGiven) {
    script->schedule(5, InputEvent::pointerUp(2, 2));
    script->schedule(2, InputEvent::pointerDown(1, 1));
    script->schedule(5, InputEvent::pointerDown(3, 3));
    std::vector<long long> downFrames, upFrames;
    for (int i = 0; i < 8; ++i) {
        input.sample();
        if (input.pointerDown()) downFrames.push_back(input.frame());
        if (input.pointerUp()) upFrames.push_back(input.frame());
    }
    // Frame 5 releases and then presses again: both, and held afterwards.
    EXPECT_EQ(downFrames, (std::vector<long long>{2, 5}));
    EXPECT_EQ(upFrames, (std::vector<long long>{5}));
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(3, 3));
    EXPECT_TRUE(script->empty());
}

// Frames count from 0, so two samples have used up frames 0 and 1. The event set for frame 0 is
// not dropped but comes with the third sample, which is frame 2.
TEST_F(InputTest, EventsForAFramePastArriveAtTheNextSample) {
    input.sample();
    input.sample();
    script->schedule(0, InputEvent::keyDown(Key::Enter));
    input.sample();
    EXPECT_EQ(input.frame(), 2);
    EXPECT_TRUE(input.keyDown(Key::Enter));
}

// What is held is kept in the Input and not in its source. A new source that reports no release
// leaves the pointer held without a second press, and the same goes for having no source at all.
TEST_F(InputTest, HeldStateSurvivesASwapOfSource) {
    script->pointerDown(5, 5);
    input.sample();
    input.setSource(std::make_unique<eng::ScriptedInput>());
    input.sample();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerDown());
    input.setSource(nullptr);
    input.sample();
    EXPECT_TRUE(input.pointerHeld());
}

TEST(LiveInput, PumpRunsAtTheStartOfTheFrameAndItsEventsCountThatFrame) {
    eng::Input input;
    int pumps = 0;
    auto live = std::make_unique<eng::LiveInput>([&pumps](eng::LiveInput& queue) {
        // What a window's event loop does: push each queued event, here a quick click.
        ++pumps;
        // The first pump adds nothing, so the key seen on the first frame can only come from the
        // push made beforehand.
        if (pumps == 2) {
            queue.push(InputEvent::pointerDown(100, 200));
            queue.push(InputEvent::pointerUp(100, 200));
        }
    });
    live->push(InputEvent::keyDown(Key::Escape));  // pushed between frames, e.g. from a callback
    input.setSource(std::move(live));

    input.sample();
    EXPECT_EQ(pumps, 1);
    EXPECT_TRUE(input.keyDown(Key::Escape));
    EXPECT_FALSE(input.pointerDown());
    input.sample();
    EXPECT_EQ(pumps, 2);
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerUp());
    // Holds the events of the latest sample alone: the press and release of the click, without the
    // Escape key of the frame before.
    EXPECT_EQ(input.events().size(), 2u);
}

}  // namespace
