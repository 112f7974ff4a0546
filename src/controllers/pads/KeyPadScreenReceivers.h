// Polling the pads on the screens around a level. Each receiver runs while its phase is the current one.
#pragma once

#include "controllers/DeviceConnection.h"
#include "engine/scene/Component.h"

/// For a phase whose screen asks the hub for the master's buttons itself.
class KeyPadInputreceiver final : public Component {};

/// A pad cannot browse the creatures: it confirms the one of its seat.
class KeyPadZupletSelection final : public Component {
public:
    void OnFrame() override;

private:
    static void OnZupletSelected(const DevicePtr& pad);
};

/// Leaves the result screen once everybody has pressed accept.
class KeyPadEndingLevelInputReceiver final : public Component {
public:
    void OnActivate() override;
    void OnFrame() override;

private:
    static void OnPlayerReady(const DevicePtr& pad);
};

/// Takes accept as the vote to go on without the missing players, while the overlay asks for it.
class KeyPadPlayerDisconnectedInput final : public Component {
public:
    void OnFrame() override;
};

/// Lets the master end the pause.
class PausedInputReceiver final : public Component {
public:
    void OnFrame() override;
};
