// game/flow/LevelEvents: what happens in a level, told to whoever listens (screens, reports, haptics).
// Owns one short list of listeners per kind of event; a listener is a plain function and a pointer
// to its owner, so subscribing and publishing never allocate.
// Delivery is synchronous and in subscription order, inside the call that publishes: a listener sees
// the level exactly as it was at that line. Listeners added or removed during a delivery take effect
// from the next one. The game does not know who listens; the layers above subscribe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Log.h"

class HitPart;

// A level was set up: its mission, tally and targets are ready to be shown.
struct LevelSetUp {};
// The player started the level (the first drag, or a tap where a tap starts play).
struct LevelStarted {
    std::int32_t level = 0;
};
// One of the player's bullets struck a part of an enemy.
struct PartHit {
    HitPart* part = nullptr;
};
// An enemy's bullet struck something: the ship, or a plane in its way.
struct EnemyShot {
    std::int32_t level = 0;
};
// The ship's health went down past one of its 10-point steps.
struct ShipHealthDropped {
    std::int32_t level = 0;
    float health = 0.0f;
};
// Something heavy struck the ship (a kamikaze, a bomb, a strike from the sea).
struct ShipStruck {};
// An enemy went down. A parachuter is a soldier, not a machine: it reports no kill of its own.
struct EnemyKilled {
    std::int32_t level = 0;
    bool soldier = false;
};
// A key was shot out of the sky and collected.
struct KeyCollected {
    std::int32_t level = 0;
};
// The last required enemy went down: the victory begins.
struct LevelWon {
    std::int32_t level = 0;
};
// The ship sank: the defeat begins.
struct LevelLost {
    std::int32_t level = 0;
};
// The end of a level has played out (the sail away, the sinking): its screen is due.
struct LevelOver {
    bool won = false;
};
// The level goes on where it was lost, after the second-chance offer was taken: the ship is whole
// again and the level no longer over.
struct SecondChanceTaken {};
// The player turned a switch of the settings panel.
struct HapticSwitched {
    bool on = true;
};
struct SoundSwitched {
    bool on = true;
};

// The listeners of one kind of event. Each kind has its own list, shared by the whole run.
template <class Event>
class LevelEvents {
public:
    using Handler = void (*)(void* owner, const Event& event);
    static constexpr std::size_t kMostListeners = 8;

    // Adds the listener at the end of the list; a second subscription of the same pair is ignored.
    static void subscribe(void* owner, Handler handler) {
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners[i].owner == owner && listeners[i].handler == handler) return;
        }
        if (count == kMostListeners) {
            eng::Log::error("events: too many listeners for one event; this one will not be told");
            return;
        }
        listeners[count++] = Listener{owner, handler};
    }

    // Removes every listener of this owner, keeping the order of the rest.
    static void unsubscribe(void* owner) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners[i].owner != owner) listeners[kept++] = listeners[i];
        }
        count = kept;
    }

    static void publish(const Event& event) {
        // A copy of the list as it stands, so a listener that subscribes or leaves does not disturb
        // this delivery.
        const std::array<Listener, kMostListeners> now = listeners;
        const std::size_t told = count;
        for (std::size_t i = 0; i < told; ++i) now[i].handler(now[i].owner, event);
    }

private:
    struct Listener {
        void* owner = nullptr;
        Handler handler = nullptr;
    };
    static inline std::array<Listener, kMostListeners> listeners{};
    static inline std::size_t count = 0;
};
