#pragma once

#include "frontend/hub/HubZuplets.h"

/// The players' other creatures, gathered round a birth.
class HubNewZuplet final : public HubZuplets {
public:
    static void Describe(Fields<HubNewZuplet>& fields);

    void Init() override;
    void InitScenario() override;

    void OnZupletBornAndTouchesFloor();

private:
    void KeepOnlyGuests();

    Vec2 timeRangeToThanks{0.5f, 2};
};
