// The save blob. Damage to the enciphered form seldom gets past the cipher, so an input that starts with a brace is
// taken for the tree's JSON, enciphered as the game would, loaded and played on.
#include "frontend/MenuParty.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/KeptWorld.h"
#include "platform/save/Base64.h"
#include "platform/save/SaveJson.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"

namespace {

constexpr int kTreesPerMenu = 50;

/// An 'E' lays the rest of the input over a sound blob, from the offset in its first two bytes.
std::string BlobFrom(std::string_view input)
{
    static const std::string sound = SaveHandler::instance->GetDataToSave();
    if (!input.starts_with('E'))
        return std::string(input);
    input.remove_prefix(1);
    const std::size_t low = TakeByte(input);
    const std::size_t offset = (TakeByte(input) << 8 | low) % sound.size();
    return std::string(sound).replace(offset, input.size(), input);
}

void TryBlob(const std::string& blob, const TestWorld& world)
{
    Demand(Base64::Decode(Base64::Encode(blob)) == blob, "Base64 changed a blob");
    SaveHandler::instance->LoadRetrievedData(blob);
    const bool wasKept = std::filesystem::remove(world.dataFolder() / "save.rejected-1.dat");
    Demand(!wasKept || MenuParty::save() == SaveData(), "part of a rejected save was taken in");
}

void PlayOn()
{
    GameProgression& progression = *GameProgression::instance;
    progression.Init();
    for (const auto& world : progression._allWorlds) {
        progression.GetLevelBestScorePhotos(*world->worldBase, 0);
        progression.UpdateLevelStatus(*world->worldBase, 1, 500, 4, 3);
        progression.UpdateWorldStatus(*world->worldBase, {ZupletShape::Square, ZupletShape::Sphere});
    }
    progression.CheckTrophy(MenuParty::save().userStats.numSeedsCollected, 10, Trophies::WORLD_CONQUEROR);
    progression.GetNumTotalStickers();
    progression.RewardNewZuplet(ZupletShape::Square, ZupletFamilySubType::Move);
}

void TryTree(std::string_view json, TestParty& party)
{
    SaveData tree;
    try {
        tree = SaveJson::LoadAs<SaveData>(json);
    } catch (const std::exception&) {
        return;
    }
    Demand(SaveJson::LoadAs<SaveData>(SaveJson::Write(tree)) == tree, "a tree changed on its way out and in again");
    MenuParty::save() = tree;
    TryBlob(SaveHandler::instance->GetDataToSave(), party);
    PlayOn();

    static int count = 0;
    if (count++ % kTreesPerMenu != 0)
        return;
    party.Load("ZupletsMenu");
    for (int step = 0; step < 3; ++step) {
        party.RunFrames(3);
        party.phone(0).Send(msg::kOption, {{"option", 0}, {"clicked", true}});
        party.phone(0).TakeIds();
    }
    party.Load("fixtures/waiting_room");
}

}  // namespace

void TryInput(std::string_view input)
{
    if (!KeptWorld<TestParty>()) {
        RenewWorld<TestParty>(Players{1});
        // These are how the game reports a damaged save.
        DemandNoErrorsBut({"[SAVEHANDLER] ERROR", "Missing SaveGameAsset", "Error loading zuplet", "already created"});
        BlobFrom("");
    }
    TestParty& party = *KeptWorld<TestParty>();
    if (input.starts_with('{'))
        TryTree(input, party);
    else
        TryBlob(BlobFrom(input), party);
}
