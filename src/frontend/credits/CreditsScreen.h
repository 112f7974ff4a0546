#pragma once

#include "engine/core/Event.h"
#include "frontend/overlays/SimpleUIScreen.h"

class AnimatorControllerWrapper;

/// The settings overlay's credits: short ones over the menu, or the long ones on their stage for players who have
/// finished the game. Whatever it shows exists only while it is up.
class CreditsScreen final : public SimpleUIScreen {
public:
    static void Describe(Fields<CreditsScreen>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    Event<> onCreditsShownDelegate;
    Event<> onCreditsHiddenDelegate;

private:
    void MakeEndCredits();
    void MakeShortCredits();
    void OnEndCreditsFinished();

    Ref<SceneObject> creditsSceneTemplate;
    Ref<SceneObject> creditsCanvasTemplate;
    Ref<SceneObject> endCreditsCanvasTemplate;

    Ref<SceneObject> creditsSceneInstance;
    Ref<SceneObject> creditsCanvasInstance;
    Ref<AnimatorControllerWrapper> creditsCanvasAnimatorWrapper;
};
