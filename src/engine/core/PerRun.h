#pragma once

#include <functional>
#include <optional>

namespace detail {
void AtEndOfRun(std::function<void()> reset);
void EndRun();
}  // namespace detail

/// A static value that starts afresh with each `Engine`, so that nothing leaks from one test world into the next:
/// `static inline PerRun<Event<>> onPause;`, used through `*` and `->`.
template <class T>
class PerRun {
public:
    T& operator*()
    {
        if (!value) {
            value.emplace();
            detail::AtEndOfRun([this] { value.reset(); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::optional<T> value;
};
