#pragma once

#include "foundation/Singleton.h"

/// Is told where a level is broken. It draws nothing, so it serves as a place for a breakpoint.
class LevelDebugger final : public Singleton<LevelDebugger> {
public:
    void AddWarnLabel(std::string_view /*msg*/, Vec3 /*pos*/) {}

private:
    void Init() override {}
};
