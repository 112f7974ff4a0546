#pragma once

#include "engine/core/KeptBlocks.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace detail {
struct Task;
}

/// Timed behaviour, written as a coroutine. Calling the function does nothing yet: hand the result to
/// `Component::StartRoutine`, or `co_await` it inside another routine.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// Routines start on events all through play, so their frames come from the kept blocks; the size comes
        /// back with the frame, which tells the blocks where it belongs.
        static void* operator new(std::size_t size) { return detail::TakeKeptBlock(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::GiveBackKeptBlock(frame, size); }

        detail::Task* task = nullptr;
        std::coroutine_handle<promise_type> caller;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const noexcept { return !frame || frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Frame body) : frame(body) {}

    Frame frame;
};

/// A routine that has been started. Awaiting it waits until it has finished, and for ever if it was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// It was started at some time; it may be over.
    explicit operator bool() const { return task != nullptr; }
    bool isRunning() const;
    /// Safe on an empty handle, on a finished routine, and from inside the routine itself.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

    bool await_ready() const;
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::shared_ptr<detail::Task> started) : task(std::move(started)) {}

    std::shared_ptr<detail::Task> task;
};

namespace detail {

enum class WaitKind { Frame, ScaledTime, RealTime, EndOfFrame, Condition, OtherRoutine };

struct TimedWait {
    WaitKind kind;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const noexcept {}
};

void WaitForCondition(Routine::Frame waiter, bool (*isOver)(void* wait), void* wait);

template <class Condition, bool wanted>
struct ConditionWait {
    Condition condition;

    bool await_ready() { return static_cast<bool>(condition()) == wanted; }
    void await_suspend(Routine::Frame waiter)
    {
        WaitForCondition(
            waiter, [](void* wait) { return static_cast<ConditionWait*>(wait)->await_ready(); }, this);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

[[nodiscard]] inline detail::TimedWait NextFrame()
{
    return {detail::WaitKind::Frame};
}
/// After this frame has been drawn.
[[nodiscard]] inline detail::TimedWait EndOfFrame()
{
    return {detail::WaitKind::EndOfFrame};
}
/// Scaled time. Even 0 waits a frame.
[[nodiscard]] inline detail::TimedWait Seconds(float seconds)
{
    return {detail::WaitKind::ScaledTime, seconds};
}
[[nodiscard]] inline detail::TimedWait RealSeconds(float seconds)
{
    return {detail::WaitKind::RealTime, seconds};
}

/// Tests at once, and then once a frame.
template <class Condition>
[[nodiscard]] detail::ConditionWait<Condition, true> Until(Condition condition)
{
    return {std::move(condition)};
}

template <class Condition>
[[nodiscard]] detail::ConditionWait<Condition, false> While(Condition condition)
{
    return {std::move(condition)};
}
