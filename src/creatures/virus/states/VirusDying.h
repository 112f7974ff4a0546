#pragma once

#include "creatures/states/Dying.h"

/// A dying virus, which will never be angry again.
class VirusDying final : public Dying {
public:
    void OnActivate() override;
};
