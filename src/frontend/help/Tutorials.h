#pragma once

#include "engine/scene/Component.h"

class CameraTraveling;
class FadeUI;
namespace ControlsUsage {
class ControlsUsage;
}

/// A card that teaches a widget before a level opens, once in a sitting. It holds back the camera's opening travel and
/// the overview of the controls until it goes.
class Tutorials final : public Component {
public:
    static void Describe(Fields<Tutorials>& fields);

    void OnCreate() override;
    void OnBegin() override;

    void ContinueGame();

private:
    /// True only the first time that it is asked for this card.
    bool TakeTurn() const;
    Routine Continue();
    void OnFadeOut() { object().SetActive(false); }

    Ref<CameraTraveling> cameraTraveling;
    Ref<ControlsUsage::ControlsUsage> controlsUsage;
    float waitTime = 4;  // real seconds
    Ref<FadeUI> fadeUI;
    int id = 0;  // into the session's showTutorial
    /// A template. It is made once the level has started, which must not take its trap and waypoints for its own.
    Ref<SceneObject> demonstration;
};
