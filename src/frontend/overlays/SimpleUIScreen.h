#pragma once

#include "engine/scene/Component.h"

class SimplePauseScreen;

/// A screen below an overlay's main one. Time stands still while it is up, and Back returns from it.
class SimpleUIScreen : public Component {
public:
    static void Describe(Fields<SimpleUIScreen>& fields);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

protected:
    Ref<SimplePauseScreen> simplePauseScreen;
};
