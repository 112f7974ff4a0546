/*
 * Copies an animated bone's local position and rotation every frame, leaving the scale alone.
 */
#include "creatures/visuals/MergedBone.h"

void MergedBone::Describe(Fields<MergedBone>& fields)
{
    fields.Add("animated", &MergedBone::animated);
}

void MergedBone::OnFrame()
{
    object().SetLocalPosition(animated->localPosition());
    object().SetLocalRotation(animated->localRotation());
}
