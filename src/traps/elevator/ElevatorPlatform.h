#pragma once

#include "engine/scene/Component.h"

class RailLink;
class RigidBody;

/// A volume on an elevator's platform. While a stop is inside it, a resting platform is drawn onto that stop.
class RailLinkSnap final : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override { onEnterSnapZoneEvent(); }
    void OnTriggerStay(Collider& /*other*/) override { onStaySnapZoneEvent(); }
    void OnTriggerExit(Collider& /*other*/) override { onExitSnapZoneEvent(); }

    Event<> onEnterSnapZoneEvent, onStaySnapZoneEvent, onExitSnapZoneEvent;
};

/// A volume on an elevator's platform that announces the stops it passes.
class RailLinkDetector final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The stop is empty when the collider belongs to none.
    Event<Ref<RailLink>> onEnterRailLinkEvent, onExitRailLinkEvent;
};

/// The part of an elevator that moves. Its pivot is where the rider stands.
class ElevatorPlatform final : public Component {
public:
    static void Describe(Fields<ElevatorPlatform>& fields);

    Ref<RigidBody> body;
    Ref<RailLinkSnap> snapDetector;
    Ref<RailLinkDetector> railLinkDetector;
};
