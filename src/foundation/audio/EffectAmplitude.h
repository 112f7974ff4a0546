#pragma once

#include "engine/scene/Component.h"

enum class EffectAmplitudeType { posX, posY, posZ, scaleX, scaleY, scaleZ, Scale, ChildCubes };
enum class EffectAmplitudeBand { bandT, bandH, bandM, bandL, band1, band2, band3, band4, band5, band6, band7, band8 };

/// Marks an object to move with the music, and notes its resting pose. Nothing analyses the music, so it stands still.
class EffectAmplitude final : public Component {
public:
    static void Describe(Fields<EffectAmplitude>& fields);

    void OnBegin() override;

    EffectAmplitudeType effect = EffectAmplitudeType::posX;
    EffectAmplitudeBand effectBand = EffectAmplitudeBand::bandT;
    float valueAdd = 5;

    float min = 0;
    std::vector<Ref<SceneObject>> ChildCubesList;
    Vec3 startPos;
    Vec3 startScale;
    float startScaleF = 0;
};
