#pragma once

#include "engine/scene/Component.h"

class PlayerIndicator;
class Trap;

/// Makes and keeps the badges over a level's traps.
class PlayerIndicators final : public Component {
public:
    static void Describe(Fields<PlayerIndicators>& fields);

    void OnBegin() override;
    void OnFrame() override;

    Ref<PlayerIndicator> CreateIndicator(Trap& trap);
    void InitialCameraTravelingDone();
    void LevelFinished();

    // The cone in which a trap counts as seen, in radians.
    float verticalFOV = 0;
    float horizontalFOV = 0;

private:
    Ref<SceneObject> singlePlayerIndicatorTemplate, combinedPlayerIndicatorTemplate;
    std::vector<Ref<PlayerIndicator>> indicators;
    /// Once play has begun, each trap keeps a small mark while its badge is down.
    bool tagsInPlay = false;
};
