#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Material;
class Renderer;

/// What the two displays of a virus event share: a plane that dims the level, and the timing of their coming and going.
class VirusEventFeedback : public Component {
public:
    static void Describe(Fields<VirusEventFeedback>& fields);

    /// Does nothing unless an event is shown.
    void StopEvent();

protected:
    /// Seconds from the throw until the display opens.
    static constexpr float kOpeningDelay = 2;

    /// Runs `opening` in place of whatever was under way.
    void Begin(Routine opening);
    /// Steps the timer, and eases the plane between clear and `tint`.
    void FadePlane(Color tint);
    Color planeTint() const;

    virtual void OnStopped() {}
    /// A moment after the stop, while the plane is still dark.
    virtual void Hide() = 0;

    bool bRunning = false;
    float timeWaitFade = 0;  // seconds: up from the throw, and down from the stop

private:
    Routine StopEventIE();

    Ref<SceneObject> plane;
    float alphaColorVirus = 0;
    // What the plane was last given, so that a frame that changes nothing looks up no property. A material put on the
    // plane since then is given the tint anew.
    Ref<Renderer> planeRenderer;
    std::weak_ptr<Material> tintedMaterial;
    Color tintShown;
};
