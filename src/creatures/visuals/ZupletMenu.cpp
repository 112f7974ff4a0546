/*
 * Finds the body and face animators on creation and starts both idles on begin. The face is
 * optional, the body animator is required.
 */
#include "creatures/visuals/ZupletMenu.h"

#include "creatures/HashZuplets.h"
#include "creatures/visuals/AnimationFaceSetter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

void ZupletMenu::OnCreate()
{
    bodyAnimator = GetComponent<Animator>();
    if (const auto face = GetComponentInChildren<AnimationFaceSetter>())
        _faceAnimator = face->GetComponent<Animator>();
}

void ZupletMenu::OnBegin()
{
    // The random value keeps creatures that start together from blinking in step.
    if (_faceAnimator)
        _faceAnimator->Play(HashZuplets::HashFace::_hashFaceIdle, Random::drawing().Value());
    bodyAnimator->Play(HashZuplets::_hashIdle, -1);
}
