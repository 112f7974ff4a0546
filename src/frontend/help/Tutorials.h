#pragma once

#include "engine/scene/Component.h"

class CameraTraveling;
class FadeUI;
namespace ControlsUsage {
class ControlsUsage;
}

/// A card that teaches a trap, an item or a virus before a level opens, once in a sitting. It holds back the camera's
/// opening travel and the overview of the controls until it goes. A level with several cards shows them one after
/// another, in the order in which it lists them, and the last one lets the level open.
class Tutorials final : public Component {
public:
    static void Describe(Fields<Tutorials>& fields);

    void OnCreate() override;
    void OnBegin() override;

    void ContinueGame();

private:
    /// True only the first time that it is asked for this card.
    bool TakeTurn() const;
    /// The card that the level lists beside this one, before it or after it; null when there is none.
    Ref<Tutorials> Neighbour(int step) const;
    Routine Show();
    /// Either lets the level open or leaves that to the next card.
    void PassOn();
    void OnFadeOut() { object().SetActive(false); }

    Ref<CameraTraveling> cameraTraveling;
    Ref<ControlsUsage::ControlsUsage> controlsUsage;
    float waitTime = 4;  // real seconds
    Ref<FadeUI> fadeUI;
    int id = 0;  // into the session's showTutorial
    /// A template. It is made once the level has started, which must not take its trap and waypoints for its own.
    Ref<SceneObject> demonstration;
};
