#include "creatures/virus/VirusFX.h"

#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"

void VirusFX::PlayLaughSfx()
{
    MainSystem::audioManager()->PlaySfx(laughAudioClip, true);
}
