#pragma once

#include "engine/data/TypeInfo.h"

inline namespace Helpers {

/// Questions about the operations that classes list in their `Describe`.
namespace HReflections {

/// The object's own class lists it, and not just a base class.
bool MethodIsImplementedByObj(const Described& obj, std::string_view methodName);

/// Calls the operation of the object's own class that is named like the calling function. Throws a `std::logic_error`
/// when there is none.
void InvokeSameMethodInSubtype(Described& obj, const DataNode& argument = {},
                               const char* caller = __builtin_FUNCTION());

}  // namespace HReflections

namespace HSwap {

template <class T>
void Swap(T& a, T& b)
{
    std::swap(a, b);
}

}  // namespace HSwap

}  // namespace Helpers
