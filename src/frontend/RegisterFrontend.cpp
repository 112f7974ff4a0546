#include "frontend/RegisterFrontend.h"

#include "engine/data/Registry.h"
#include "frontend/ShowForPlayerCount.h"
#include "frontend/album/Sticker.h"
#include "frontend/credits/CreditsScreen.h"
#include "frontend/hub/RegisterHub.h"
#include "frontend/overlays/DisconnectionScreen.h"
#include "frontend/overlays/NDisconnectionNotification.h"
#include "frontend/overlays/PauseScreen.h"
#include "frontend/overlays/SettingsScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "frontend/overlays/VotingPlayers.h"
#include "frontend/overlays/WaitingPlayerNotification.h"
#include "frontend/overlays/ZupletsPause.h"
#include "frontend/overlays/ZupletsSettings.h"
#include "frontend/selection/ConnectedPlayerData.h"
#include "frontend/widgets/NumberUIElement.h"
#include "frontend/widgets/SelectableUIElement.h"

void RegisterFrontend(Registry& registry)
{
    RegisterHub(registry);
    registry.Add<Sticker>();
    registry.Add<ConnectedPlayerData>();
    registry.Add<ShowForPlayerCount>();
    registry.Add<CreditsScreen>();
    registry.Add<DisconnectionScreen>();
    registry.Add<NDisconnectionNotification>();
    registry.Add<PauseScreen>();
    registry.Add<SettingsScreen>();
    registry.Add<SoundUIScreen>();
    registry.Add<MusicUIElement>();
    registry.Add<SFXUIElement>();
    registry.Add<VotingPlayers>();
    registry.Add<WaitingPlayerNotification>();
    registry.Add<ZupletsPause>();
    registry.Add<ZupletsSettings>();
    registry.Add<NumberUIElement>();
    registry.Add<SelectableUIElement>();
    registry.Add<SelectableUIElementContainer>();
}
