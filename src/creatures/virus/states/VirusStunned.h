#pragma once

#include "creatures/states/Stunned.h"

class VirusPS4;

/// A frozen virus: Zuplets walk through it unharmed, and it cannot throw an event.
class VirusStunned : public Stunned {
public:
    static void Describe(Fields<VirusStunned>& fields);

    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void walk() override;
    void gameFinished(bool win) override;

protected:
    Ref<VirusPS4> virus;

private:
    Ref<SceneObject> effect;     // a launched effect that ends with the stun
    bool bStopGetAngry = false;  // the launcher's own value from before
};
