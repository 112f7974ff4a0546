#pragma once

#include <utility>

/// Marks what a test's phone does on its own device, from deciding what to send to composing it, as against what the
/// host does with a message once it arrives. The benchmarks count what the host allocates in a frame, and leave out
/// what a real phone would have done elsewhere.
class PhoneSide {
public:
    PhoneSide() { ++depth; }
    ~PhoneSide() { --depth; }
    PhoneSide(const PhoneSide&) = delete;
    PhoneSide& operator=(const PhoneSide&) = delete;

    static bool isActive() { return depth > 0; }

    /// Within a phone's work, what the host does with what the phone has sent.
    class Host {
    public:
        Host() : outer(std::exchange(depth, 0)) {}
        ~Host() { depth = outer; }
        Host(const Host&) = delete;
        Host& operator=(const Host&) = delete;

    private:
        int outer;
    };

private:
    static inline thread_local int depth = 0;
};
