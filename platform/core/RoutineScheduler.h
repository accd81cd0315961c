// platform/core/RoutineScheduler: keeps every started routine and resumes those whose wait is over.
// Owns the coroutine frames of started routines; destroys a frame when its owner stops it.
// resumeDue runs at its step of the frame; a routine started meanwhile runs at once to its first wait.
// Whose routine it is and why it stops is the component's; the scheduler only keeps the order.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace eng {

class Component;

class RoutineTask {
public:
    Component* owner = nullptr;
    RoutineId id = 0;
    Routine::Handle root;
    Routine::Handle leaf;     // the innermost routine, the one that is waiting
    RoutineWait wait;
    long long waitFrame = 0;  // the frame the wait began in; it resumes in a later one
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAllOwnedBy(const Component& owner);
    void resumeDue(long long frame, double gameTime, double realTime);

    size_t runningCount() const;
    static RoutineTask* current() { return current_; }

private:
    void run(RoutineTask& task);
    void finishIfDone(RoutineTask& task);
    void sweep();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineId nextId_ = 1;
    bool sweepNeeded_ = false;
    static inline RoutineTask* current_ = nullptr;
};

}  // namespace eng
