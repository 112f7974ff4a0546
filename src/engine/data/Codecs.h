/*
 * Turns parsed content nodes into C++ values, picking a `Codec` specialisation at compile time
 * from the type of the field. Leaf types inherit their behaviour from small bases in `detail`,
 * while containers recurse through `As`, `ReadValue` and `CopyValue` to the codec of what they
 * hold. On reading, `scope` is handed down to the elements unchanged; on copying, the `CloneMap`
 * is.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"

#include <limits>
#include <map>
#include <optional>

// The field types that need nothing but data. Assets are in Asset.h, references in SceneObject.h.

namespace detail {

std::int64_t ReadInteger(const DataNode& node, std::int64_t min, std::int64_t max);
double ReadNumber(const DataNode& node);
int ReadEnumerator(const DataNode& node, std::span<const Enumerator> enumerators);
void ExpectItemCount(const DataNode& node, std::size_t count);

// Shows a value without in-between states to animation as a single float. `Set` rounds before it
// casts: cast directly, 0.4 would become a true `bool`, but rounded it is 0 and so false.
template <class V>
struct SteppedCodec {
    static Animatable Animate(V& value) { return {&value, 1, true, &Get, &Set}; }
    static void Get(const void* value, float* to)
    {
        *to = static_cast<float>(static_cast<int>(*static_cast<const V*>(value)));
    }
    static void Set(void* value, const float* from) { *static_cast<V*>(value) = static_cast<V>(RoundToInt(*from)); }
};

template <class V>
struct FloatsCodec {
    // `V` must consist of nothing but floats, since `Animate` views it as an array of this many. A
    // plain `float` gives 1.
    static constexpr std::size_t kCount = sizeof(V) / sizeof(float);  // NOLINT(bugprone-sizeof-expression)

    static void Read(V& value, const DataNode& node, SceneObject* scope);
    static Animatable Animate(V& value) { return Animatable::OfFloats(reinterpret_cast<float*>(&value), kCount); }
};

template <class V>
struct PlainCodec {
    static void Read(V& value, const DataNode& node, SceneObject* scope);
};

}  // namespace detail

template <>
struct Codec<float> : detail::FloatsCodec<float> {};
template <>
struct Codec<Vec2> : detail::FloatsCodec<Vec2> {};
template <>
struct Codec<Vec3> : detail::FloatsCodec<Vec3> {};
template <>
struct Codec<Vec4> : detail::FloatsCodec<Vec4> {};
template <>
struct Codec<Rect> : detail::FloatsCodec<Rect> {};
template <>
struct Codec<Color> : detail::FloatsCodec<Color> {};
template <>
struct Codec<double> : detail::PlainCodec<double> {};
template <>
struct Codec<Quat> : detail::PlainCodec<Quat> {};
template <>
struct Codec<Curve> : detail::PlainCodec<Curve> {};
template <>
struct Codec<Gradient> : detail::PlainCodec<Gradient> {};
template <>
struct Codec<std::string> : detail::PlainCodec<std::string> {};
template <>
struct Codec<DataNode> : detail::PlainCodec<DataNode> {};
// `bool` is `std::integral` too, but a full specialisation goes before the partial one below, so
// its `Read` comes from `PlainCodec` and not from the integer range check.
template <>
struct Codec<bool> : detail::PlainCodec<bool>, detail::SteppedCodec<bool> {};

template <std::integral V>
struct Codec<V> : detail::SteppedCodec<V> {
    static void Read(V& value, const DataNode& node, SceneObject*)
    {
        // `ReadInteger` takes signed 64-bit limits, so the top of an unsigned 64-bit type is cut
        // down to `INT64_MAX`. For `std::uint8_t` it stays 255.
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<V>::max(), INT64_MAX);
        value = static_cast<V>(detail::ReadInteger(node, std::numeric_limits<V>::min(), max));
    }
};

template <class V>
    requires std::is_enum_v<V>
struct Codec<V> : detail::SteppedCodec<V> {
    static void Read(V& value, const DataNode& node, SceneObject*)
    {
        value = static_cast<V>(detail::ReadEnumerator(node, Enumerators<V>()));
    }
};

template <detail::HasDescribe V>
struct Codec<V> {
    static void Read(V& value, const DataNode& node, SceneObject* scope)
    {
        TypeOf<V>().ReadFields(&value, node, scope);
    }
    static void Copy(V& to, const V& from, const CloneMap& clones) { TypeOf<V>().CopyFields(&to, &from, clones); }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& list, const DataNode& node, SceneObject* scope)
    {
        // What the list held before is replaced, not added to. A null node has no items and leaves
        // the list empty.
        list.clear();
        for (const DataNode& item : node.items())
            list.push_back(item.As<V>(scope));
    }
    static void Copy(std::vector<V>& to, const std::vector<V>& from, const CloneMap& clones)
    {
        to.clear();
        for (const V& item : from) {
            // Elements go through `CopyValue` because the vector's own assignment knows nothing of
            // the clone map. `V` must be default-constructible for this.
            V copy{};
            CopyValue(copy, item, clones);
            to.push_back(std::move(copy));
        }
    }
};

template <class V, std::size_t size>
struct Codec<std::array<V, size>> {
    static void Read(std::array<V, size>& list, const DataNode& node, SceneObject* scope)
    {
        // The loop indexes the items without a bounds check, so the count has to be settled first.
        detail::ExpectItemCount(node, size);
        for (std::size_t i = 0; i < size; ++i)
            ReadValue(list[i], node.items()[i], scope);
    }
    static void Copy(std::array<V, size>& to, const std::array<V, size>& from, const CloneMap& clones)
    {
        for (std::size_t i = 0; i < size; ++i)
            CopyValue(to[i], from[i], clones);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& value, const DataNode& node, SceneObject* scope)
    {
        if (node.isNull())
            value.reset();
        else
            value = node.As<V>(scope);
    }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, const CloneMap& clones)
    {
        // Reset first, so that an empty `from` leaves `to` empty.
        to.reset();
        if (from)
            CopyValue(to.emplace(), *from, clones);
    }
};

template <class Key, class V, class Less>
struct Codec<std::map<Key, V, Less>> {
    static void Read(std::map<Key, V, Less>& map, const DataNode& node, SceneObject* scope)
    {
        // The map is not cleared: a key that is already there has its value read in place, and
        // other keys stay. Keys are plain strings in the node, so each is wrapped as a text at its
        // value's line and read by the codec of `Key`; "3" becomes 3 for an `int`.
        for (const auto& entry : node.entries())
            ReadValue(map[entry.value.MakeText(entry.key).As<Key>()], entry.value, scope);
    }
    static void Copy(std::map<Key, V, Less>& to, const std::map<Key, V, Less>& from, const CloneMap& clones)
    {
        // After this `to` has exactly the keys of `from`. Keys are copied as they are, and only
        // the values pass through the clone map.
        to.clear();
        for (const auto& entry : from)
            CopyValue(to[entry.first], entry.second, clones);
    }
};
