/*
 * Checks each frame whether the rail camera sees this object, then switches itself off and has the
 * camera follow the object, so the request is made once.
 */
#include "level/camera/OnVisibleFromCameraExtent.h"

#include "level/camera/RailCamera.h"

void OnVisibleFromCameraExtent::Describe(Fields<OnVisibleFromCameraExtent>& fields)
{
    fields.Add("railCamera", &OnVisibleFromCameraExtent::railCamera);
}

void OnVisibleFromCameraExtent::OnFrame()
{
    if (!railCamera || !railCamera->Sees(position()))
        return;
    SetEnabled(false);
    railCamera->FollowCharacter(object());
}
