#pragma once

#include "engine/data/Fields.h"

/// The 32 layers that cameras and physics filter objects by, named in content/settings/layers.yaml.
namespace Layers {

inline constexpr int kCount = 32;

/// Throws a `DataError` for an unknown name.
int Index(std::string_view name);
int Read(const DataNode& name);

}  // namespace Layers

/// A set of layers. In content: a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const DataNode& node, SceneObject* scope);
};
