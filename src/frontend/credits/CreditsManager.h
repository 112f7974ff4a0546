#pragma once

#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class AudioClip;

/// Runs the scene that follows the last level: the song, and the way back to the menu when the credits are over.
class CreditsManager final : public Component {
public:
    static constexpr const char* kMenuScene = "ZupletsMenu";

    static void Describe(Fields<CreditsManager>& fields);

    void OnBegin() override;
    void OnFrame() override;

private:
    Ref<SceneObject> creditsCanvas;
    Ref<AnimatorControllerWrapper> creditsCanvasAnimatorWrapper;
    std::shared_ptr<AudioClip> creditsSong;
    float creditsSongPlayTime = 14;  // seconds into the song
};
