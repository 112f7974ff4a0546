#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the host keeps saves and preferences. Failures throw a `std::runtime_error` that names the file and the cause.
namespace DataFolder {

/// The running engine's.
const std::filesystem::path& path();

/// "zuplets" under the user's XDG data folder.
std::filesystem::path DefaultPath();
/// Creates the folder, makes sure that files can be written in it, and removes the drafts of writes that a crash cut
/// short.
void Prepare(const std::filesystem::path& folder);

}  // namespace DataFolder

/// After a crash or a power cut the file holds either all of its old bytes or all of the new ones. Missing folders are
/// created. Throws a `std::runtime_error`.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
/// Nothing when there is no such file; throws a `std::runtime_error` when there is one and it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
