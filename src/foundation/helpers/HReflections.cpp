/*
 * Finds an object's described operations by name and calls them. The lookup comes before the call,
 * so an unknown name, or an object without type info, ends in a std::logic_error.
 */
#include "foundation/helpers/HReflections.h"

#include <fmt/core.h>

#include <algorithm>

bool HReflections::MethodIsImplementedByObj(const Described& obj, std::string_view methodName)
{
    const TypeInfo* type = obj.typeInfo();
    return type && std::ranges::find(type->operations, methodName, &OperationInfo::name) != type->operations.end();
}

void HReflections::InvokeSameMethodInSubtype(Described& obj, const DataNode& argument, const char* caller)
{
    if (!MethodIsImplementedByObj(obj, caller))
        throw std::logic_error(fmt::format("'{}' does not implement method '{}'.", ClassName(typeid(obj)), caller));
    obj.CallOperation(caller, argument);
}
