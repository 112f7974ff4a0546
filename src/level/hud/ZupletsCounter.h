#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Animator;
class AudioClip;
class SoundSource;
class UiText;

/// "Rescued out of living", and how many of them win the level. The first number turns from red to green as the goal
/// comes near.
class ZupletsCounter final : public Component {
public:
    static constexpr int kMaxZupletsOnTotalTxt = 4;

    static void Describe(Fields<ZupletsCounter>& fields);

    void OnCreate() override;
    void OnFrame() override;

    void OnZupletCreated();
    void OnZupletDead();
    void OnZupletRescued(int numRescued);

private:
    /// One jingle at a time, however close together the rescues and losses come.
    void PlayJingle(const std::shared_ptr<AudioClip>& jingle);
    void StartJingle(const std::shared_ptr<AudioClip>& jingle);
    bool IsJinglePlaying() const;
    void ShowTotal(int total);
    void ShowRescued(int numRescued);
    /// The fewest rescued Zuplets that win the level.
    int NeededToWin() const;

    std::vector<Ref<UiText>> _rescuedZupletsTxt;
    Ref<Animator> _numRescuedAnimator;
    Ref<UiText> _outOfText;
    Ref<UiText> _neededText;  // its term takes the number as {needed}
    std::vector<Ref<UiText>> _totalZupletsTxt;
    Ref<Animator> _numTotalAnimator;
    Color redColor = Color::White(), yellowColor = Color::White(), greenColor = Color::White();
    float interpolationSpeed = 10;
    std::shared_ptr<AudioClip> rescuedSfx, lostSfx;

    std::shared_ptr<AudioClip> playingJingle, waitingJingle;
    Ref<SoundSource> jingleChannel;
    Color currentColor = Color::White();
    int _numZuplets = 0;
};
