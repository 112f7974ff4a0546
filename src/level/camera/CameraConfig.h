#pragma once

#include "engine/scene/Component.h"

class LevelCamera;

/// How a level is filmed, and the way from the level to its camera director.
class CameraConfig : public Component {
public:
    /// After the level root: the opening travel needs the badges that come with handing out the controls.
    static constexpr int kRunOrder = 110;

    /// Starts the director. An override calls this first.
    void OnCreate() override;

    /// Works before this has woken too, since the level root starts first.
    Ref<LevelCamera> levelCamera() const;

private:
    void InitialiseSeedsCamera() const;

    mutable Ref<LevelCamera> director;
};
