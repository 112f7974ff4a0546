/*
 * Keeps a launched copy with its target, either as the target's child or by setting its position
 * again each frame. The public fields must be filled in before setTrackedObject, which reads them
 * to decide on the parenting and on which sprites to gather. From then on the gathered sprites
 * copy the enabled state of the target's renderer, unless SetHidden holds them dark.
 */
#include "foundation/effects/EffectTracker.h"

#include "engine/render/SpriteRenderer.h"

void EffectTracker::Describe(Fields<EffectTracker>& fields)
{
    fields.Add("_tracksPosition", &EffectTracker::_tracksPosition);
    fields.Add("_tracksRotation", &EffectTracker::_tracksRotation);
    fields.Add("_hideWithTrackedObject", &EffectTracker::_hideWithTrackedObject);
    fields.Add("_offset", &EffectTracker::_offset);
}

void EffectTracker::setTrackedObject(SceneObject& obj)
{
    trackedTrans = obj;
    if (_hideWithTrackedObject) {
        trackedRenderer = obj.GetComponent<SpriteRenderer>();
        myRenderers = GetComponentsInChildren<SpriteRenderer>();
    }
    if (_tracksRotation) {
        object().SetRotation(obj.rotation());
        object().SetParent(obj);
        // Comes after the parenting, because the offset is measured along the new parent's axes.
        object().SetLocalPosition(_offset);
    }
}

void EffectTracker::SetHidden(bool how)
{
    ShowSprites(!how);
    hidden = how;
}

void EffectTracker::OnFrame()
{
    if (!trackedTrans)
        return;
    // A copy that tracks rotation is already a child of the target and moves with it.
    if (!_tracksRotation)
        object().SetPosition(trackedTrans->position() + trackedTrans->TransformDirection(_offset));
    // Without the `hidden` test, the next frame would undo SetHidden(true) whenever the target is
    // visible.
    if (trackedRenderer && !hidden)
        ShowSprites(trackedRenderer->enabled());
}

void EffectTracker::ShowSprites(bool visible)
{
    for (const auto& sprite : myRenderers)
        sprite->SetEnabled(visible);
}
