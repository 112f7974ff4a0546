#pragma once

#include "creatures/states/ClosedState.h"

/// A Zuplet coming out of its start tube, where nothing can harm it.
class AppearingPipe final : public ClosedState {
public:
    void walk() override;
    void floorRecovered() override {}
};
