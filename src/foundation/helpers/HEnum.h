#pragma once

#include "engine/core/EnumNames.h"

inline namespace Helpers {
namespace HEnum {

/// How many values are declared, whatever their numbers.
template <class Enum>
int GetEnumNumElements()
{
    return static_cast<int>(Enumerators<Enum>().size());
}

}  // namespace HEnum
}  // namespace Helpers

inline namespace ExtensionMethods {
namespace ExtEnum {

template <class Enum>
int GetNumElements(Enum)
{
    return HEnum::GetEnumNumElements<Enum>();
}

}  // namespace ExtEnum
}  // namespace ExtensionMethods
