#pragma once

#include "engine/core/Event.h"

namespace Vantor::Video {

/// Something that plays a clip. Times are in seconds.
class IVideoPlayer {
public:
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float newVol) = 0;
    virtual float time() const = 0;
    virtual float length() const = 0;
    virtual bool isPlaying() const = 0;

    Event<> loopPointReached;

protected:
    ~IVideoPlayer() = default;
};

}  // namespace Vantor::Video
