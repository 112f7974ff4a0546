/*
 * Records the pose that the object begins with, in the fields that the chosen effect needs.
 * Without an audio manager, or with amplitude calculation switched off, the component removes
 * itself instead.
 */
#include "foundation/audio/EffectAmplitude.h"

#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

void EffectAmplitude::Describe(Fields<EffectAmplitude>& fields)
{
    fields.Add("effect", &EffectAmplitude::effect);
    fields.Add("effectBand", &EffectAmplitude::effectBand);
    fields.Add("valueAdd", &EffectAmplitude::valueAdd);
}

void EffectAmplitude::OnBegin()
{
    if (const auto audio = MainSystem::audioManager(); !audio || !audio->calculateAmplitude) {
        Destroy(Ref<Component>(this));
        return;
    }

    using enum EffectAmplitudeType;
    // Both the position and the scale kinds run x, y, z, so the remainder is the axis: posY is 1
    // and gives 1, scaleZ is 5 and gives 2.
    const int axis = static_cast<int>(effect) % 3;
    switch (effect) {
    case posX:
    case posY:
    case posZ:
        startPos = object().localPosition();
        min = startPos[axis];
        break;
    case scaleX:
    case scaleY:
    case scaleZ: startScaleF = object().localScale()[axis]; [[fallthrough]];
    case Scale:
        startScale = object().localScale();
        min = 1;
        break;
    case ChildCubes: ChildCubesList = object().children(); break;
    }
}
