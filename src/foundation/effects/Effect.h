#pragma once

#include "engine/scene/Component.h"

/// Says what an effect is made of and how it is placed. The effect is launched by the name of this object, while its
/// launched copies are found and killed by the name of `effectTemplate`.
class Effect final : public Component {
public:
    static void Describe(Fields<Effect>& fields);

    /// The definition on an effect resource; none, with an error, where it has none.
    static Ref<Effect> Of(const SceneObject& resource);
    /// `effectTemplate`; none, with an error, where it is not set.
    Ref<SceneObject> TemplateOrReport() const;

    Ref<SceneObject> effectTemplate;
    Vec3 launchOffset;        // along the axes of the object that it is launched at
    Vec2 minRandomizeOffset;  // along the world's x and y
    Vec2 maxRandomizeOffset;
    Vec3 rotationOffset;
    Vec3 minRandomRotation;
    Vec3 maxRandomRotation;
    Vec3 scale = Vec3::One();
    bool tracksPosition = false;
    bool tracksRotation = false;  // makes the copy a child of that object
    bool hideWithTrackedObject = true;
    bool lookAtObject = false;  // turns about z towards the context's point, on top of the other rotations
    Vec3 lookAtOffset;
    float _timeToKill = -1;  // seconds; negative for never
};
