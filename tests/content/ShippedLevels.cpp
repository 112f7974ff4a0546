#include "ShippedLevels.h"

namespace {

/// Read from the files once, since the tests' names are needed before any of them runs.
const std::vector<std::string>& ListedLevels()
{
    static const std::vector<std::string> levels = [] {
        const TestWorld world;
        std::vector<std::string> listed;
        const DataNode worlds = Content::Data("services/progression")["GameProgressionServer"]["_allWorlds"];
        for (const DataNode& path : worlds.items())
            for (std::string& level : Content::Data(path.text())["worldBase"]["levels"].As<std::vector<std::string>>())
                listed.push_back(std::move(level));
        return listed;
    }();
    return levels;
}

}  // namespace

bool ShippedLevel::IsFirst() const
{
    return GetParam() == ListedLevels().front();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::ValuesIn(ListedLevels()),
                         [](const auto& level) { return level.param; });

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelControl,
                         testing::Combine(testing::ValuesIn(ListedLevels()), testing::Range(0, kShippedControls)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });
