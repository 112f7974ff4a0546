#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class AudioClip;
class FadeUI;

/// Fades its children in and out one after another, in real time.
class EndCreditsManager final : public Component {
public:
    static void Describe(Fields<EndCreditsManager>& fields);

    void OnBegin() override;
    void OnFrame() override;

    Event<> onEndCreditsFinishedEvent;

private:
    void PlayMusic();
    void GetFadersList();
    void SetAllFadedOut();
    Routine BackToMenu();

    std::shared_ptr<AudioClip> creditsSong;
    float fadeTime = 0.5f;  // seconds
    /// The wait before the first panel, and then how long each panel stays.
    std::vector<float> timesArray;
    float timeBeforeEndFade = 1;

    std::vector<Ref<FadeUI>> fadersList;
    float timeAccumulator = 0;
    std::size_t currentFaderIndex = 0;
};
