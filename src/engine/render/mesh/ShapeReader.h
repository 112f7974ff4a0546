#pragma once

#include "engine/render/mesh/Geometry.h"

#include <span>
#include <string_view>

class DataNode;

/// One of the shapes that a part of a mesh can be.
struct ShapeKind {
    using Maker = std::function<Geometry()>;

    /// The key that names the shape, and whose value is its main measure.
    std::string_view key;
    std::vector<std::string_view> options;
    /// Checks the description now, and leaves the triangles for later.
    Maker (*read)(const DataNode& value, const DataNode& part);
};

std::span<const ShapeKind> ShapeKinds();
