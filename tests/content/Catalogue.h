#pragma once

#include "support/game/TestParty.h"

/// The running game, with every scene and template built beside it but not woken. A mistake in any fails the test.
class Catalogue : public TestParty {
public:
    Catalogue();
    ~Catalogue() override;

    /// The top of each tree, by content path.
    const std::map<std::string, Ref<SceneObject>>& trees() const { return tops; }
    template <class T>
    std::vector<Ref<T>> All() const
    {
        std::vector<Ref<T>> all;
        for (const auto& [path, top] : tops)
            std::ranges::copy(top->GetComponentsInChildren<T>(Search::All), std::back_inserter(all));
        return all;
    }

    static std::filesystem::path contentFolder();
    /// The first group of each match in the game's C++, the phone's page and the shaders.
    std::set<std::string> InCode(const std::string& pattern) const;

private:
    void BuildScene(const std::string& path);

    std::string code;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::map<std::string, Ref<SceneObject>> tops;
};
