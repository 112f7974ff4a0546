#pragma once

#include "engine/data/Json.h"

/// A screen that the master's phone mirrors, which is sent the screen's state as JSON.
class StateHandler {
public:
    virtual Json GetState() = 0;
    virtual void SetState(const Json& state) = 0;

protected:
    ~StateHandler() = default;
};
