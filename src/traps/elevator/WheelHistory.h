#pragma once

#include <array>
#include <cstddef>

struct MsgEvtWheelSpun;

/// Works out how fast a phone's wheel turns, from its reports of the last tenth of a second.
class WheelHistory {
public:
    void Add(const MsgEvtWheelSpun& data);
    /// Degrees a second, clockwise positive; always finite. It holds until the next report.
    float rate() const { return averageRate; }

private:
    struct Report {
        double timestamp;
        double delta;
    };
    /// For a phone whose clock stands still. The link lets fewer through in a tenth of a second.
    static constexpr std::size_t kMaxMessages = 64;

    float Average() const;
    /// Counted from the oldest.
    const Report& at(std::size_t index) const { return messages[(first + index) % messages.size()]; }
    const Report& back() const { return at(count - 1); }

    // A ring with room for one report more than are kept, which comes in before the oldest goes.
    std::array<Report, kMaxMessages + 1> messages{};
    std::size_t first = 0;
    std::size_t count = 0;
    float averageRate = 0;
};
