#pragma once

#include "controllers/DeviceConnection.h"

struct MsgOptionSelected;

/// A menu screen that takes the phones' menu input.
class OptionHandler {
public:
    virtual void OnOptionSelected(const MsgOptionSelected& msgOptionSelected) = 0;
    virtual void OnBack(const DevicePtr& deviceConnection) = 0;

protected:
    ~OptionHandler() = default;
};
