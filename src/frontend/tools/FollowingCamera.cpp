/*
 * Picks one Zuplet by its order of spawning, then turns the camera towards it every frame, while
 * an invisible spring target is carried along with it.
 */
#include "frontend/tools/FollowingCamera.h"

#include "creatures/zuplet/ZupletPS4.h"
#include "level/LevelCommon.h"
#include "level/substates/PlayingSubstate.h"

void FollowingCamera::Describe(Fields<FollowingCamera>& fields)
{
    fields.Add("lookTarget", &FollowingCamera::lookTarget);
    fields.Add("springJoint", &FollowingCamera::springJoint);
    fields.Add("springTarget", &FollowingCamera::springTarget);
    fields.Add("foolowZupletIndex", &FollowingCamera::foolowZupletIndex);
}

void FollowingCamera::OnBegin()
{
    LevelCommon::playingSubstate()->onZupletSpawnedEvent.Subscribe(this, &FollowingCamera::OnZupletSpawned);
}

void FollowingCamera::OnZupletSpawned(ZupletPS4& zuplet)
{
    // The count goes up on every spawn, so the match happens once: with an index of 2, the third
    // Zuplet is taken and later ones are ignored.
    if (spawnedZuplets++ != foolowZupletIndex)
        return;
    target = zuplet.object();
    for (const Ref<SceneObject>& end : {springTarget, springJoint}) {
        // Without a parent, both ends of the spring start from the same point and move
        // independently of the camera.
        end->SetParent({});
        end->SetPosition(target->position() + Vec3::Up());
    }
}

void FollowingCamera::OnFrame()
{
    if (!target)
        return;
    springTarget->SetPosition(target->position());
    object().LookAt((lookTarget ? target : springJoint)->position());
}
