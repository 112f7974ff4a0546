#include "frontend/help/Tutorials.h"

#include "foundation/effects/FadeUI.h"
#include "level/camera/CameraTraveling.h"
#include "level/controls_usage/ControlsUsage.h"
#include "progression/GameSession.h"

void Tutorials::Describe(Fields<Tutorials>& fields)
{
    fields.Add("cameraTraveling", &Tutorials::cameraTraveling);
    fields.Add("controlsUsage", &Tutorials::controlsUsage);
    fields.Add("waitTime", &Tutorials::waitTime);
    fields.Add("fadeUI", &Tutorials::fadeUI);
    fields.Add("id", &Tutorials::id);
    fields.Add("demonstration", &Tutorials::demonstration);
}

void Tutorials::OnCreate()
{
    if (!cameraTraveling)
        return;
    cameraTraveling->startOnInit = false;
    controlsUsage->autoStart = false;
}

void Tutorials::OnBegin()
{
    fadeUI->onFadeOut.Subscribe(this, &Tutorials::OnFadeOut);
    if (!TakeTurn()) {
        ContinueGame();
        object().SetActive(false);
        return;
    }
    fadeUI->FadeIn(0);
    StartRoutine(Continue());
}

bool Tutorials::TakeTurn() const
{
    const Ref<GameSession> session = GameSession::instance;
    if (!session || id < 0 || id >= std::ssize(session->showTutorial))
        return true;
    const bool isDue = session->showTutorial[id];
    session->showTutorial[id] = false;
    return isDue;
}

Routine Tutorials::Continue()
{
    if (demonstration) {
        // Some of the level's pieces look round the scene as late as their first frame.
        co_await EndOfFrame();
        Instantiate(demonstration, object());
    }
    co_await RealSeconds(waitTime);
    ContinueGame();
    fadeUI->FadeOut(0);
}

void Tutorials::ContinueGame()
{
    if (!cameraTraveling)
        return;
    cameraTraveling->SplineTravel();
    // There is no overview for pads.
    if (controlsUsage->nPlayers)
        controlsUsage->nPlayers->object().SetActive(true);
}
