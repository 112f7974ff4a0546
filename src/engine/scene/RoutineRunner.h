#pragma once

#include "engine/scene/Component.h"

/// A started routine with everything that it is nested in.
struct detail::Task {
    enum class Status { Running, Finished, Stopped };

    Routine outermost;
    Routine::Frame innermost;
    Ref<Component> host;
    std::uint32_t hostEpoch = 0;
    Status status = Status::Running;

    bool isWaiting = false;
    WaitKind wait = WaitKind::Frame;
    std::int64_t waitingSince = 0;  // a frame number; for the end of the frame, how many ends have begun
    double wakeTime = 0;
    bool (*isOver)(void* condition) = nullptr;
    void* condition = nullptr;
    /// Most routines that are awaited have one waiter, which comes from the kept blocks too.
    std::vector<std::shared_ptr<Task>, KeptAllocator<std::shared_ptr<Task>>> waiters;
};

/// Resumes the routines, in the order in which they were started.
class RoutineRunner {
public:
    static RoutineRunner& current();
    static bool IsRunning(const detail::Task& task);

    RoutineHandle Start(Component& host, Routine routine);
    void Suspend(detail::Task& task, detail::WaitKind wait, float seconds = 0);
    void SuspendOn(detail::Task& waiter, detail::Task& awaited);

    void RunFrame();
    void RunEndOfFrame();
    /// Frees the routines that are over. No routine may be executing.
    void Sweep();

private:
    static bool IsDue(detail::Task& task);
    static void Resume(detail::Task& task);
    static void Finish(detail::Task& task);

    std::vector<std::shared_ptr<detail::Task>> tasks;
    std::int64_t frameEnds = 0;
    /// How many times a routine has begun to wait for the end of a frame since the last end was run.
    std::size_t endOfFrameWaits = 0;
};
