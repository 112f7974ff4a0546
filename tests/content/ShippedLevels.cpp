#include "ShippedLevels.h"

namespace {

/// Read from the files, since the tests' names are needed before any of them runs.
std::vector<std::string> ListedLevels()
{
    const TestWorld world;
    std::vector<std::string> levels;
    const DataNode worlds = Content::Data("services/progression")["GameProgressionServer"]["_allWorlds"];
    for (const DataNode& path : worlds.items())
        for (std::string& level : Content::Data(path.text())["worldBase"]["levels"].As<std::vector<std::string>>())
            levels.push_back(std::move(level));
    return levels;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::ValuesIn(ListedLevels()),
                         [](const auto& level) { return level.param; });
