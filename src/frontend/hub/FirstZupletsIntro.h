#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

class AudioClip;
class MainMenuServer;
class SoundSource;
class WifiIcon;

/// What the master's phone is told to show.
enum class FirstZupletsIntroStep { Hello, Shake, Hatching, Ready, Finished };

/// The main menu's panel on the very first run: the players shake or tap their phones until the first Zuplets hatch.
class FirstZupletsIntro final : public Component {
public:
    static constexpr const char* PUSH_NOTIFICATION = "IDS_INTRO_INFO1";

    static void Describe(Fields<FirstZupletsIntro>& fields);

    void OnBegin() override;
    void OnFrame() override;

    bool isRunning() const { return intro.isRunning(); }
    /// What the phones that wait for the lead are told: that the lead holds the egg, that it has hatched, or, once the
    /// first run is over, that the lead chooses. The one place that chooses it, since only the intro knows its step.
    static const char* WaitingText();
    void AddInput(float inputAdd);
    void NextSlide();
    void OnFirstZupletsAppearStart();
    void OnHubZupletsFirstAppearFinished() { hubZupletsAppeared = true; }

private:
    Routine CoPerformIntro();
    Routine CoShowMsgAndWaitInput(Ref<SceneObject> slide, FirstZupletsIntroStep step, bool withHint);
    Routine CoFillMeter();
    Routine CoHatch();
    void SendStep(FirstZupletsIntroStep step) const;
    void TellTheOthersItHatched();
    void UpdateHint();
    /// Only the master's phone shows the egg, so the television names its holder.
    void NameTheMaster();

    Ref<MainMenuServer> mainMenuServer;
    Ref<SceneObject> hiSlide, shakeSlide, readyToPlaySlide;
    Ref<WifiIcon> wifiIcon;
    float timeToShowFirstMessage = 2;  // seconds after a video
    float timeToShowHint = 5;
    float shakeLevelToGetZuplets = 2.5f;
    std::shared_ptr<AudioClip> fxShakeIntroClip, fxExplodeIntroClip;

    RoutineHandle intro;
    Ref<SceneObject> currentSlide;
    Ref<SoundSource> shakeFxAudioSource;
    float input = 0;  // shaking since the step began
    float hintTimer = 0;
    bool showHint = false;
    bool hubZupletsAppeared = false;
    bool hatched = false;
    std::optional<std::string> namedMaster;
};
