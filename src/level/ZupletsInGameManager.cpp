/*
 * Creates the level's Zuplets and records the state of each by the scene object it is parented to,
 * so that counting a state means counting children. Init makes these parents first; then a batch
 * is built and each creature passes through OnZupletInstantiated into the Unspawned parent. Later
 * moves go through OnZupletInGameStateChanged, which in an endless level also brings in new
 * batches and trims the finished Zuplets. The queries read the parents directly and share a cache
 * of components.
 */
#include "level/ZupletsInGameManager.h"

#include "creatures/CharacterStates.h"
#include "creatures/generation/ZupletSkin.h"
#include "creatures/generation/ZupletsFactory.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Stunned.h"
#include "creatures/states/Walking.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "foundation/MainSystem.h"
#include "foundation/helpers/HArray.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsLevel.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"
#include "traps/World3D.h"
#include "traps/volumes/TubeExit.h"

namespace {

// Used as two limits: a batch made from skins may hold at least this many, and an endless level
// keeps this many dead and this many rescued Zuplets.
constexpr int kTeamSize = 4;
/// Nearer to an exit than this, a Zuplet is left to get there before a virus event.
constexpr float kExitClearance = 10;

}  // namespace

void ZupletsInGameManager::Describe(Fields<ZupletsInGameManager>& fields)
{
    fields.Add("gameState", &ZupletsInGameManager::gameState);
    fields.Add("shufleGeneratedZuplets", &ZupletsInGameManager::shufleGeneratedZuplets);
}

ZupletsLevel& ZupletsInGameManager::level() const
{
    // The way to the level goes through gameState and its LevelCommon, so both have to be in place
    // before the first call.
    return *gameState->levelCommon->zupletsLevel;
}

void ZupletsInGameManager::Init()
{
    const Ref<SceneObject> pool = SceneObject::Create("Zuplets", level().world3D->object());
    // The parents are indexed by the value of the state. They have to exist before InitZuplets,
    // which puts each new creature under one of them.
    for (const auto& [state, name] : Enumerators<ZupletInGameState>())
        zupletsParents[static_cast<std::size_t>(state)] = SceneObject::Create(fmt::format("Zuplets{}", name), pool);
    InitZuplets();
    exitTubes = level().world3D->exitTubes;
}

void ZupletsInGameManager::InitZuplets()
{
    std::vector<Ref<SceneObject>> batch = CreateBatch();
    // The order of the batch becomes the order of the children, and so the order in which the
    // Zuplets wait.
    if (shufleGeneratedZuplets)
        HArray::Suffle(batch);
    for (const auto& zupletObj : batch)
        OnZupletInstantiated(*zupletObj);
}

std::vector<Ref<SceneObject>> ZupletsInGameManager::CreateBatch() const
{
    // An endless level takes the saved Zuplets even while a session is active. Otherwise the
    // session's selection is used, and with no session the generator makes _numSpawned new ones.
    if (level()._endlessZuplets) {
        std::vector<std::shared_ptr<ZupletSkin>> skins;
        for (const ZupletDNA& dna : SaveHandler::instance->saveData().zuplets)
            skins.push_back(dna.ToZupletSkin());
        return GenerateZuplets(skins);
    }
    if (GameSession::instance->IsSessionActive())
        return GenerateZuplets(GameSession::instance->GetZupletsSelected());
    return gameState->_zupletsGenerator->Generate(level()._numSpawned, ZupletAIType::InGame);
}

std::vector<Ref<SceneObject>>
ZupletsInGameManager::GenerateZuplets(const std::vector<std::shared_ptr<ZupletSkin>>& skins) const
{
    // A level that asks for fewer than a team still gets a whole team if there are skins for it.
    // With _numSpawned at 2, six skins give min(6, max(2, 4)) = 4 Zuplets and three skins give 3.
    // No skins give an empty batch.
    const int count = std::min(static_cast<int>(skins.size()), std::max(level()._numSpawned, kTeamSize));
    std::vector<Ref<SceneObject>> zuplets;
    for (const auto& skin : std::span(skins).first(static_cast<std::size_t>(count))) {
        const auto soundSkin = skin ? skin : gameState->_zupletsGenerator->GenerateSkins(1).front();
        zuplets.push_back(MainSystem::zupletsFactory()->CreateProceduralZuplet(soundSkin, ZupletAIType::InGame));
        zuplets.back()->SetActive(false);
    }
    return zuplets;
}

void ZupletsInGameManager::OnZupletInstantiated(SceneObject& zupletObj)
{
    // Parenting comes first. In an endless level the state change starts a new batch when nobody
    // is Unspawned; this creature is already there by then, so making a batch does not start
    // another one.
    OnZupletInGameStateChanged(zupletObj, ZupletInGameState::Unspawned);
    zupletObj.SetActive(false);
    ZupletPS4& zuplet = *zupletObj.GetComponent<ZupletPS4>();
    zuplet.Init(gameState);
    onZupletCreatedEvent(zuplet);
}

void ZupletsInGameManager::OnZupletInGameStateChanged(SceneObject& zupletObj, ZupletInGameState state)
{
    // The move precedes the count below, so when the last waiting Zuplet leaves the Unspawned
    // parent, the next batch is made at once.
    zupletObj.SetParent(ParentOf(state));
    if (!level()._endlessZuplets)
        return;
    if (!AnyZupletInState(ZupletInGameState::Unspawned))
        InitZuplets();
    RemoveLeftOverZupletsOnParent(ZupletInGameState::Dead);
    RemoveLeftOverZupletsOnParent(ZupletInGameState::Rescued);
}

void ZupletsInGameManager::RemoveLeftOverZupletsOnParent(ZupletInGameState state)
{
    // Child 0 arrived first, so the oldest go. With six under the parent two are removed, and with
    // four or fewer none.
    while (GetNumZupletsInState(state) > kTeamSize) {
        SceneObject& oldest = ParentOf(state)->child(0);
        // Detaching is what lowers the count that the loop tests, so the loop ends whether or not
        // Destroy takes effect at once.
        oldest.SetParent({});
        Destroy(oldest);
    }
}

int ZupletsInGameManager::GetNumZupletsInState(ZupletInGameState state) const
{
    // Before Init there are no parents, and each state counts as empty.
    return ParentOf(state) ? ParentOf(state)->childCount() : 0;
}

Ref<ZupletPS4> ZupletsInGameManager::GetZupletInState(ZupletInGameState state) const
{
    return AnyZupletInState(state) ? GetZupletInState(state, 0) : nullptr;
}

std::vector<Ref<ZupletPS4>> ZupletsInGameManager::GetAllZupletsInState(ZupletInGameState state) const
{
    std::vector<Ref<ZupletPS4>> zuplets;
    for (int i = 0; i < GetNumZupletsInState(state); ++i)
        zuplets.push_back(GetZupletInState(state, i));
    return zuplets;
}

// The index has to be below the present count of the state, as the callers here make sure.
Ref<ZupletPS4> ZupletsInGameManager::GetZupletInState(ZupletInGameState state, int index) const
{
    SceneObject& child = ParentOf(state)->child(index);
    std::vector<Ref<ZupletPS4>>& known = zupletsByPlace[static_cast<std::size_t>(state)];
    const auto place = static_cast<std::size_t>(index);
    // The cache only grows. Entries beyond the present count may linger, but are not read while
    // the index stays below it.
    if (known.size() <= place)
        known.resize(place + 1);
    Ref<ZupletPS4>& zuplet = known[place];
    // When child 0 leaves, the others move up and place 0 still holds the one that left. Comparing
    // its object with the present child reveals this, and the component is looked up again.
    if (!zuplet || &zuplet->object() != &child)
        zuplet = child.GetComponent<ZupletPS4>();
    return zuplet;
}

int ZupletsInGameManager::GetNumTotalZupletsIngame() const
{
    return GetNumZupletsInState(ZupletInGameState::Unspawned) + GetNumZupletsInState(ZupletInGameState::Spawned);
}

bool ZupletsInGameManager::EveryZupletIsReadyToBeStunned() const
{
    // Asked every frame, so it goes through them without gathering them first.
    for (int i = 0; i < GetNumZupletsInState(ZupletInGameState::Spawned); ++i) {
        const Ref<ZupletPS4> zuplet = GetZupletInState(ZupletInGameState::Spawned, i);
        // The limit itself counts as near: at a distance of exactly 10 the Zuplet still holds the
        // event back.
        const auto isNear = [&](const Ref<TubeExit>& exit) {
            return Distance(exit->position(), zuplet->position()) <= kExitClearance;
        };
        // A single Zuplet that is near an exit, not walking or bound for an exit is enough for a
        // no. With none spawned the loop is skipped and the viruses alone decide.
        if (std::ranges::any_of(exitTubes, isNear) || !zuplet->states->IsInState<Walking>() ||
            IsHeadingForExit(*zuplet))
            return false;
    }
    // A virus that is still stunned holds back the next event too.
    return !gameState->virusInGameManager->AnyVirusOnState<Stunned>();
}

bool ZupletsInGameManager::IsHeadingForExit(const ZupletPS4& zuplet)
{
    const Ref<WayPoint> target = zuplet.pathFinder()->targetWayPoint();
    // A Zuplet with no target way point counts as not heading for an exit.
    return target && target->type() == WayPoint::Type::Exit;
}
