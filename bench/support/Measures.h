#pragma once

#include <chrono>
#include <ctime>
#include <vector>

/// How long `work` takes by the wall clock, in milliseconds.
template <class Work>
double Milliseconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How much processor time `work` takes by `clock`, in milliseconds: CLOCK_PROCESS_CPUTIME_ID counts all of this
/// process's threads, and CLOCK_THREAD_CPUTIME_ID the calling one. On a busy machine either varies less than the wall
/// clock, since neither counts the time that other programs took.
template <class Work>
double ProcessorMilliseconds(clockid_t clock, const Work& work)
{
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

/// The value that a `share` of the others lie below: 0.5 is the median, and 1 the greatest.
double Quantile(std::vector<double> values, double share);
double Mean(const std::vector<double>& values);

/// Of this process, now and at its highest, shared libraries included.
double ResidentMegabytes();
double PeakResidentMegabytes();
/// The part of that which no file backs.
double PrivateMegabytes();
/// What has been allocated and not freed.
double HeapMegabytes();
/// Of the whole process so far: each is a page that the system had to find and clear.
long PageFaults();
