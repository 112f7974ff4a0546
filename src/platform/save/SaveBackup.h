#pragma once

#include <filesystem>
#include <string_view>

/// Saves that could not be used are kept in the data folder, since the new game that follows overwrites the original.
namespace SaveBackup {

/// The first "save.rejected-N.dat" that does not exist yet.
std::filesystem::path FreePath();
/// Logs where the bytes went, or why that failed.
void Keep(std::string_view bytes);

}  // namespace SaveBackup
