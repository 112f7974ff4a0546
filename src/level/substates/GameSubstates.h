#pragma once

#include "level/substates/GameSubstate.h"

class CameraTravelingSubstate;
class LoseGameSubstate;
class PlayingSubstate;
class TimeOutSubstate;
class WinGameSubstate;

/// A level's state machine. Each child object is one substate, and only the current one is active.
class GameSubstates final : public Component {
public:
    static void Describe(Fields<GameSubstates>& fields);

    void Init();
    void ChangeState(Ref<GameSubstate> substate);

    /// True for subclasses of `T` too.
    template <class T>
    bool IsInState() const
    {
        return static_cast<bool>(currentSubstate.As<T>());
    }

    Ref<GameState> gameState;
    Ref<CameraTravelingSubstate> cameraTravelingSubstate;
    Ref<PlayingSubstate> playingSubstate;
    Ref<TimeOutSubstate> timeOutSubstate;
    Ref<WinGameSubstate> winGameSubstate;
    Ref<LoseGameSubstate> loseGameSubstate;
    Ref<GameSubstate> currentSubstate;
};
