/*
 * Switches the glitch effect and its animators on the main camera and the particle camera, passing
 * over components that an object lacks.
 */
#include "level/virus_events/VirusGlitch.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/effects/FullScreenGlitch.h"
#include "level/camera/LevelCamera.h"

namespace {

template <class T>
void EnableIfPresent(const SceneObject& object, bool enabled)
{
    if (const Ref<T> component = object.GetComponent<T>())
        component->SetEnabled(enabled);
}

}  // namespace

// Judges by the main camera alone. Without a FullScreenGlitch there it answers false, even right
// after SetOn(camera, true).
bool VirusGlitch::IsOn()
{
    const auto glitch = Camera::main()->GetComponent<FullScreenGlitch>();
    return glitch && glitch->enabled();
}

void VirusGlitch::SetOn(const LevelCamera& levelCamera, bool on)
{
    const SceneObject& mainCamera = Camera::main()->object();
    EnableIfPresent<FullScreenGlitch>(mainCamera, on);
    EnableIfPresent<Animator>(mainCamera, on);
    EnableIfPresent<FullScreenGlitch>(*levelCamera.cameraParticles, on);
    EnableIfPresent<Animator>(*levelCamera.cameraParticles, true);
}
