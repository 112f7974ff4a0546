/*
 * Names the trophies and the amounts that some of them ask for. TrophyChecker pairs a goal with
 * its trophy, while others, such as PARTY_PEOPLE, have no goal here. The using lines at the end
 * let other code write these names without the namespace.
 */
#pragma once

namespace Vantor::RizadirUvovi {

/// The platform knows the trophies by these numbers.
enum class Trophies {
    // Numbered by position, from 0 here to 27 for VIRUS_HOPPER. Inserting or moving an entry would
    // renumber those after it.
    PLATINUM,
    STICKER_FREAK,
    FAMILY_MATTERS,
    FAMILY_REALLY_MATTERS,
    FAMILY_MATTERS_A_LOT,
    WORLD_CONQUEROR,
    ZUPLETS_HOPPER,
    PARTY_PEOPLE,
    DIGITAL_FARM,
    SWAG_MASTERS,
    ARCADE_WORLD,
    CHILL_BAY,
    ART_WAVE,
    EXPLORERS_OF_THE_INTERNET,
    PRO_PLAYERS,
    SUGAR_RUSH,
    WANABE_ARTIST,
    ANTIVIRUS,
    FRIEND_POWER,
    ZUPLETS_MAKER,
    DANCE_CHALLENGE,
    RUN_ZUPLET_RUN,
    ZUPLET_MEMORIAL,
    BACK_IT_UP,
    HAPPY_ZUPBIRTHDAY,
    ZUPLET_BAND,
    PERFECTION_IS_REAL,
    VIRUS_HOPPER
};

enum class TrophyTypes { Bronze, Silver, Gold, Platinum };

/// How often a thing has to happen to earn its trophy.
struct TrophiesGoals {
    static constexpr int kAntivirusGoal = 10;
    // Compared with the number of creatures in the save, not with a running counter.
    static constexpr int kZupletsMakerGoal = 40;
    static constexpr int kZupletMemorialGoal = 100;
    static constexpr int kBackItUpGoal = 5;
    static constexpr int kZupletsHopperGoal = 25;
    static constexpr int kVirusHopperGoal = 10;
    static constexpr int kDanceChallengeGoal = 180;  // seconds
    static constexpr int kDigitalFarmGoal = 100;
    static constexpr int kSwagMastersGoal = 50;
    static constexpr int kRunZupletRunGoal = 20;
    // Shared by the three family trophies, each of which counts its own shape.
    static constexpr int kFamilyMattersGoal = 20;
    static constexpr int kHappyZupbirthdayGoal = 50;
};

}  // namespace Vantor::RizadirUvovi

using Vantor::RizadirUvovi::Trophies;
using Vantor::RizadirUvovi::TrophiesGoals;
using Vantor::RizadirUvovi::TrophyTypes;
