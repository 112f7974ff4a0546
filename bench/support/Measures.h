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

/// How much processor time `work` takes over all of this process's threads, in milliseconds. On a busy machine this
/// varies less than the wall clock, though a thread that waits by spinning counts too.
template <class Work>
double ProcessorMilliseconds(const Work& work)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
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
