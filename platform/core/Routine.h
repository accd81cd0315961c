// platform/core/Routine: timed routines written as C++20 coroutines.
// A Routine owns its coroutine frame until a component starts it; then the scheduler owns it.
// Waiting routines resume once per frame, after the updates, tweens and delayed calls.
// What a routine does between waits is the game's; a wait resumes in a later frame, never the same.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

class RoutineTask;

using RoutineId = std::uint64_t;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;                 // the started routine this frame belongs to
        std::coroutine_handle<> continuation;        // the routine that awaits this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: it starts at once and the caller goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended routine waits for. Checked by the scheduler once per frame.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Condition };
    Kind kind = Kind::Frame;
    double until = 0.0;                    // game or real time to reach
    const void* conditionState = nullptr;  // the awaiting expression's predicate, in the routine's frame
    bool (*condition)(const void*) = nullptr;
};

namespace detail {
// Records the wait on the routine's task and suspends it.
void suspendOn(Routine::Handle h, const RoutineWait& wait);
double gameTimeNow();
double realTimeNow();
}  // namespace detail

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::suspendOn(h, wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::Frame}}; }

inline WaitAwaiter waitSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameTime, detail::gameTimeNow() + seconds}};
}

inline WaitAwaiter waitRealSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealTime, detail::realTimeNow() + seconds}};
}

// A condition that already holds does not wait; otherwise it is tested once per frame, after the
// updates. The predicate lives in the awaiting routine's frame, so waiting allocates nothing.
template <class Predicate>
struct ConditionAwaiter {
    Predicate predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w{RoutineWait::Kind::Condition};
        w.conditionState = &predicate;
        w.condition = [](const void* state) { return (*static_cast<const Predicate*>(state))(); };
        detail::suspendOn(h, w);
    }
    void await_resume() const noexcept {}
};

template <class Predicate>
ConditionAwaiter<Predicate> waitUntil(Predicate predicate) {
    return {std::move(predicate)};
}

template <class Predicate>
auto waitWhile(Predicate predicate) {
    return waitUntil([predicate = std::move(predicate)]() { return !predicate(); });
}

}  // namespace eng
