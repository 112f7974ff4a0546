#pragma once

#include "engine/data/Fields.h"

#include <map>

/// The classes that content may name: every component, and whatever is chosen with `class:`.
class Registry {
public:
    template <class T>
    void Add()
    {
        Add(TypeOf<T>());
    }
    void Add(const TypeInfo& type);

    /// Null for an unknown name.
    const TypeInfo* Find(std::string_view name) const;
    /// In order of name.
    std::vector<const TypeInfo*> all() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> types;
};
