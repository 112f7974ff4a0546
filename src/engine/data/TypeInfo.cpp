#include "engine/data/TypeInfo.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

template <int count>
Animatable Floats(float* first)
{
    return {first, count, false,
            [](const void* value, float* to) { std::copy_n(static_cast<const float*>(value), count, to); },
            [](void* value, const float* from) { std::copy_n(from, count, static_cast<float*>(value)); }};
}

}  // namespace

Tracked* CloneMap::CopyOf(Tracked* original) const
{
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

Animatable Animatable::OfFloats(float* first, int count)
{
    constexpr Animatable (*kByCount[])(float*) = {&Floats<1>, &Floats<2>, &Floats<3>, &Floats<4>};
    return kByCount[count - 1](first);
}

std::unique_ptr<Described> Described::CloneFields() const
{
    if (!type)
        throw std::logic_error(DebugName() + " was not made from content, and cannot be cloned");
    auto copy = type->Create();
    type->CopyFields(copy->instanceAddress(), instanceAddress(), {});
    return copy;
}

void Described::SetFields(std::string_view yaml)
{
    Read(DataNode::Parse(yaml));
}

void Described::Read(const DataNode& node)
{
    if (!type)
        node.Fail(DebugName() + " was not made from content, and has no field list");
    type->ReadFields(instanceAddress(), node, referenceScope());
}

bool Described::HasOperation(std::string_view name) const
{
    return type && type->HasOperation(name);
}

bool Described::CallOperation(std::string_view name, const DataNode& argument)
{
    return type && type->CallOperation(instanceAddress(), name, argument, referenceScope());
}

BoundField TypeInfo::FindField(void* instance, std::string_view fieldName) const
{
    const std::size_t dot = fieldName.find('.');
    const auto field = std::ranges::find(fields, fieldName.substr(0, dot), &FieldInfo::name);
    if (field == fields.end())
        return base ? base->FindField(toBase(instance), fieldName) : BoundField{};

    void* value = field->locate(field->member, instance);
    if (dot == std::string_view::npos)
        return {field->ops, value};
    const TypeInfo* record = field->ops->record();
    return record ? record->FindField(value, fieldName.substr(dot + 1)) : BoundField{};
}

bool TypeInfo::HasOperation(std::string_view operationName) const
{
    return std::ranges::count(operations, operationName, &OperationInfo::name) > 0 ||
           (base && base->HasOperation(operationName));
}

bool TypeInfo::CallOperation(void* instance, std::string_view operationName, const DataNode& argument,
                             SceneObject* scope) const
{
    const auto operation = std::ranges::find(operations, operationName, &OperationInfo::name);
    if (operation == operations.end())
        return base && base->CallOperation(toBase(instance), operationName, argument, scope);
    operation->call(operation->method, instance, argument, scope);
    return true;
}

void TypeInfo::ReadFields(void* instance, const DataNode& map, SceneObject* scope) const
{
    for (const auto& [key, value] : map.entries())
        ReadField(instance, key, value, scope);
}

void TypeInfo::ReadField(void* instance, std::string_view fieldName, const DataNode& value, SceneObject* scope) const
{
    const BoundField field = FindField(instance, fieldName);
    if (!field)
        value.FailAtKey(fmt::format("{} has no field \"{}\"", name, fieldName));
    try {
        field.ops->read(field.value, value, scope);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} (in {}.{})", error.what(), name, fieldName));
    }
}

void TypeInfo::CopyFields(void* to, const void* from, const CloneMap& clones) const
{
    void* original = const_cast<void*>(from);
    if (base)
        base->CopyFields(toBase(to), toBase(original), clones);
    for (const FieldInfo& field : fields)
        field.ops->copy(field.locate(field.member, to), field.locate(field.member, original), clones);
}

bool TypeInfo::IsNamed(std::string_view className) const
{
    return name == className || (base && base->IsNamed(className));
}

std::unique_ptr<Described> TypeInfo::Create() const
{
    if (!construct)
        throw std::logic_error(name + " is abstract or has no public default constructor");
    std::unique_ptr<Described> instance(construct());
    instance->type = this;
    return instance;
}
