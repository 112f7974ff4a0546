/*
 * Works out averages and quantiles of samples, and reads this process's memory use and page faults
 * from the kernel and the C library.
 */
#include "Measures.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace {

double MegabytesInStatus(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    // A line such as "VmRSS: 2048 kB" gives 2, since stod skips the spaces and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the kernel does not report " + std::string(field));
}

}  // namespace

double Quantile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    // The position is rounded down and neighbours are not blended: for four values, 0.5 * 3 = 1.5
    // picks index 1.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double Mean(const std::vector<double>& values)
{
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double ResidentMegabytes()
{
    return MegabytesInStatus("VmRSS:");
}

double PeakResidentMegabytes()
{
    return MegabytesInStatus("VmHWM:");
}

double PrivateMegabytes()
{
    return MegabytesInStatus("RssAnon:");
}

double HeapMegabytes()
{
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are not in the first figure, so the second adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}
