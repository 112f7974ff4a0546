/*
 * Starts the credits song partway in, drops the footer, and then checks the canvas animation on
 * every frame until its first full pass is over, when it fades to the menu scene.
 */
#include "frontend/credits/CreditsManager.h"

#include "foundation/MainSystem.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/SceneFader.h"
#include "frontend/footer/FooterInfo.h"

void CreditsManager::Describe(Fields<CreditsManager>& fields)
{
    fields.Add("creditsCanvas", &CreditsManager::creditsCanvas);
    fields.Add("creditsCanvasAnimatorWrapper", &CreditsManager::creditsCanvasAnimatorWrapper);
    fields.Add("creditsSong", &CreditsManager::creditsSong);
    fields.Add("creditsSongPlayTime", &CreditsManager::creditsSongPlayTime);
}

void CreditsManager::OnBegin()
{
    if (const auto audio = MainSystem::audioManager())
        audio->PlayMusic(creditsSong, 1, true, creditsSongPlayTime);
    // This scene has no way back to hint at.
    if (const Ref<FooterInfo> footer = creditsCanvas->GetComponentInChildren<FooterInfo>())
        Destroy(Ref<SceneObject>(footer->object()));
}

void CreditsManager::OnFrame()
{
    // Normalized time counts in lengths of the animation: 0.5 is halfway through, and 1 is the end
    // of the first pass.
    if (creditsCanvasAnimatorWrapper->GetNormalizedTime() < 1)
        return;
    SceneFader::instance->FadeToScene(kMenuScene);
    // Stops OnFrame, which would otherwise ask for the same fade again on the next frame.
    SetEnabled(false);
}
