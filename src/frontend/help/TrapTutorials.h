// Demonstrations: a timeline works a real trap with the records that a phone would send.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Trap;

/// Passes on the three animation events of a demonstration's timeline.
class TrapEventHandler final : public Component {
public:
    static void Describe(Fields<TrapEventHandler>& fields);

    void OnEventStart() { onEventStart(); }
    void OnTrapEvent() { onTrapEvent(); }
    void OnEventEnd() { onEventEnd(); }

    Event<> onEventStart;
    Event<> onTrapEvent;
    Event<> onEventEnd;
};

/// Listens to a timeline. Nobody holds its trap, so it dresses that in a player's colour itself.
class TrapTutorial : public Component {
public:
    static void Describe(Fields<TrapTutorial>& fields);

    void OnBegin() override;

protected:
    virtual void OnEventStart() {}
    virtual void OnTrapEvent() {}
    virtual void OnEventEnd() {}

    Ref<Trap> trap;

private:
    void Paint();

    Ref<TrapEventHandler> trapEventHandler;
};

class TapTutorial final : public TrapTutorial {
    void OnTrapEvent() override;
};

/// The start and end events choose which way the wheel spins.
class ElevatorTrapTutorial final : public TrapTutorial {
public:
    static void Describe(Fields<ElevatorTrapTutorial>& fields);

private:
    void OnEventStart() override { direction = 1; }
    void OnTrapEvent() override;
    void OnEventEnd() override { direction = -1; }

    float direction = 1;
    float delta = 10;  // degrees for each event
};

/// Pulls at the trap event, and lets go at the end.
class SpringTrapTutorial final : public TrapTutorial {
public:
    static void Describe(Fields<SpringTrapTutorial>& fields);

private:
    void OnTrapEvent() override;
    void OnEventEnd() override;
};

class GyroTrapTutorial final : public TrapTutorial {
public:
    static void Describe(Fields<GyroTrapTutorial>& fields);

private:
    void OnEventStart() override { Turn(-1); }
    void OnEventEnd() override { Turn(1); }
    void Turn(int direction);
};

class AccelTrapTutorial final : public TrapTutorial {
    void OnTrapEvent() override;
};
