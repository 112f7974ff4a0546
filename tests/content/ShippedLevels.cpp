/*
 * Turns the level lists of the shipped worlds into test parameters. The nested lists are read at
 * the first call and then kept. Flattened, they feed both suites; their front entries tell a test
 * how early its level comes.
 */
#include "ShippedLevels.h"

/// Read from the files once, since the tests' names are needed before any of them runs.
const std::vector<std::vector<std::string>>& ListedWorlds()
{
    static const std::vector<std::vector<std::string>> levels = [] {
        const TestWorld world;
        std::vector<std::vector<std::string>> listed;
        const DataNode worlds = Content::Data("services/progression")["GameProgressionServer"]["_allWorlds"];
        for (const DataNode& path : worlds.items())
            listed.push_back(Content::Data(path.text())["worldBase"]["levels"].As<std::vector<std::string>>());
        return listed;
    }();
    return levels;
}

namespace {

std::vector<std::string> ListedLevels()
{
    std::vector<std::string> levels;
    // Keeps the order of play: worlds {a, b} and {c} give a, b, c, and IsFirst() relies on a being
    // in front.
    for (const auto& world : ListedWorlds())
        levels.insert(levels.end(), world.begin(), world.end());
    return levels;
}

}  // namespace

bool ShippedLevel::IsFirst() const
{
    return GetParam() == ListedLevels().front();
}

bool ShippedLevel::IsInFirstWorld() const
{
    return std::ranges::count(FirstWorldLevels(), GetParam()) > 0;
}

std::vector<std::string> FirstWorldLevels()
{
    return ListedWorlds().front();
}

// GoogleTest accepts only unique names of letters, digits and underscores here, so level names
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::ValuesIn(ListedLevels()),
                         [](const auto& level) { return level.param; });

// Range leaves out its end, so four controls turn level a into a_0 to a_3.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelControl,
                         testing::Combine(testing::ValuesIn(ListedLevels()), testing::Range(0, kShippedControls)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });
