#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

class Tracked;

namespace detail {

/// The table behind every handle, by slot; slot 0 stands for "nothing". What a handle tests at each use, the slot's
/// generation, lies apart from the rest and packed tight, since the handles of a frame reach all over the table.
extern std::uint32_t* generations;

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t nextFree = 0;
};

extern Slot* slots;

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// The name of a class as it is written in the source, with its namespaces.
std::string FullClassName(const std::type_info& type);
/// The same without namespaces and enclosing classes.
std::string ClassName(const std::type_info& type);

/// The base of anything that a `Ref` may point at, or that owns event handlers which should end with it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// How error messages refer to this.
    virtual std::string DebugName() const;

protected:
    /// Empties every handle to this, ahead of its memory being freed.
    void Retire();

private:
    template <class>
    friend class Ref;

    std::uint32_t slot = 0;
};

/// A weak handle: it tests false once its target is destroyed, and throws `EmptyRefError` if used then.
/// `T` may be only forward-declared, and may be an interface that the target implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target)
    {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, U>)
            tracked = target;
        else
            tracked = dynamic_cast<const Tracked*>(target);
        if (tracked && tracked->slot != 0) {
            pointer = target;
            slot = tracked->slot;
            generation = detail::generations[slot];
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target)
    {}

    /// For a target whose tracked object is already known, as the component searches have it: finding that object
    /// from an interface would take a cast.
    Ref(T* target, const Tracked& tracked)
    {
        if (target && tracked.slot != 0) {
            pointer = target;
            slot = tracked.slot;
            generation = detail::generations[slot];
        }
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.get()), slot(other.slot), generation(other.generation)
    {}

    /// Null when there is no target.
    T* get() const { return detail::generations[slot] == generation ? pointer : nullptr; }
    Tracked* tracked() const { return get() ? detail::slots[slot].target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const
    {
        if (!pointer || detail::generations[slot] != generation)
            detail::ThrowEmptyRef(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The target as a `U`, or an empty handle when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return slot == other.slot && generation == other.generation;
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !get(); }

private:
    template <class>
    friend class Ref;
    friend struct std::hash<Ref>;

    T* pointer = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// For lookups only: the order of hashes differs between runs.
template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.slot; }
};

class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// Logs the exception being handled as an error of `culprit` (which may be null) while it was doing `activity`.
void ReportCurrentException(const Tracked* culprit, const char* activity);

/// Runs game code so that a failure in it costs one log line and not the party.
template <class Action>
void Guarded(const Tracked* culprit, const char* activity, Action&& action)
{
    try {
        action();
    } catch (...) {
        ReportCurrentException(culprit, activity);
    }
}
