#include "frontend/rewards/HubNewZuplet.h"

#include "frontend/hub/HubScenario.h"
#include "frontend/rewards/NewZupletDispositor.h"
#include "frontend/rewards/NewZupletWelcome.h"
#include "platform/save/SaveHandler.h"

void HubNewZuplet::Describe(Fields<HubNewZuplet>& fields)
{
    fields.Inherit<HubZuplets>();
    fields.Add("timeRangeToThanks", &HubNewZuplet::timeRangeToThanks);
}

void HubNewZuplet::Init()
{
    HubZuplets::Init();
    InitScenario();
    KeepOnlyGuests();
    GetComponentInChildren<NewZupletDispositor>()->DisposeZuplets(_generatedZuplets);
    for (const auto& zuplet : _generatedZuplets)
        zuplet->AddComponent<NewZupletWelcome>()->timeRangeToThanks = timeRangeToThanks;
}

void HubNewZuplet::InitScenario()
{
    const float radius = GetComponentInChildren<NewZupletDispositor>()->RadiusBeyond(int(_generatedZuplets.size()));
    GetComponentInChildren<HubScenario>()->Init(Vec3::Zero(), {0, 0, 2 * radius});
}

/// Leaves out the newest creature, who is the one being born, and any that the players do not really own.
void HubNewZuplet::KeepOnlyGuests()
{
    // The crowd's indices are matched with those of the save, so this has to run before anything
    // reorders the list. With 5 creatures saved, index 4 is left out.
    const auto newest = std::ssize(SaveHandler::instance->saveData().zuplets) - 1;
    std::vector<Ref<SceneObject>> guests;
    for (int i = 0; i < std::ssize(_generatedZuplets); ++i)
        if (i != newest && !IsStandIn(i))
            guests.push_back(_generatedZuplets[i]);
    _generatedZuplets = std::move(guests);
}

void HubNewZuplet::OnZupletBornAndTouchesFloor()
{
    for (const auto& zuplet : _generatedZuplets)
        zuplet->GetComponent<NewZupletWelcome>()->StartThanking();
}
