#include "traps/elevator/WheelHistory.h"

#include "controllers/protocol/InputMessages.h"

#include <algorithm>

namespace {

constexpr double MAX_ELAPSED_TIME = 0.1;
constexpr double kMinTimeStep = 0.001;
/// For a phone whose clock stands still. The link lets fewer through in a tenth of a second.
constexpr std::size_t kMaxMessages = 64;
constexpr double kMaxRate = 1e6;

}  // namespace

void WheelHistory::Add(const MsgEvtWheelSpun& data)
{
    // A reloaded page starts its clock again.
    if (!messages.empty() && data.timestamp < messages.back().timestamp)
        *this = {};

    messages.push_back({data.timestamp, data.delta});
    if (messages.size() <= 2)
        return;
    if (messages.back().timestamp - messages.front().timestamp > MAX_ELAPSED_TIME || messages.size() > kMaxMessages)
        messages.pop_front();
    averageRate = Average();
}

float WheelHistory::Average() const
{
    double sum = 0;
    double previous = messages.front().timestamp;
    for (const auto& [timestamp, delta] : messages) {
        if (timestamp - previous > kMinTimeStep) {
            sum += delta / (timestamp - previous);
            previous = timestamp;
        }
    }
    return static_cast<float>(std::clamp(sum / static_cast<double>(messages.size() - 1), -kMaxRate, kMaxRate));
}
