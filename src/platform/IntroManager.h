#pragma once

#include "engine/scene/Component.h"

/// Holds the host in its first scene until the stored save is in, and then starts the game on it.
class IntroManager final : public Component {
public:
    static void Describe(Fields<IntroManager>& fields);

    void OnFrame() override;

private:
    std::string _sceneToLoad;
    bool _isPlatformReady = false;
};
