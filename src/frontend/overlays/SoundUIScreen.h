#pragma once

#include "engine/scene/Component.h"

struct MsgChangeVolume;

/// The overlay's screen for the music and effect volumes.
class SoundUIScreen final : public Component {
public:
    void OnChangeVolume(const MsgChangeVolume& msg);
};
