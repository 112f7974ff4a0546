#pragma once

#include <deque>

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

    float Average() const;

    std::deque<Report> messages;  // oldest first
    float averageRate = 0;
};
