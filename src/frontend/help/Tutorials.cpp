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
    StartRoutine(Show());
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

Ref<Tutorials> Tutorials::Neighbour(int step) const
{
    const Ref<SceneObject> parent = object().parent();
    if (!parent)
        return nullptr;
    const std::vector<Ref<SceneObject>> siblings = parent->children();
    const auto self = std::ranges::find_if(siblings, [this](const auto& child) { return &*child == &object(); });
    for (auto at = self - siblings.begin() + step; at >= 0 && at < std::ssize(siblings); at += step)
        if (const Ref<Tutorials> card = siblings[static_cast<std::size_t>(at)]->GetComponent<Tutorials>())
            return card;
    return nullptr;
}

Routine Tutorials::Show()
{
    if (const Ref<Tutorials> before = Neighbour(-1))
        co_await Until([before] { return !before || !before->object().activeSelf(); });
    if (!TakeTurn()) {
        PassOn();
        object().SetActive(false);
        co_return;
    }
    fadeUI->FadeIn(0);
    if (demonstration) {
        // Some of the level's pieces look round the scene as late as their first frame.
        co_await EndOfFrame();
        Instantiate(demonstration, object());
    }
    co_await RealSeconds(waitTime);
    PassOn();
    fadeUI->FadeOut(0);
}

void Tutorials::PassOn()
{
    // The next card waits until this one is gone, and the last one opens the level.
    if (!Neighbour(1))
        ContinueGame();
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
