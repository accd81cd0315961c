/*
 * Drives each started coroutine as a task: a chain of nested routines of which only the innermost,
 * the leaf, is resumed. resumeDue picks the tasks whose wait is over and hands them to run, which
 * resumes the leaf until control comes back. Ending, throwing and stopping set flags that
 * finishIfDone acts on by destroying the frames. The emptied entries stay in the list until sweep.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested routine passes control straight to the one awaiting it. If the task was stopped
    // meanwhile the parent must not run on, so control returns to run instead.
    if (p.continuation && !(p.task && p.task->stopRequested)) return p.continuation;
    if (p.task && !p.continuation) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine: stopped by an uncaught exception: ") + e.what());
    } catch (...) {
        Log::error("routine: stopped by an uncaught exception");
    }
    // The exception does not reach an awaiting routine: this flag makes run tear down the whole
    // chain.
    if (task) task->stopRequested = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    // Sharing the parent's task lets a wait inside the nested routine become the task's leaf.
    // Returning the handle starts the nested routine within the same resume, with no frame lost.
    handle_.promise().task = parent.promise().task;
    handle_.promise().continuation = parent;
    return handle_;
}

namespace detail {

void suspendOn(Routine::Handle h, const RoutineWait& wait) {
    RoutineTask* task = h.promise().task;
    task->leaf = h;
    task->wait = wait;
    task->waitFrame = Engine::current().clock().frameCount();
}

double gameTimeNow() { return Engine::current().clock().time(); }
double realTimeNow() { return Engine::current().clock().unscaledTime(); }

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_) {
        if (task->root) task->root.destroy();
    }
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    task->owner = &owner;
    task->id = nextId_++;
    task->root = routine.release();
    task->leaf = task->root;
    task->root.promise().task = task.get();
    ++owner.routineCount_;
    RoutineTask* raw = task.get();
    // Growing the vector moves the pointers, not the tasks, so raw stays valid even if the routine
    // starts others while it runs.
    tasks_.push_back(std::move(task));
    run(*raw);
    return raw->id;
}

void RoutineScheduler::run(RoutineTask& task) {
    RoutineTask* previous = current_;
    current_ = &task;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    current_ = previous;
    finishIfDone(task);
}

void RoutineScheduler::finishIfDone(RoutineTask& task) {
    if (!task.finished && !task.stopRequested) return;
    if (task.root) {
        // Destroying the outermost frame destroys every nested routine it was awaiting.
        task.root.destroy();
        task.root = {};
        task.leaf = {};
        --task.owner->routineCount_;
    }
    task.finished = true;
    sweepNeeded_ = true;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& task : tasks_) {
        if (task->id != id || task->finished) continue;
        task->stopRequested = true;
        // A frame cannot be destroyed while it runs. If A starts B and B stops A, A is only
        // flagged here and goes when its own run returns.
        if (!task->running) finishIfDone(*task);
        return;
    }
}

void RoutineScheduler::stopAllOwnedBy(const Component& owner) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.owner != &owner || task.finished) continue;
        task.stopRequested = true;
        if (!task.running) finishIfDone(task);
    }
}

void RoutineScheduler::resumeDue(long long frame, double gameTime, double realTime) {
    // Tasks added during the pass have already run to their first wait, so they are left out.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        // A wait begun in frame 10 is first looked at in frame 11, even if its time has already
        // come.
        if (task.finished || task.running || task.waitFrame >= frame) continue;
        bool due = false;
        switch (task.wait.kind) {
            case RoutineWait::Kind::Frame: due = true; break;
            case RoutineWait::Kind::GameTime: due = gameTime >= task.wait.until; break;
            case RoutineWait::Kind::RealTime: due = realTime >= task.wait.until; break;
            case RoutineWait::Kind::Condition: due = task.wait.condition(task.wait.conditionState); break;
        }
        if (due) run(task);
    }
    // Erasing during the loop would shift the indexes and free tasks still in use.
    sweep();
}

void RoutineScheduler::sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                [](const std::unique_ptr<RoutineTask>& t) { return t->finished; }),
                 tasks_.end());
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](const std::unique_ptr<RoutineTask>& t) { return !t->finished; }));
}

}  // namespace eng
