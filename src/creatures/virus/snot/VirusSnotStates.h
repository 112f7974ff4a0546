#pragma once

// The states in which the snot virus differs from the others: it never walks, and has sight volumes to look after.

#include "creatures/states/Idling.h"
#include "creatures/virus/states/Angry.h"
#include "creatures/virus/states/VirusEventPerformance.h"
#include "creatures/virus/states/VirusOuching.h"
#include "creatures/virus/states/VirusStunned.h"

class VirusSnotIdling final : public Idling {
public:
    void walk() override {}
};

/// It stays cross until something else happens.
class VirusSnotAngry final : public Angry {
public:
    void walk() override {}
};

/// It glares at the camera from where it stands, and can be stunned or killed meanwhile.
class VirusSnotEventState final : public VirusEventPerformance {
public:
    void OnAnimationStateEnter() override;
    void OnDeactivate() override;

    void walk() override;
    void alert(Ref<ZupletPS4>) override {}
    /// The end of the level ends the event, and is heard once the virus is idle again.
    void gameFinished(bool) override {}

    /// It faces the camera, whatever the platform below it does.
    bool bRotManipulated = false;

private:
    void OnDisappear() override;
    void OnAppeared() override;
};

class VirusSnotOuch final : public VirusOuching {
public:
    void OnActivate() override;
};

class VirusSnotStunned final : public VirusStunned {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAnimationStateExit() override;

    void idle() override;
    void walk() override {}
    void eat(Ref<ZupletPS4>, bool) override {}
};
