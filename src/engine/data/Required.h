#pragma once

#include "engine/data/DataNode.h"

#include <memory>
#include <string>

/// An asset that the designer must set. Like an empty `Ref`, an empty one throws, so that the engine logs whose field
/// it is and goes on.
template <class T>
T& Required(const std::shared_ptr<T>& asset, std::string_view field)
{
    if (!asset)
        throw DataError("expected an asset in " + std::string(field));
    return *asset;
}
