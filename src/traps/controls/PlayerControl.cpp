/*
 * Handles the traps of one control as a group: mutes those that would repeat another's sounds,
 * recolours them and shows or hides their badges. LevelControls fills in the traps and sets the
 * four materials before it calls SetColors.
 */
#include "traps/controls/PlayerControl.h"

#include "engine/render/Renderer.h"
#include "traps/Trap.h"

#include <algorithm>

namespace {

bool RepeatsSoundsOf(const Trap& trap, const Trap& earlier)
{
    // True when the earlier trap's sounds are the start of this one's: [a, b, c] repeats [a, b],
    // but not the other way round. The size test guards std::equal, which reads as many elements
    // from own as others has.
    const auto& own = trap._inputFxLaunchers;
    const auto& others = earlier._inputFxLaunchers;
    return own.size() >= others.size() && std::equal(others.begin(), others.end(), own.begin(),
                                                     [](const auto& a, const auto& b) { return a._sfx == b._sfx; });
}

}  // namespace

void PlayerControl::OnBegin()
{
    std::vector<Ref<Trap>> audible;
    for (const Ref<Trap>& trap : traps) {
        if (std::any_of(audible.begin(), audible.end(),
                        [&](const Ref<Trap>& kept) { return RepeatsSoundsOf(*trap, *kept); })) {
            trap->_launchSfx = false;
        } else {
            audible.push_back(trap);
        }
    }
}

void PlayerControl::SetColors()
{
    for (const Ref<Trap>& trap : traps) {
        for (const Ref<Renderer>& renderer : trap->GetComponentsInChildren<Renderer>(Search::All)) {
            // The search also finds renderers of a trap nested inside this one; those belong to
            // the nested trap and are left alone.
            if (renderer->GetComponentInParents<Trap>() != trap)
                continue;
            Renderer::Materials materials = renderer->sharedMaterials();
            // Empty slots stay empty, and where the new material is null the old one stays.
            for (auto& material : materials)
                if (const auto recoloured = material ? Recoloured(material) : nullptr)
                    material = recoloured;
            renderer->SetMaterials(std::move(materials));
        }
        trap->inputEffectMaterial = trapEffectMaterial;
        trap->OnMaterialSet();
    }
}

void PlayerControl::ShowPlayerIndicators()
{
    for (const Ref<Trap>& trap : traps)
        trap->ShowPlayerIndicators();
}

void PlayerControl::HidePlayerIndicators()
{
    for (const Ref<Trap>& trap : traps)
        trap->HidePlayerIndicators();
}

std::shared_ptr<Material> PlayerControl::Recoloured(const std::shared_ptr<Material>& material) const
{
    // The longer prefixes have to be tested first, because such names also start with "trap".
    if (material->name.starts_with("trap_lighter"))
        return trapLighterMaterial;
    if (material->name.starts_with("trap_darker"))
        return trapDarkerMaterial;
    return material->name.starts_with("trap") ? trapMaterial : material;
}
