#pragma once

#include <chrono>
#include <vector>

/// How long `work` takes by the wall clock, in milliseconds.
template <class Work>
double Milliseconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
