#pragma once

#include "engine/data/TypeInfo.h"

#include <concepts>

class Collider;
class Component;
struct Contact;

/// How a field type is read from content and copied. Specialise it with `static void Read(V&, const DataNode&,
/// SceneObject* scope)` for a format of your own; `Copy` (plain assignment if left out) and `Animate` are optional.
template <class V>
struct Codec;

template <class T>
class Fields;

template <class T>
const TypeInfo& TypeOf();

template <class V>
void ReadValue(V& value, const DataNode& node, SceneObject* scope)
{
    Codec<V>::Read(value, node, scope);
}

template <class V>
void CopyValue(V& to, const V& from, const CloneMap& clones)
{
    if constexpr (requires { &Codec<V>::Copy; })
        Codec<V>::Copy(to, from, clones);
    else
        to = from;
}

template <class T>
T DataNode::As(SceneObject* scope) const
{
    T value{};
    ReadValue(value, *this, scope);
    return value;
}

namespace detail {

template <class T>
concept HasDescribe = requires { &T::Describe; };

template <class V>
struct ErasedValue {
    static void Read(void* value, const DataNode& node, SceneObject* scope)
    {
        Codec<V>::Read(*static_cast<V*>(value), node, scope);
    }
    static void Copy(void* to, const void* from, const CloneMap& clones)
    {
        CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), clones);
    }
    static Animatable Animate([[maybe_unused]] void* value)
    {
        if constexpr (requires { &Codec<V>::Animate; })
            return Codec<V>::Animate(*static_cast<V*>(value));
        else
            return {};
    }
    static const TypeInfo* Record()
    {
        if constexpr (HasDescribe<V>)
            return &TypeOf<V>();
        else
            return nullptr;
    }
    static constexpr ValueOps kOps{&Read, &Copy, &Animate, &Record};
};

template <class Method>
struct ArgumentOf;
template <class Result, class Class, class Argument, class... Others>
struct ArgumentOf<Result (Class::*)(Argument, Others...)> {
    using Type = std::remove_cvref_t<Argument>;
};

}  // namespace detail

/// The one list of a class's designer fields and named operations. It serves loading, cloning (which copies these
/// fields and no others), animation, animation events and action lists.
///
///     void TrapGate::Describe(Fields<TrapGate>& fields)
///     {
///         fields.Inherit<Trap>();
///         fields.Add("_upTime", &TrapGate::_upTime);
///         fields.Operation("Raise", &TrapGate::Raise);
///     }
///
/// A class that adds nothing needs no `Describe` of its own. A plain struct with a `Describe` can be a field's type.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& described) : type(described) {}

    /// Takes over the list of the base class.
    template <class Base>
    void Inherit()
    {
        type.base = &TypeOf<Base>();
        type.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }

    template <class V, class Class>
    void Add(std::string_view name, V Class::*member)
    {
        type.fields.push_back({name, &detail::ErasedValue<V>::kOps, &Locate<V Class::*>, detail::MemberBytes(member)});
    }

    /// A method with no parameter, or with one of a field type.
    template <class Method>
    void Operation(std::string_view name, Method method)
    {
        type.operations.push_back({name, &Call<Method>, detail::MemberBytes(method)});
    }

private:
    template <class Member>
    static void* Locate(const detail::MemberBytes& member, void* owner)
    {
        return &(static_cast<T*>(owner)->*member.As<Member>());
    }

    template <class Method>
    static void Call(const detail::MemberBytes& method, void* owner, [[maybe_unused]] const DataNode& argument,
                     [[maybe_unused]] SceneObject* scope)
    {
        T& self = *static_cast<T*>(owner);
        if constexpr (std::is_invocable_v<Method, T&>) {
            (self.*method.As<Method>())();
        } else {
            using Argument = typename detail::ArgumentOf<Method>::Type;
            (self.*method.As<Method>())(argument ? argument.As<Argument>(scope) : Argument{});
        }
    }

    TypeInfo& type;
};

namespace detail {

template <class T, class Declarer>
void RunDescribe(TypeInfo& type, void (*describe)(Fields<Declarer>&))
{
    Fields<T> fields(type);
    if constexpr (std::is_same_v<T, Declarer>)
        describe(fields);
    else
        fields.template Inherit<Declarer>();
}

/// The hooks that `T` overrides, so that the frame never calls an empty one. An override that is not public cannot be
/// named here, which tells just as well.
template <class T>
constexpr unsigned OverriddenHooks()
{
    using Plain = void (Component::*)();
    unsigned hooks = 0;
    if (!requires {
            {
                &T::OnBegin
            } -> std::same_as<Plain>;
        })
        hooks |= TypeInfo::kBegin;
    if (!requires {
            {
                &T::OnFrame
            } -> std::same_as<Plain>;
        })
        hooks |= TypeInfo::kFrame;
    if (!requires {
            {
                &T::OnLateFrame
            } -> std::same_as<Plain>;
        })
        hooks |= TypeInfo::kLateFrame;
    if (!requires {
            {
                &T::OnPhysicsStep
            } -> std::same_as<Plain>;
        })
        hooks |= TypeInfo::kPhysicsStep;
    if (!requires {
            {
                &T::OnTriggerStay
            } -> std::same_as<void (Component::*)(Collider&)>;
        })
        hooks |= TypeInfo::kTriggerStay;
    if (!requires {
            {
                &T::OnContactStay
            } -> std::same_as<void (Component::*)(const Contact&)>;
        })
        hooks |= TypeInfo::kContactStay;
    return hooks;
}

template <class T>
TypeInfo MakeTypeInfo()
{
    TypeInfo type;
    type.name = ClassName(typeid(T));
    if constexpr (HasDescribe<T>)
        RunDescribe<T>(type, &T::Describe);
    if constexpr (std::is_base_of_v<Described, T> && requires { new T(); })
        type.construct = []() -> Described* { return new T(); };
    if constexpr (std::is_base_of_v<Component, T>) {
        type.hooks = OverriddenHooks<T>();
        type.runOrder = T::kRunOrder;
    }
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo type = detail::MakeTypeInfo<T>();
    return type;
}
