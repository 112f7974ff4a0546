/*
 * Averages the wheel's speed over its latest messages, kept in a ring that begins at first and
 * holds count entries.
 */
#include "traps/elevator/WheelHistory.h"

#include "controllers/protocol/InputMessages.h"

#include <algorithm>

namespace {

constexpr double MAX_ELAPSED_TIME = 0.1;
constexpr double kMinTimeStep = 0.001;
constexpr double kMaxRate = 1e6;

}  // namespace

void WheelHistory::Add(const MsgEvtWheelSpun& data)
{
    // A reloaded page starts its clock again.
    if (count > 0 && data.timestamp < back().timestamp)
        *this = {};

    messages[(first + count) % messages.size()] = {data.timestamp, data.delta};
    ++count;
    if (count <= 2)
        return;
    // At most one old message goes for each new one, so at least two remain and Average does not
    // divide by zero.
    if (back().timestamp - at(0).timestamp > MAX_ELAPSED_TIME || count > kMaxMessages) {
        first = (first + 1) % messages.size();
        --count;
    }
    averageRate = Average();
}

float WheelHistory::Average() const
{
    double sum = 0;
    double previous = at(0).timestamp;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [timestamp, delta] = at(i);
        // Times 0, 0.02 and 0.04 with deltas 5, 2 and 4 give rates of 100 and 200, so 150 on
        // average; the first message only marks the start. After a gap too short to count, the
        // next is measured from the last message that did.
        if (timestamp - previous > kMinTimeStep) {
            sum += delta / (timestamp - previous);
            previous = timestamp;
        }
    }
    return static_cast<float>(std::clamp(sum / static_cast<double>(count - 1), -kMaxRate, kMaxRate));
}
