/*
 * Describes the saved progress as text, reading the save and the progression afresh on each call.
 */
#include "platform/analytics/ServerGoogleAnalytics.h"

#include "platform/save/SaveHandler.h"
#include "progression/GameProgression.h"

std::string ServerGoogleAnalytics::GetCustomAnalyticsDimensionPS4(CustomGoogleAnalyticsDimensionPS4 cgad) const
{
    // Tested before the save and the progression are reached for, so a call before the start
    // touches neither.
    if (!AnalyticsStarted())
        return {};
    using enum CustomGoogleAnalyticsDimensionPS4;
    const SaveData& save = SaveHandler::instance->saveData();
    switch (cgad) {
    case uniqueID: return clientId;
    case playTime: return fmt::format("{}", save.userStats.hoursPlayed);
    case numTrophies: return std::to_string(GameProgression::instance->GetNumUnlockedTrophies());
    case numStickers: return std::to_string(GameProgression::instance->GetNumTotalStickers());
    case numZuplets: return std::to_string(save.zuplets.size());
    case numProps: return std::to_string(save.props.size());
    }
    // Left for a number outside the enumeration, as each enumerator has a case.
    return "unknown";
}
