#pragma once

#include "creatures/CharacterStates.h"

/// The Zuplet's state machine, which also knows how to dance.
class ZupletStates final : public CharacterStates {
public:
    static void Describe(Fields<ZupletStates>& fields);

    void doDance() override { setState(dancing); }

private:
    Ref<CharacterState> dancing;
};
