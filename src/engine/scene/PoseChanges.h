#pragma once

#include <cstdint>

/// Counts the changes to where objects stand in the world, so that what is worked out from their poses can tell that
/// it still holds. A change to an object whose world pose nobody has read since its last one is not counted again: it
/// cannot alter anything worked out since.
namespace PoseChanges {

std::uint64_t count();

}  // namespace PoseChanges
