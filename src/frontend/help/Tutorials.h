#pragma once

#include "engine/scene/Component.h"

class CameraTraveling;
class FadeUI;
class UiSlider;
class UiText;
struct MsgEvtAccelGyroTurned;
struct MsgEvtSpringManipulated;
struct MsgEvtTapChanged;
struct MsgEvtWheelSpun;
namespace ControlsUsage {
class ControlsUsage;
}

/// A card that teaches a trap, an item or a virus before a level opens, once in a sitting. It holds back the camera's
/// opening travel and the overview of the controls until it goes. A level with several cards shows them one after
/// another, in the order in which it lists them, and the last one lets the level open.
///
/// A card stays up for `waitTime` seconds, which a bar counts down, or until every player who holds a control has
/// touched their phone to say that they have read it. While it is up the traps hear nothing from the phones, so that
/// those touches, and any other, leave the level as it was laid out. Its time stands still while an overlay holds the
/// game or the scene is still fading in, and a long frame counts only as long as the game's clock lets one be.
class Tutorials final : public Component {
public:
    static void Describe(Fields<Tutorials>& fields);

    /// The card on the screen, if any.
    static inline Ref<Tutorials> shown;

    void OnCreate() override;
    void OnBegin() override;
    void OnDeactivate() override;

    void ContinueGame();

private:
    /// True only the first time that it is asked for this card.
    bool TakeTurn() const;
    /// The card that the level lists beside this one, before it or after it; null when there is none.
    Ref<Tutorials> Neighbour(int step) const;
    /// Shows the card for its time, or until everybody asked has touched their phone, and then lets the level go on.
    Routine Continue();
    /// Either lets the level open or leaves that to the next card.
    void PassOn();
    void OnFadeOut() { object().SetActive(false); }
    /// Whoever holds that control has read the card.
    void Touched(int controlIndex);
    void OnTap(const MsgEvtTapChanged& data);
    void OnSpring(const MsgEvtSpringManipulated& data);
    void OnWheel(const MsgEvtWheelSpun& data);
    void OnTurn(const MsgEvtAccelGyroTurned& data);
    void Listen(bool listening);
    /// The players online who hold a control: those who are asked to read it.
    struct Readers {
        std::ptrdiff_t due = 0;   // the players online who hold a control
        std::ptrdiff_t done = 0;  // those of them who have read the card
    };
    /// Asked every frame while the card shows, and so counted without copying the players or their ids.
    Readers readers() const;
    bool IsReadByAll() const;
    /// Neither paused nor still behind the change of scene.
    static bool IsInView();
    void ShowProgress(float secondsLeft);

    Ref<CameraTraveling> cameraTraveling;
    Ref<ControlsUsage::ControlsUsage> controlsUsage;
    float waitTime = 4;  // real seconds
    Ref<FadeUI> fadeUI;
    int id = 0;             // into the session's showTutorial
    Ref<UiSlider> timeBar;  // how much of its time is left
    Ref<UiText> readyText;  // who has read it
    /// The players who have touched their phone since this card came up, by id.
    std::vector<std::string> read;
    float shownFor = 0;  // real seconds in view, each frame clamped
    /// A template. It is made once the level has started, which must not take its trap and waypoints for its own.
    Ref<SceneObject> demonstration;
};
