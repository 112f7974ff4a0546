/*
 * Ties the icon's image, animator and animator wrapper to the field names they are described
 * under.
 */
#include "frontend/hub/WifiIcon.h"

#include "engine/ui/UiImage.h"
#include "foundation/animation/AnimatorControllerWrapper.h"

void WifiIcon::Describe(Fields<WifiIcon>& fields)
{
    fields.Add("circleImg", &WifiIcon::circleImg);
    fields.Add("animator", &WifiIcon::animator);
    fields.Add("animatorWrapper", &WifiIcon::animatorWrapper);
}
