// Components that a test scene may carry, and that do nothing in the running game.
#pragma once

#include "engine/scene/Component.h"

class DebugWindow : public Component {};

class NetworkDebugWindow final : public DebugWindow {};

class KeepChildrenPositions final : public Component {};

class ArrowsFade final : public Component {
public:
    static void Describe(Fields<ArrowsFade>& fields)
    {
        fields.Add("extraAlpha", &ArrowsFade::extraAlpha);
        fields.Operation("StopFade", &ArrowsFade::StopFade);
    }

    void StopFade() {}

    float extraAlpha = 0;
};
