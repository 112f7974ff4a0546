/*
 * Registers the fields of both components under their names, and writes the player's state changes
 * to the log.
 */
#include "platform/video/PS4VideoPlayback.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/UiImage.h"

namespace Vantor::Video {

void PS4VideoPlayback::Describe(Fields<PS4VideoPlayback>& fields)
{
    fields.Add("videoImage", &PS4VideoPlayback::videoImage);
}

void PS4VideoPlayback::SetState(InteralState state)
{
    // The state is only remembered and logged. No clip starts or stops through it, and isPlaying
    // stays false.
    internalState = state;
    Log::Info("[PS4VideoPlayback] New State: {}", EnumName(state));
}

void PS4VideoPlaybackSettings::Describe(Fields<PS4VideoPlaybackSettings>& fields)
{
    fields.Add("nextScene", &PS4VideoPlaybackSettings::nextScene);
    fields.Add("moviePath", &PS4VideoPlaybackSettings::moviePath);
    fields.Add("canBeSkipped", &PS4VideoPlaybackSettings::canBeSkipped);
}

}  // namespace Vantor::Video
