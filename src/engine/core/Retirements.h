#pragma once

#include <cstdint>

/// Counts the tracked things that have been retired, so that whoever keeps handles can tell that none of them has
/// emptied since it last looked, without testing each.
namespace Retirements {

std::uint64_t count();

}  // namespace Retirements
