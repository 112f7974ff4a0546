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

void HandlerList::Add(std::shared_ptr<Handler> handler)
{
    if (!handler)
        return;
    Handlers next = Living();
    next.push_back(std::move(handler));
    handlers = std::make_shared<Handlers>(std::move(next));
}

void HandlerList::Remove(const Handler* handler)
{
    if (!handler)
        return;
    Handlers next = Living();
    const auto latest =
        std::find_if(next.rbegin(), next.rend(), [&](const auto& held) { return held->IsSame(*handler); });
    if (latest != next.rend())
        next.erase(std::next(latest).base());
    handlers = std::make_shared<Handlers>(std::move(next));
}

void HandlerList::RemoveOwner(const void* owner)
{
    Handlers next = Living();
    std::erase_if(next, [owner](const auto& held) { return held->owner == owner; });
    handlers = std::make_shared<Handlers>(std::move(next));
}

}  // namespace detail
