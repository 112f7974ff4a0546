/*
 * Each late frame, eases the object's yaw towards the twist that WantedTwist works out from the
 * figure's facing and the main camera, and gives the legs a share of it.
 */
#include "creatures/visuals/FaceTheAudience.h"

#include "engine/render/Camera.h"

void FaceTheAudience::Describe(Fields<FaceTheAudience>& fields)
{
    fields.Add("figure", &FaceTheAudience::figure);
    fields.Add("legs", &FaceTheAudience::legs);
    fields.Add("legsShare", &FaceTheAudience::legsShare);
    fields.Add("goodEnough", &FaceTheAudience::goodEnough);
    fields.Add("maxTwist", &FaceTheAudience::maxTwist);
}

void FaceTheAudience::OnLateFrame()
{
    constexpr float kSmoothTime = 0.15f;

    // While time stands still the twist keeps its value, but it is still applied below.
    if (Time::delta() > 0)
        twist = SmoothDamp(twist, WantedTwist(), twistSpeed, kSmoothTime, Time::delta());
    object().SetLocalEulerAngles({0, twist, 0});
    if (legs)
        legs->SetLocalEulerAngles({0, twist * legsShare, 0});
}

float FaceTheAudience::WantedTwist() const
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return 0;
    const Vec3 toCamera = (camera->position() - position()).WithY(0);
    const float angle = SignedAngle(figure->forward().WithY(0), toCamera, Vec3::Up());
    const float amount = Clamp(std::abs(angle) - goodEnough, 0, maxTwist);
    // Walking away, no twist would bring the face into view, and it would flip from side to side.
    const float worth = InverseLerp(110, 80, std::abs(angle) - amount);
    // With the default limits, a figure facing 150 degrees away gets an amount of 58, which leaves
    // 92 and a worth of 0.6, so it twists by about 35 degrees.
    return Sign(angle) * amount * worth;
}
