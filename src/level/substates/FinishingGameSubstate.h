#pragma once

#include "level/substates/GameSubstate.h"

/// What the three endings share: play stands still, and the result goes to the play session.
class FinishingGameSubstate : public GameSubstate {
public:
    void OnActivate() override { PrepareSceneToFinishLevel(); }

    /// A level that times out raises it on two substates.
    Event<> onPrepareFinish;

protected:
    void PrepareSceneToFinishLevel();
    /// Scores and saves the win, the props that were found with it too, ahead of the level's end.
    void KeepWin();
    void LevelFinished();

    template <class Kind>
    void MakeCharacterWinLose(const std::vector<Ref<Kind>>& characters, bool win)
    {
        for (const auto& character : characters)
            StartRoutine(CoMakeCharacterWinLose(character, win));
    }

    /// A creature refuses most events while it is busy, so the event is sent again every frame until it takes.
    template <class State>
    Routine CoWaitCharacterUntilEnterState(Ref<Character> character, std::function<void()> stateEventCaller)
    {
        return CoInsist(character, std::move(stateEventCaller), &detail::IsA<State>);
    }

    static void ShowAdvert();

private:
    Routine CoMakeCharacterWinLose(Ref<Character> character, bool win);
    static Routine CoInsist(Ref<Character> character, std::function<void()> sendEvent,
                            detail::ComponentTest isWantedState);
    void RecordProps(bool won);
};
