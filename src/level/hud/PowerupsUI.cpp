/*
 * Passes a flag on to the icon's animator; SetAnimatorsActive is also registered by name, as an
 * operation beside the field.
 */
#include "level/hud/PowerupsUI.h"

#include "engine/animation/Animator.h"

namespace {

constexpr int ANIM_BOOL_SCALED = NameHash("Scaled");

}  // namespace

void PowerupsUI::Describe(Fields<PowerupsUI>& fields)
{
    fields.Add("powerupIconAnimator", &PowerupsUI::powerupIconAnimator);
    fields.Operation("SetAnimatorsActive", &PowerupsUI::SetAnimatorsActive);
}

void PowerupsUI::SetAnimatorsActive(bool b)
{
    powerupIconAnimator->SetBool(ANIM_BOOL_SCALED, b);
}
