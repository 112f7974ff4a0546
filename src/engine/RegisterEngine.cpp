/*
 * Hands one registry to the registration function of each engine subsystem in turn, from audio to
 * video. A new subsystem needs its include and its call here before this function adds its types.
 */
#include "engine/RegisterEngine.h"

#include "engine/animation/RegisterAnimation.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/input/RegisterInput.h"
#include "engine/net/RegisterNet.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUi.h"
#include "engine/video/RegisterVideo.h"

void RegisterEngine([[maybe_unused]] Registry& registry)
{
    // Each folder adds its own.
    RegisterAudio(registry);
    RegisterInput(registry);
    RegisterAnimation(registry);
    RegisterNet(registry);
    RegisterPhysics(registry);
    RegisterRender(registry);
    RegisterUi(registry);
    RegisterVideo(registry);
}
