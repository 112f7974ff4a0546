/*
 * Builds one of two kinds of credits on activation and tears it down on deactivation. The two end
 * differently: the short ones are watched by OnFrame through their animator, while the long ones
 * report through an event of their EndCreditsManager. Both endings lead back to the principal
 * screen.
 */
#include "frontend/credits/CreditsScreen.h"

#include "foundation/animation/AnimatorControllerWrapper.h"
#include "frontend/credits/EndCreditsManager.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "platform/save/SaveHandler.h"

void CreditsScreen::Describe(Fields<CreditsScreen>& fields)
{
    fields.Inherit<SimpleUIScreen>();
    fields.Add("creditsSceneTemplate", &CreditsScreen::creditsSceneTemplate);
    fields.Add("creditsCanvasTemplate", &CreditsScreen::creditsCanvasTemplate);
    fields.Add("endCreditsCanvasTemplate", &CreditsScreen::endCreditsCanvasTemplate);
}

void CreditsScreen::OnActivate()
{
    SimpleUIScreen::OnActivate();
    if (SaveHandler::instance->saveData().userStats.creditsShown)
        MakeEndCredits();
    else
        MakeShortCredits();
    onCreditsShownDelegate();
}

void CreditsScreen::MakeEndCredits()
{
    creditsSceneInstance = Instantiate(creditsSceneTemplate, object());
    creditsCanvasInstance = Instantiate(endCreditsCanvasTemplate, object());
    // Nothing unsubscribes by hand: OnDeactivate destroys the canvas, and the manager that owns
    // the event goes with it.
    creditsCanvasInstance->GetComponentInChildren<EndCreditsManager>()->onEndCreditsFinishedEvent.Subscribe(
        this, &CreditsScreen::OnEndCreditsFinished);
}

void CreditsScreen::MakeShortCredits()
{
    creditsCanvasInstance = Instantiate(creditsCanvasTemplate, object());
    // Only the short credits set this, which is how OnFrame tells them from the long ones.
    creditsCanvasAnimatorWrapper = creditsCanvasInstance->GetComponent<AnimatorControllerWrapper>();
    creditsCanvasInstance->Find("black_mask")->SetActive(true);
}

void CreditsScreen::OnDeactivate()
{
    SimpleUIScreen::OnDeactivate();
    // The wrapper belongs to the canvas destroyed next, so it is let go first and OnFrame finds
    // nothing to ask.
    creditsCanvasAnimatorWrapper = nullptr;
    Destroy(std::exchange(creditsCanvasInstance, {}));
    // Already empty after short credits, as only MakeEndCredits makes a stage. The exchange leaves
    // no reference to a destroyed object behind.
    Destroy(std::exchange(creditsSceneInstance, {}));
    onCreditsHiddenDelegate();
}

void CreditsScreen::OnFrame()
{
    SimpleUIScreen::OnFrame();
    if (creditsCanvasAnimatorWrapper && creditsCanvasAnimatorWrapper->GetNormalizedTime() >= 1)
        simplePauseScreen->ShowPrincipalScreen();
}

void CreditsScreen::OnEndCreditsFinished()
{
    simplePauseScreen->ShowPrincipalScreen();
}
