/*
 * Fills the registry with the frontend's types in a single call. Albums, rewards, the hub and the
 * tools come through functions of their own, and the remaining types are added here one by one.
 * Add is a template that takes the type itself, so the headers that define the types are included
 * above the function. The function keeps no state and passes the same registry to each helper.
 */
#include "frontend/RegisterFrontend.h"

#include "engine/data/Registry.h"
#include "frontend/MasterCaption.h"
#include "frontend/ShowForPlayerCount.h"
#include "frontend/album/RegisterAlbum.h"
#include "frontend/credits/CreditsManager.h"
#include "frontend/credits/CreditsScene.h"
#include "frontend/credits/CreditsScreen.h"
#include "frontend/credits/CreditsTexts.h"
#include "frontend/credits/EndCreditsManager.h"
#include "frontend/footer/FooterCanvas.h"
#include "frontend/footer/FooterInfo.h"
#include "frontend/help/TrapTutorials.h"
#include "frontend/help/TutorialScreens.h"
#include "frontend/help/Tutorials.h"
#include "frontend/hotspot/HotSpotInfo.h"
#include "frontend/hotspot/HotSpotSettings.h"
#include "frontend/hub/RegisterHub.h"
#include "frontend/menu/MainMenuPanels.h"
#include "frontend/menu/MainMenuServer.h"
#include "frontend/menu/MenuButtons.h"
#include "frontend/menu/ZupletsMenu.h"
#include "frontend/overlays/DisconnectionScreen.h"
#include "frontend/overlays/NDisconnectionNotification.h"
#include "frontend/overlays/PauseScreen.h"
#include "frontend/overlays/SettingsScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "frontend/overlays/VotingPlayers.h"
#include "frontend/overlays/WaitingPlayerNotification.h"
#include "frontend/overlays/ZupletsPause.h"
#include "frontend/overlays/ZupletsSettings.h"
#include "frontend/rewards/RegisterRewards.h"
#include "frontend/selection/ConnectedPlayerData.h"
#include "frontend/selection/ConnectedPlayersScenario.h"
#include "frontend/selection/CustomizationScreens.h"
#include "frontend/selection/Editing.h"
#include "frontend/selection/HubControllerServer.h"
#include "frontend/selection/ZupletRenders.h"
#include "frontend/tools/RegisterTools.h"
#include "frontend/widgets/NumberUIElement.h"
#include "frontend/widgets/SelectableSlider.h"
#include "frontend/widgets/SelectableUIElement.h"
#include "frontend/worlds/WorldSelectionBestTeam.h"
#include "frontend/worlds/WorldSelectionForeground.h"
#include "frontend/worlds/WorldSelectionLevels.h"
#include "frontend/worlds/WorldSelectionScreens.h"
#include "frontend/worlds/WorldSelectionServer.h"

// OptionHandler and StateHandler have no line here. They are abstract interfaces, and it is the
// component that implements them, such as AlbumServer, that gets registered.
void RegisterFrontend(Registry& registry)
{
    // The album's own types, such as Album, Sticker and StickerData, are added inside this call. A
    // new album type belongs there and not in the list below.
    RegisterAlbum(registry);
    RegisterRewards(registry);
    RegisterHub(registry);
    registry.Add<ConnectedPlayerData>();
    registry.Add<ShowForPlayerCount>();
    registry.Add<CreditsScreen>();
    registry.Add<DisconnectionScreen>();
    registry.Add<NDisconnectionNotification>();
    registry.Add<PauseScreen>();
    registry.Add<SettingsScreen>();
    registry.Add<SoundUIScreen>();
    // This type and the next have no header under their own names above, and neither have some
    // further down, such as ConnectionInfo and GlitchedRole. They arrive through a header with
    // another name, so an include that seems to have no matching line here may still be needed.
    registry.Add<MusicUIElement>();
    registry.Add<SFXUIElement>();
    registry.Add<VotingPlayers>();
    registry.Add<WaitingPlayerNotification>();
    registry.Add<ZupletsPause>();
    registry.Add<ZupletsSettings>();
    registry.Add<NumberUIElement>();
    registry.Add<SelectableUIElement>();
    registry.Add<SelectableUIElementContainer>();
    registry.Add<PlayersConnectedMenu>();
    registry.Add<NoPlayersConnectedMenu>();
    registry.Add<MainMenuServer>();
    registry.Add<MenuButtons>();
    registry.Add<ZupletsMenu>();
    registry.Add<ConnectedPlayersScenario>();
    registry.Add<CustomizationScreens>();
    registry.Add<Editing>();
    registry.Add<ConnectionInfo>();
    registry.Add<ConnectedPlayerInfo>();
    registry.Add<HubControllerServer>();
    // ZupletRender and ZupletRenders are two types, not a repeated line. The same goes for
    // WorldSelectionLevel and WorldSelectionLevels, and for WorldSelectionScreen and
    // WorldSelectionScreens.
    registry.Add<ZupletRender>();
    registry.Add<ZupletRenders>();
    registry.Add<BestTeamSlot>();
    registry.Add<BestTeamPhotos>();
    registry.Add<WorldSelectionBestTeam>();
    registry.Add<WorldSelectionStickers>();
    registry.Add<WorldSelectionForeground>();
    registry.Add<WorldSelectionLevel>();
    registry.Add<WorldSelectionLevels>();
    registry.Add<WorldSelectionScreen>();
    registry.Add<WorldSelectionScreens>();
    registry.Add<WorldSelectionServer>();
    registry.Add<MasterCaption>();
    registry.Add<CreditsManager>();
    registry.Add<CreditsScene>();
    registry.Add<GlitchedRole>();
    registry.Add<CreditsTextList>();
    registry.Add<EndCreditsManager>();
    registry.Add<FooterCanvas>();
    registry.Add<FooterButtons>();
    registry.Add<FooterInfo>();
    registry.Add<TutorialScreens>();
    registry.Add<Tutorials>();
    registry.Add<TrapEventHandler>();
    // Each tutorial type has its own line, so a further kind needs both a line here and a header
    // that declares it.
    registry.Add<TapTutorial>();
    registry.Add<ElevatorTrapTutorial>();
    registry.Add<SpringTrapTutorial>();
    registry.Add<GyroTrapTutorial>();
    registry.Add<AccelTrapTutorial>();
    registry.Add<HotSpotSettings>();
    registry.Add<HotSpotOnOff>();
    registry.Add<HotSpotInfo>();
    registry.Add<HotSpotInfoSSIDPass>();
    registry.Add<SelectableSlider>();
    RegisterTools(registry);
}
