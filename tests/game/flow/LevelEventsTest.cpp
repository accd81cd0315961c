/*
 * Checks whom LevelEvents<Probe> tells of an event, in what order, and what happens when its
 * places run out. Listeners append their name and the event's number to one shared vector, so a
 * single comparison shows both who heard and when. The subscriptions are static and outlive a
 * test, so teardown has to take every listener off again.
 */
#include "game/flow/LevelEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An event kind of these tests' own, so the game's listeners are not in its list.
struct Probe {
    int value = 0;
};

struct Listener {
    std::string name;
    std::vector<std::string>* heard = nullptr;
    static void hear(void* owner, const Probe& event) {
        auto* self = static_cast<Listener*>(owner);
        self->heard->push_back(self->name + std::to_string(event.value));
    }
};

class LevelEventsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Covers listeners that were refused or have already left too, so unsubscribing an owner
        // that is not in the list has to be harmless.
        for (Listener& listener : listeners) LevelEvents<Probe>::unsubscribe(&listener);
    }
    Listener& make(const std::string& name) {
        listeners.push_back(Listener{name, &heard});
        return listeners.back();
    }
    std::vector<std::string> heard;
    // Subscriptions hold the address of a Listener, so the vector must not grow and move them. The
    // extra place is for the listener that gets refused.
    std::vector<Listener> listeners = [] {
        std::vector<Listener> made;
        made.reserve(LevelEvents<Probe>::kMostListeners + 1);
        return made;
    }();
};

TEST_F(LevelEventsTest, ListenersHearEachEventAtOnceInTheOrderTheySubscribed) {
    Listener& hud = make("hud");
    Listener& report = make("report");
    Listener& haptic = make("haptic");
    for (Listener* l : {&hud, &report, &haptic}) LevelEvents<Probe>::subscribe(l, &Listener::hear);
    LevelEvents<Probe>::subscribe(&report, &Listener::hear);  // twice: still told once

    LevelEvents<Probe>::publish({1});
    EXPECT_EQ(heard, (std::vector<std::string>{"hud1", "report1", "haptic1"}));

    // One leaves: the others keep their order.
    LevelEvents<Probe>::unsubscribe(&report);
    heard.clear();
    LevelEvents<Probe>::publish({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"hud2", "haptic2"}));
}

// A screen that closes, or one that opens, while an event is being told changes only the next one.
TEST_F(LevelEventsTest, ListenersJoiningOrLeavingDuringAnEventCountFromTheNext) {
    // Static because the lambda below captures nothing and can still reach them.
    static Listener* late = nullptr;
    static Listener* leaving = nullptr;
    Listener& first = make("first");
    leaving = &make("leaving");
    late = &make("late");
    LevelEvents<Probe>::subscribe(&first, [](void* owner, const Probe& event) {
        Listener::hear(owner, event);
        LevelEvents<Probe>::unsubscribe(leaving);
        LevelEvents<Probe>::subscribe(late, &Listener::hear);
    });
    LevelEvents<Probe>::subscribe(leaving, &Listener::hear);

    LevelEvents<Probe>::publish({1});
    // "leaving" is unsubscribed before its turn and still hears event 1, while "late" has to wait
    // for event 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "leaving1"}));
    heard.clear();
    LevelEvents<Probe>::publish({2});
    EXPECT_EQ(heard, (std::vector<std::string>{"first2", "late2"}));
}

TEST_F(LevelEventsTest, AListenerBeyondTheLastPlaceIsRefusedWithAnErrorLine) {
    for (std::size_t i = 0; i < LevelEvents<Probe>::kMostListeners; ++i) {
        LevelEvents<Probe>::subscribe(&make("l" + std::to_string(i)), &Listener::hear);
    }
    Listener& extra = make("extra");
    eng::LogCapture log;
    LevelEvents<Probe>::subscribe(&extra, &Listener::hear);
    EXPECT_TRUE(log.containsError("events: too many listeners"));

    LevelEvents<Probe>::publish({7});
    EXPECT_EQ(heard.size(), LevelEvents<Probe>::kMostListeners);
    // The last listener to fit is still at the end, so the refused one replaced nobody.
    EXPECT_EQ(heard.back(), "l" + std::to_string(LevelEvents<Probe>::kMostListeners - 1) + "7");
}

}  // namespace
