/*
 * Runs the long credits as a row of timed steps. OnBegin starts the song, collects a fader from
 * each child and hides them all; OnFrame then moves currentFaderIndex through timesArray, fading
 * one panel out before the next comes in. After the last step BackToMenu waits, leaves for the
 * menu scene if need be, and raises the finished event.
 */
#include "frontend/credits/EndCreditsManager.h"

#include "engine/scene/Scenes.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/credits/CreditsManager.h"

void EndCreditsManager::Describe(Fields<EndCreditsManager>& fields)
{
    fields.Add("creditsSong", &EndCreditsManager::creditsSong);
    fields.Add("fadeTime", &EndCreditsManager::fadeTime);
    fields.Add("timesArray", &EndCreditsManager::timesArray);
    fields.Add("timeBeforeEndFade", &EndCreditsManager::timeBeforeEndFade);
}

void EndCreditsManager::OnBegin()
{
    PlayMusic();
    GetFadersList();
    SetAllFadedOut();
}

void EndCreditsManager::PlayMusic()
{
    if (const auto audio = MainSystem::audioManager())
        audio->PlayMusic(creditsSong);
}

void EndCreditsManager::GetFadersList()
{
    for (const Ref<SceneObject>& panel : object().children())
        fadersList.push_back(panel->GetComponent<FadeUI>());
}

void EndCreditsManager::SetAllFadedOut()
{
    for (const Ref<FadeUI>& fader : fadersList) {
        // Panels may be switched off in the scene, so they are made active and hidden by alpha
        // alone.
        fader->object().SetActive(true);
        fader->SetAlpha(0);
        fader->fadeTime = fadeTime;
    }
}

void EndCreditsManager::OnFrame()
{
    const std::size_t step = currentFaderIndex;
    if (step >= timesArray.size())
        return;
    timeAccumulator += Time::unscaledDelta();
    // Step 0 has no panel to hide, and later steps hide the one before. With times 2, 3, 4 and a
    // fadeTime of 0.5, the first panel fades in at 2.5 seconds, starts to fade out 3 seconds
    // later, and the second follows at 6.
    if (step > 0 && step <= fadersList.size() && timeAccumulator >= timesArray[step])
        fadersList[step - 1]->FadeOut(0);
    if (timeAccumulator < timesArray[step] + fadeTime)
        return;

    timeAccumulator = 0;
    // The last time only ends the last panel, so two panels take three times.
    if (++currentFaderIndex == timesArray.size())
        StartRoutine(BackToMenu());
    else if (step < fadersList.size())
        fadersList[step]->FadeIn(0);
}

Routine EndCreditsManager::BackToMenu()
{
    co_await RealSeconds(timeBeforeEndFade);
    // Credits opened over the menu itself need no scene change; there the event alone lets the
    // listener close them.
    if (Scenes::active().name() != CreditsManager::kMenuScene)
        SceneFader::instance->FadeToScene(CreditsManager::kMenuScene);
    onEndCreditsFinishedEvent();
}
