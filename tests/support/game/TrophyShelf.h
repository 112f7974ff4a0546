#pragma once

#include "platform/PlatformManagerServer.h"
#include "progression/Trophies.h"

/// A trophy service that starts empty and remembers its awards, in place of the web platform's, which has them all.
class TrophyShelf final : public Tracked, public ITrophyManager {
public:
    TrophyShelf() { PlatformManagerServer::instance->SetTrophyManager(this); }

    void Init() override {}
    void UnlockTrophy(int id) override { awards.push_back(id); }
    bool IsTrophyAwarded(int id) const override { return std::ranges::count(awards, id) > 0; }

    int TimesAwarded(Trophies trophy) const { return int(std::ranges::count(awards, static_cast<int>(trophy))); }

private:
    std::vector<int> awards;
};
