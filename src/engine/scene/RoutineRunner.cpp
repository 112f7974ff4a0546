/*
 * Drives coroutines as tasks, each holding the outermost routine and the innermost one, which is
 * resumed next. A wait records its terms on the task and returns control to Resume, which
 * otherwise goes on into or out of nested routines. RunFrame and RunEndOfFrame resume the tasks
 * that are due, and Finish resumes the waiters. Stopping only changes what IsRunning reports; the
 * coroutine frames stay until Sweep, which must not run inside a routine.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/core/KeptBlocks.h"

using detail::Task;
using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept
{
    const Routine replaced(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

void Routine::await_suspend(Frame caller) const
{
    promise_type& promise = frame.promise();
    // Nothing is resumed here. The wait flag stays clear, so the loop in Resume goes on with the
    // nested frame, and `caller` leads it back afterwards.
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->innermost = frame;
}

void Routine::await_resume() const
{
    if (frame && frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::isRunning() const
{
    return task && RoutineRunner::IsRunning(*task);
}

void RoutineHandle::Stop() const
{
    if (isRunning())
        task->status = Task::Status::Stopped;
}

bool RoutineHandle::await_ready() const
{
    // A stopped routine isn't ready either: SuspendOn then registers no waiter, and the wait never
    // ends.
    return !task || task->status == Task::Status::Finished;
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const
{
    RoutineRunner::current().SuspendOn(*waiter.promise().task, *task);
}

void detail::TimedWait::await_suspend(Routine::Frame waiter) const
{
    RoutineRunner::current().Suspend(*waiter.promise().task, kind, seconds);
}

void detail::WaitForCondition(Routine::Frame waiter, bool (*isOver)(void*), void* wait)
{
    Task& task = *waiter.promise().task;
    task.isOver = isOver;
    task.condition = wait;
    RoutineRunner::current().Suspend(task, WaitKind::Condition);
}

bool RoutineRunner::IsRunning(const Task& task)
{
    const Component* host = task.host.get();
    // A new epoch on the host ends the tasks started under the old one, without a visit to each.
    return task.status == Task::Status::Running && host && host->routineEpoch == task.hostEpoch;
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine)
{
    const auto task = std::allocate_shared<Task>(detail::KeptAllocator<Task>{});
    if (routine.await_ready()) {
        task->status = Task::Status::Finished;
        return RoutineHandle(task);
    }
    task->innermost = routine.frame;
    task->innermost.promise().task = task.get();
    task->outermost = std::move(routine);
    task->host = host;
    task->hostEpoch = host.routineEpoch;
    // Listed before the first step, because the routine may at once wait for another, and
    // SuspendOn takes the waiter's pointer from this list.
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineRunner::Suspend(Task& task, WaitKind wait, float seconds)
{
    // Frame times are rounded, and a wait of a whole number of frames should not take one more.
    constexpr double kSlack = 1e-6;
    task.isWaiting = true;
    task.wait = wait;
    if (wait == WaitKind::EndOfFrame)
        ++endOfFrameWaits;
    task.waitingSince = wait == WaitKind::EndOfFrame ? frameEnds : Time::frame();
    // Waiting 0.5 seconds from time 10 gives 10.499999.
    task.wakeTime = (wait == WaitKind::RealTime ? Time::unscaledNow() : Time::now()) + seconds - kSlack;
}

void RoutineRunner::SuspendOn(Task& waiter, Task& awaited)
{
    Suspend(waiter, WaitKind::OtherRoutine);
    if (IsRunning(awaited))
        awaited.waiters.push_back(*std::ranges::find(tasks, &waiter, &std::shared_ptr<Task>::get));
}

bool RoutineRunner::IsDue(Task& task)
{
    switch (task.wait) {
    case WaitKind::Frame: return true;
    case WaitKind::ScaledTime: return Time::now() >= task.wakeTime;
    case WaitKind::RealTime: return Time::unscaledNow() >= task.wakeTime;
    case WaitKind::Condition: return task.isOver(task.condition);
    default: return false;
    }
}

void RoutineRunner::Resume(Task& task)
{
    // Nested routines are entered and left here, so a routine that has been stopped never goes one step further.
    task.isWaiting = false;
    while (!task.isWaiting && IsRunning(task)) {
        const Routine::Frame frame = task.innermost;
        frame.resume();
        if (!frame.done())
            continue;
        task.innermost = frame.promise().caller;
        if (!task.innermost)
            return Finish(task);
    }
}

void RoutineRunner::Finish(Task& task)
{
    const bool wasStopped = !IsRunning(task);
    // Stopped until proven otherwise: if await_resume throws the routine's failure, the status
    // stays so and the waiters are not resumed.
    task.status = Task::Status::Stopped;
    Guarded(task.host.get(), "a routine", [&] {
        task.outermost.await_resume();
        if (!wasStopped)
            task.status = Task::Status::Finished;
    });
    if (task.status == Task::Status::Finished)
        for (const auto& waiter : std::exchange(task.waiters, {}))
            Resume(*waiter);
}

void RoutineRunner::RunFrame()
{
    const std::int64_t frame = Time::frame();
    // By index, since a resumed routine may start others, which are added to the list. Those have
    // begun to wait in this frame and are passed over.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.waitingSince >= frame)
            continue;
        // Only a condition runs code of the routine's own; any other wait is told by the clock and the task alone,
        // and is looked at before its host.
        const bool isCondition = task.wait == WaitKind::Condition;
        if (!isCondition && !IsDue(task))
            continue;
        // A condition lives in the coroutine's frame and may use the host, so it is asked only
        // while the task is running.
        if (!IsRunning(task))
            continue;
        try {
            if (!isCondition || IsDue(task))
                Resume(task);
        } catch (...) {
            task.status = Task::Status::Stopped;
            ReportCurrentException(task.host.get(), "a routine's condition");
        }
    }
}

void RoutineRunner::RunEndOfFrame()
{
    // Counted up before the loop: a wait begun at count 4 is due at 5, while one begun during this
    // loop records 5 and stays until the next end.
    ++frameEnds;
    // Every routine that waited for the end of a frame was resumed at the last one, so there is nothing to do here
    // unless one has begun to wait since.
    if (std::exchange(endOfFrameWaits, 0) == 0)
        return;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (task.wait == WaitKind::EndOfFrame && task.waitingSince < frameEnds)
            Resume(task);
    }
}

void RoutineRunner::Sweep()
{
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (IsRunning(task))
            continue;
        // Destroying the outermost frame takes the nested routines along, whose Routine objects
        // live in the frames that await them.
        task.outermost = {};
        task.waiters.clear();
    }
    std::erase_if(tasks, [](const auto& task) { return !task->outermost.frame; });
}
