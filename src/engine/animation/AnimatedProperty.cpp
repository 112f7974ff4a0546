/*
 * Resolves a track's address to an object, and for a field to one of its components, then reads
 * and writes that target as four floats. Binding has to succeed first, since reading goes straight
 * to the target. Writing merges the driven axes with the present value and calls a setter only
 * when the result differs.
 */
#include "engine/animation/AnimatedProperty.h"

namespace {

AnimatedValue ToValue(Vec3 vector)
{
    return {vector.x, vector.y, vector.z, 0.0f};
}

}  // namespace

Ref<SceneObject> AnimatedProperty::FindTarget(SceneObject& root, std::string_view path)
{
    if (path.empty())
        return root;
    // The whole path is tried from the root first. Failing that, "Arm/Hand" looks for a descendant
    // "Arm" at any depth and then for "Hand" from there; without a slash the descendant itself is
    // the target.
    if (const auto found = root.Find(path))
        return found;
    const std::size_t slash = path.find('/');
    const auto first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

std::string AnimatedProperty::Bind(SceneObject& root, const PropertyAddress& address)
{
    _kind = address.kind;
    _object = FindTarget(root, address.path);
    if (!_object)
        return fmt::format("it has no object '{}'", address.path);
    return _kind == Kind::Field ? BindField(address) : std::string();
}

std::string AnimatedProperty::BindField(const PropertyAddress& address)
{
    for (int i = 0; i < _object->componentCount(); ++i) {
        Component& component = _object->component(i);
        if (!component.typeInfo()->IsNamed(address.component))
            continue;
        // The first component that goes by the name decides: if it lacks the field, no later one
        // is tried.
        _field = component.FindAnimatable(address.field);
        if (!_field)
            return fmt::format("{} has no field '{}' made of numbers", address.component, address.field);
        _component = component;
        return {};
    }
    return fmt::format("'{}' has no {}", _object->name(), address.component);
}

AnimatedValue AnimatedProperty::Read() const
{
    // Starts at zero, so that numbers which the property does not have compare alike each time.
    AnimatedValue value{};
    switch (_kind) {
    case Kind::Position: return ToValue(_object->localPosition());
    case Kind::Rotation: return ToValue(_object->localEulerAngles());
    case Kind::Scale: return ToValue(_object->localScale());
    case Kind::Active: value[0] = _object->activeSelf() ? 1.0f : 0.0f; break;
    case Kind::Field: _field.get(_field.value, value.data()); break;
    }
    return value;
}

void AnimatedProperty::Write(AnimatedValue value, AxisMask axes) const
{
    if (!isBound())
        return;
    // A held pose is left alone, so that it wakes neither physics nor layout.
    if (_kind == Kind::Rotation) {
        // All three angles are taken whatever `axes` says, so the caller must fill in those it
        // does not drive. Turns are compared rather than angles, since different angles can give
        // the same turn.
        if (const Quat rotation = _lastTurn.Of({value[0], value[1], value[2]}); rotation != _object->localRotation())
            _object->SetLocalRotation(rotation);
        return;
    }
    // Positions and scales are most of the rest: compared where they lie, without a value read for every kind.
    if (_kind == Kind::Position || _kind == Kind::Scale) {
        const Vec3 now = _kind == Kind::Position ? _object->localPosition() : _object->localScale();
        // With `axes` at 0b010 only y comes from `value`; x and z stay as they are.
        const Vec3 wanted{axes & 1u ? value[0] : now.x, axes & 2u ? value[1] : now.y, axes & 4u ? value[2] : now.z};
        if (wanted.x == now.x && wanted.y == now.y && wanted.z == now.z)
            return;
        if (_kind == Kind::Position)
            _object->SetLocalPosition(wanted);
        else
            _object->SetLocalScale(wanted);
        return;
    }
    const AnimatedValue now = Read();
    const int count = _kind == Kind::Field ? _field.channels : _kind == Kind::Active ? 1 : 3;
    // Numbers beyond the property's own, or outside `axes`, take the present value, so that they
    // can neither change the target nor make the comparison below fail.
    for (int axis = 0; axis < std::ssize(value); ++axis)
        if (axis >= count || !(axes & 1u << axis))
            value[axis] = now[axis];
    if (value == now)
        return;

    switch (_kind) {
    case Kind::Position: _object->SetLocalPosition({value[0], value[1], value[2]}); break;
    case Kind::Scale: _object->SetLocalScale({value[0], value[1], value[2]}); break;
    case Kind::Active: _object->SetActive(value[0] > 0.5f); break;
    case Kind::Rotation: break;
    case Kind::Field:
        _field.set(_field.value, value.data());
        // Told only after the new numbers are in place.
        if (_component)
            _component->OnFieldsChanged();
        break;
    }
}
