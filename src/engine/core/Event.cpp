#include "engine/core/Event.h"

#include <algorithm>

namespace detail {

using Handlers = std::vector<std::shared_ptr<Handler>>;

bool Handler::IsSame(const Handler& other) const
{
    const bool namesMethod = method != MemberBytes();
    return this == &other || (namesMethod && method == other.method && owner == other.owner);
}

Handlers HandlerList::Living() const
{
    Handlers living;
    if (handlers)
        std::ranges::copy_if(*handlers, std::back_inserter(living), &Handler::isAlive);
    return living;
}

Handlers* HandlerList::Unshared()
{
    // While the event is raised, its snapshot is held, and a change must not reach it: the list is then copied. Else
    // the list is changed where it lies, and keeps its storage, as for a handler taken out and put back.
    if (!handlers || handlers.use_count() != 1)
        return nullptr;
    Handlers& list = *handlers;
    std::erase_if(list, [](const auto& held) { return !held->isAlive(); });
    return &list;
}

void HandlerList::Add(std::shared_ptr<Handler> handler)
{
    if (!handler)
        return;
    if (Handlers* list = Unshared()) {
        list->push_back(std::move(handler));
        return;
    }
    Handlers next = Living();
    next.push_back(std::move(handler));
    handlers = std::make_shared<Handlers>(std::move(next));
}

void HandlerList::Remove(const Handler* handler)
{
    if (!handler)
        return;
    const auto take = [handler](Handlers& list) {
        const auto latest =
            std::find_if(list.rbegin(), list.rend(), [&](const auto& held) { return held->IsSame(*handler); });
        if (latest != list.rend())
            list.erase(std::next(latest).base());
    };
    if (Handlers* list = Unshared())
        return take(*list);
    Handlers next = Living();
    take(next);
    handlers = std::make_shared<Handlers>(std::move(next));
}

void HandlerList::RemoveOwner(const void* owner)
{
    const auto isOwners = [owner](const auto& held) { return held->owner == owner; };
    if (Handlers* list = Unshared()) {
        std::erase_if(*list, isOwners);
        return;
    }
    Handlers next = Living();
    std::erase_if(next, isOwners);
    handlers = std::make_shared<Handlers>(std::move(next));
}

}  // namespace detail
