/*
 * Turns the save into a list of skins, fills it up with generated ones, and builds an inactive
 * scene object for each. Skin, object and save entry share one index, so the order must survive
 * every step. In test mode the save is not read and the whole crowd is generated.
 */
#include "frontend/hub/HubZuplets.h"

#include "creatures/generation/ZupletsFactory.h"
#include "creatures/generation/ZupletsGenerator.h"
#include "foundation/MainSystem.h"
#include "platform/save/SaveHandler.h"

void HubZuplets::Describe(Fields<HubZuplets>& fields)
{
    fields.Add("zupletsParent", &HubZuplets::zupletsParent);
    fields.Add("_zupletsGenerator", &HubZuplets::_zupletsGenerator);
    fields.Add("_test", &HubZuplets::_test);
    fields.Add("_numTestZuplets", &HubZuplets::_numTestZuplets);
}

void HubZuplets::Init()
{
    _skins = GetZupletSkins();
    GenerateZupletsObjects(_skins);
}

bool HubZuplets::IsStandIn(int index) const
{
    return std::ranges::find(standIns, index) != standIns.end();
}

HubZuplets::Skins HubZuplets::GetZupletSkins()
{
    Skins skins;
    if (_test)
        skins.resize(_numTestZuplets);
    else
        for (const ZupletDNA& dna : SaveHandler::instance->saveData().zuplets)
            skins.push_back(dna.ToZupletSkin());
    skins.resize(std::max<std::size_t>(skins.size(), _minZupletsInHub));

    // A gap is filled and not closed, since phones and the session name a creature by its place in the save.
    standIns.clear();
    for (int i = 0; i < std::ssize(skins); ++i)
        if (!skins[i])
            standIns.push_back(i);
    if (!standIns.empty()) {
        const Skins generated = _zupletsGenerator->GenerateSkins(static_cast<int>(standIns.size()));
        // The k-th generated skin goes to the k-th gap. at() throws if the generator returned
        // fewer than were asked for.
        for (std::size_t k = 0; k < standIns.size(); ++k)
            skins[standIns[k]] = generated.at(k);
    }
    return skins;
}

void HubZuplets::GenerateZupletsObjects(const Skins& skins)
{
    for (const auto& skin : skins) {
        const Ref<SceneObject> zuplet = MainSystem::zupletsFactory()->CreateProceduralZuplet(skin, ZupletAIType::Hub);
        zuplet->SetParent(zupletsParent);
        zuplet->SetLocalPosition(Vec3::Zero());
        zuplet->SetLocalEulerAngles({0, 180, 0});
        // Stays inactive until it has been given a place on the floor.
        zuplet->SetActive(false);
        _generatedZuplets.push_back(zuplet);
    }
}
