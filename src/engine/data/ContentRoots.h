#pragma once

#include <filesystem>
#include <vector>

/// The checkout that this program was built from, and the folder it was built in.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// What the designers wrote, then what the build made of it.
std::vector<std::filesystem::path> DefaultContentRoots();
