#pragma once

#include "engine/core/KeptBlocks.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace detail {

/// A pointer to a member of any class, kept without its type.
class MemberBytes {
public:
    MemberBytes() = default;

    template <class Member>
    explicit MemberBytes(Member member)
    {
        static_assert(sizeof member <= sizeof words);
        std::memcpy(words.data(), &member, sizeof member);
    }

    template <class Member>
    Member As() const
    {
        Member member;
        std::memcpy(&member, words.data(), sizeof member);
        return member;
    }

    bool operator==(const MemberBytes&) const = default;

private:
    std::array<std::uintptr_t, 2> words{};
};

template <class T>
const void* OwnerKey(const T* owner)
{
    if constexpr (std::is_base_of_v<Tracked, T>)
        return static_cast<const Tracked*>(owner);
    else
        return owner;
}

struct Handler {
    virtual ~Handler() = default;

    bool isAlive() const { return !isTracked || lifetime; }
    bool IsSame(const Handler& other) const;

    const void* owner = nullptr;
    MemberBytes method;
    Ref<const Tracked> lifetime;
    bool isTracked = false;
};

class HandlerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Handler>>>;

    Snapshot snapshot() const { return handlers; }
    void Add(std::shared_ptr<Handler> handler);
    void Remove(const Handler* handler);
    void RemoveOwner(const void* owner);
    void Clear() { handlers.reset(); }

private:
    std::vector<std::shared_ptr<Handler>> Living() const;
    /// The list itself, to change in place, when no snapshot of it is held.
    std::vector<std::shared_ptr<Handler>>* Unshared();

    std::shared_ptr<std::vector<std::shared_ptr<Handler>>> handlers;
};

}  // namespace detail

/// Something to call later: `{this, &Door::OnOpened}`, `{this, lambda}` or a bare lambda. With a `Tracked` owner it
/// does nothing once that owner is destroyed. The target may take all of the arguments or none.
/// Two callbacks are equal when they name the same method of the same owner, or when one is a copy of the other.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Callback(Function function)
        : handler(
              std::allocate_shared<Closure<Function>>(detail::KeptAllocator<Closure<Function>>(), std::move(function)))
    {}

    template <class Owner, class Target>
    Callback(Owner* owner, Target target)
    {
        if constexpr (std::is_member_function_pointer_v<Target>) {
            handler =
                std::allocate_shared<Method<Owner, Target>>(detail::KeptAllocator<Method<Owner, Target>>(), owner);
            handler->method = detail::MemberBytes(target);
        } else {
            *this = Callback(std::move(target));
        }
        handler->owner = detail::OwnerKey(owner);
        if constexpr (std::is_base_of_v<Tracked, Owner>) {
            handler->lifetime = static_cast<const Tracked*>(owner);
            handler->isTracked = true;
        }
    }

    template <class Owner, class Target>
    Callback(const Ref<Owner>& owner, Target target) : Callback(&*owner, std::move(target))
    {}

    explicit operator bool() const { return handler && handler->isAlive(); }

    /// Does nothing when empty.
    void operator()(Args... args) const
    {
        if (const auto kept = handler; kept && kept->isAlive())
            static_cast<Typed&>(*kept).Call(args...);
    }

    bool operator==(const Callback& other) const
    {
        return handler && other.handler ? handler->IsSame(*other.handler) : handler == other.handler;
    }

private:
    template <class...>
    friend class Event;

    struct Typed : detail::Handler {
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct Closure final : Typed {
        explicit Closure(Function&& body) : function(std::move(body)) {}
        void Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<Function&, Args...>)
                function(args...);
            else
                function();
        }
        Function function;
    };

    template <class Owner, class Target>
    struct Method final : Typed {
        explicit Method(Owner* target) : self(target) {}
        void Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<Target, Owner*, Args...>)
                (self->*this->method.template As<Target>())(args...);
            else
                (self->*this->method.template As<Target>())();
        }
        Owner* self;
    };

    std::shared_ptr<detail::Handler> handler;
};

/// Calls its handlers in order of subscription, over a snapshot; one that throws does not stop the others.
/// Handlers of a destroyed `Tracked` owner drop out by themselves. Raise it by calling it.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Subscribe(const Handler& callback) { list.Add(callback.handler); }

    /// Removes the latest equal subscription, if there is one.
    void Unsubscribe(const Handler& callback) { list.Remove(callback.handler.get()); }

    template <class Owner, class Target>
    void Subscribe(const Owner& owner, Target target)
    {
        Subscribe(Handler(owner, std::move(target)));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner& owner, Method method)
    {
        Unsubscribe(Handler(owner, method));
    }

    /// Removes every handler of that owner, lambdas included.
    template <class Owner>
    void UnsubscribeAll(const Owner* owner)
    {
        list.RemoveOwner(detail::OwnerKey(owner));
    }

    void Clear() { list.Clear(); }
    std::size_t handlerCount() const { return list.snapshot() ? list.snapshot()->size() : 0; }

    void operator()(Args... args) const
    {
        const auto handlers = list.snapshot();
        if (!handlers)
            return;
        for (const auto& handler : *handlers) {
            try {
                if (handler->isAlive())
                    static_cast<typename Handler::Typed&>(*handler).Call(args...);
            } catch (...) {
                ReportCurrentException(handler->lifetime.get(), "an event handler");
            }
        }
    }

private:
    detail::HandlerList list;
};
