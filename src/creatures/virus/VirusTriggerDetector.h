#pragma once

#include "engine/scene/Component.h"

class VirusPS4;

/// Kills its virus when that touches a `VirusAffect`.
class VirusTriggerDetector final : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<VirusPS4> vp4;
};
