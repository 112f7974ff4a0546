#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class CameraInterpolator;
class CameraPass;
class CameraTraveling;
class PositionInterpolator;
class PostProcess;
class PostProcessFader;
class PostProfile;
class RailCamera;
class UiRect;
class VirusEyeEventFeedbackServer;
class VirusVoxelsEventFeedbackServer;
class ZupletPS4;
class ZupletsLevel;

/// The director of a level's camera: it passes the view from the opening travel to the rail and on to the closing
/// shot, changes the picture's look, and sends sparks from what was caught to the HUD.
class LevelCamera final : public Component {
public:
    /// The glide towards a character when the level is lost.
    struct LoseConfig {
        static void Describe(Fields<LoseConfig>& fields);

        Ref<PositionInterpolator> railCameraPosInterpolator;
        float springConstant = 20;
        float springDamper = 9;
        float travelingTime = 3;  // seconds
    };

    enum class EffectType { Seed, Time, ExtraLife };

    static void Describe(Fields<LevelCamera>& fields);

    void Init();
    void OnPhysicsStep() override;

    void InitialCameraTravelingStart();
    void InitialCameraTravelingDone();
    void OnFinishCameraTraveling();
    void OnCountdownFinished();
    /// Ends the opening travel, and lets the rail camera take over.
    void ClearTraveling();

    void WiningLevel(Ref<ZupletPS4> lastZuplet);
    /// `lastZupletTrans` may be empty.
    void LosingLevel(Ref<SceneObject> lastZupletTrans);
    void LevelFinished(bool playerWon);

    void VirusEventFade(float fadeTime);
    void OnVirusEventSucces();

    /// For a seed, to its slot. `isCounted` tells whether the play session's count includes it already.
    void ParticlesCameraEffect(Vec3 posStart, bool isCounted = false);
    void TimeCameraEffect(Vec3 posStart);
    void ExtraLifeCameraEffect(Vec3 posStart);
    Routine ParticlesCameraEffectIE(Ref<SceneObject> particles, Vec3 posStart, Vec3 posToBe, float timeInterpolation,
                                    EffectType type);

    Ref<ZupletsLevel> zupletsLevel;
    Ref<RailCamera> railCamera;
    Ref<SceneObject> cameraParent;
    Ref<CameraTraveling> cameraTraveling;
    /// Holds whatever travels with the camera.
    Ref<SceneObject> cameraParticles;
    LoseConfig loseConfig;
    /// On during fast forward.
    Ref<CameraPass> vhsPostProcess;
    Ref<VirusEyeEventFeedbackServer> virusEyeEventFeedbackServer;
    Ref<VirusVoxelsEventFeedbackServer> virusVoxelsEventFeedbackServer;

private:
    Ref<UiRect> FindOnHud(std::string_view panel, std::string_view element) const;
    void FlyToHud(Ref<SceneObject> particles, Vec3 posStart, Ref<UiRect> target, float seconds, EffectType type);
    Vec2 BendAt(EffectType type, float progress) const;
    float AuthoredTrailTime(SceneObject& particles);
    void FadeLook(const std::shared_ptr<PostProfile>& profile, float seconds);
    void TakeWorldLook();
    void LeaveRail();

    Ref<CameraInterpolator> cameraInterpolator;
    Ref<PostProcess> postProcessBehaviour;
    Ref<PostProcessFader> postProcessFader;
    std::shared_ptr<PostProfile> _loseProfile, _virusLoseProfile;
    float distToTargetWhenLose = 10;
    Vec3 targetOffsetWhenLose;

    // How each kind of spark bends sideways and upwards on its way, in units of `curveAmplitude`.
    Curve particlesCameraCurveX, particlesCameraCurveY;
    Curve particlesTimeCameraCurveX, particlesTimeCameraCurveY;
    Curve particlesExtraLifeCameraCurveX, particlesExtraLifeCameraCurveY;
    float curveAmplitude = 10;
    // Seconds of flight.
    float timeSeedParticlesInterpolation = 1.5f;
    float timeTimeParticlesInterpolation = 0.75f;
    float timeExtraLifeParticlesInterpolation = 0.15f;

    Ref<SceneObject> particlesCamera, particlesCamera2, particlesCamera3, particlesTime, particlesExtraLife;
    Ref<UiRect> seed1RT, seed2RT, seed3RT, timeRT, extraLifeRT;
    /// A flight wipes its trail by setting the time to 0, so the designer's value is kept here.
    std::vector<std::pair<Ref<SceneObject>, float>> trailTimes;
    std::shared_ptr<PostProfile> rigProfile;  // the look of a world that has none of its own
    bool isSpringSettled = false;
};
