#include "frontend/help/Tutorials.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/effects/SceneFader.h"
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
    fields.Add("timeBar", &Tutorials::timeBar);
    fields.Add("readyText", &Tutorials::readyText);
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

Routine Tutorials::Continue()
{
    if (const Ref<Tutorials> before = Neighbour(-1))
        co_await Until([before] { return !before || !before->object().activeSelf(); });
    if (!TakeTurn()) {
        PassOn();
        object().SetActive(false);
        co_return;
    }
    shown = this;
    fadeUI->FadeIn(0);
    if (demonstration) {
        // Some of the level's pieces look round the scene as late as their first frame.
        co_await EndOfFrame();
        Instantiate(demonstration, object());
    }
    read.clear();
    shownFor = 0;
    Listen(true);
    // Real time, since the level's own clock has not begun, but only the frames in which the card can be read: not
    // while the pause holds everything, nor while the new scene is still behind the fade or the loading screen. A long
    // frame, such as the one that builds the scene or a hitch, counts no longer than it does for the level's clock;
    // else it would eat most of the card's time before anybody saw it.
    for (float left = waitTime; left > 0 && !IsReadByAll(); co_await NextFrame()) {
        ShowProgress(left);
        if (IsInView()) {
            const float step = std::min(Time::unscaledDelta(), Time::maxDelta());
            left -= step;
            shownFor += step;
        }
    }
    ShowProgress(0);
    Listen(false);
    // The traps stay deaf until the last card has gone, so that a touch meant for a card that is on its way out does
    // not work one.
    shown = Neighbour(1);
    PassOn();
    fadeUI->FadeOut(0);
}

bool Tutorials::IsInView()
{
    const Ref<SceneFader> fader = SceneFader::instance;
    return Time::scale() > 0 && !(fader && fader->isChangingScene());
}

void Tutorials::OnDeactivate()
{
    Listen(false);
    if (shown == this)
        shown = nullptr;
}

void Tutorials::Listen(bool listening)
{
    const Ref<ServerInputManager> hub = ServerInputManager::instance;
    if (!hub)
        return;
    hub->ForgetTrapInputHandlers(this);
    if (!listening)
        return;
    hub->onTapChangedEvent.Subscribe(this, &Tutorials::OnTap);
    hub->onSpringManipulatedEvent.Subscribe(this, &Tutorials::OnSpring);
    hub->onWheelSpunEvent.Subscribe(this, &Tutorials::OnWheel);
    hub->onAccelGyroTurnedEvent.Subscribe(this, &Tutorials::OnTurn);
}

void Tutorials::OnTap(const MsgEvtTapChanged& data)
{
    if (data.justPressed)
        Touched(data.controlIndex);
}

void Tutorials::OnSpring(const MsgEvtSpringManipulated& data)
{
    if (data.justPressed)
        Touched(data.controlIndex);
}

void Tutorials::OnWheel(const MsgEvtWheelSpun& data)
{
    if (data.pressed)
        Touched(data.controlIndex);
}

void Tutorials::OnTurn(const MsgEvtAccelGyroTurned& data)
{
    Touched(data.controlIndex);
}

void Tutorials::Touched(int controlIndex)
{
    // Nobody has read a card in its first moments: a touch then was meant for the card before it.
    constexpr float kLeastReading = 1.5f;
    if (shownFor < kLeastReading)
        return;
    const DevicePtr holder = InputHub().GetDeviceConnectionByControlId(controlIndex);
    if (holder && std::ranges::find(read, holder->uid) == read.end())
        read.push_back(holder->uid);
}

Tutorials::Readers Tutorials::readers() const
{
    Readers readers;
    const ServerInputManager& hub = InputHub();
    for (const auto& [uid, player] : hub.deviceConnections) {
        if (!player->roles.empty() && hub.IsOnline(*player)) {
            ++readers.due;
            readers.done += std::ranges::count(read, player->uid) > 0 ? 1 : 0;
        }
    }
    return readers;
}

bool Tutorials::IsReadByAll() const
{
    if (!ServerInputManager::instance)
        return false;
    const Readers readers = this->readers();
    return readers.due > 0 && readers.done == readers.due;
}

void Tutorials::ShowProgress(float secondsLeft)
{
    if (timeBar)
        timeBar->SetValue(waitTime > 0 ? secondsLeft / waitTime : 0);
    if (readyText && ServerInputManager::instance) {
        const Readers readers = this->readers();
        readyText->SetParameter("ready", std::to_string(readers.done));
        readyText->SetParameter("players", std::to_string(readers.due));
    }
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
