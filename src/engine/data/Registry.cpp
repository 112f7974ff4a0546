#include "engine/data/Registry.h"

void Registry::Add(const TypeInfo& type)
{
    const auto [entry, isNew] = types.emplace(type.name, &type);
    if (!isNew && entry->second != &type)
        throw std::logic_error("two classes are registered as " + type.name);
}

const TypeInfo* Registry::Find(std::string_view name) const
{
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Registry::all() const
{
    std::vector<const TypeInfo*> list;
    for (const auto& entry : types)
        list.push_back(entry.second);
    return list;
}
