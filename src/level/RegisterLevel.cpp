/*
 * Hands the component types of a level to the engine's registry, one Add call for each type, and
 * keeps no state of its own. A type is named only as a template argument, so its header has to be
 * included here before its line compiles. The list runs from the level root and its managers
 * through the substates, the cameras, the HUD and the result screens to the virus events, the
 * controls display and the target cameras.
 */
#include "level/RegisterLevel.h"

#include "engine/data/Registry.h"
#include "level/FastForwardHandler.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/VirusInGameManager.h"
#include "level/ZupletsInGameManager.h"
#include "level/ZupletsLevel.h"
#include "level/camera/CameraConfig.h"
#include "level/camera/CameraInterpolator.h"
#include "level/camera/CameraPath.h"
#include "level/camera/CameraShotsInfo.h"
#include "level/camera/CameraTraveling.h"
#include "level/camera/LevelCamera.h"
#include "level/camera/OnAreaEnterExtent.h"
#include "level/camera/OnVisibleFromCameraExtent.h"
#include "level/camera/PostProcessCompensator.h"
#include "level/camera/PostProcessFader.h"
#include "level/camera/RailCamera.h"
#include "level/camera/RailCameraConfig.h"
#include "level/camera/ScreenshotCamera.h"
#include "level/camera/Shake.h"
#include "level/camera/StartExtent.h"
#include "level/camera/UnfollowCharacterTriggers.h"
#include "level/camera/target/RotatingTargetCameraConfig.h"
#include "level/camera/target/TargetCameraConfig.h"
#include "level/camera/target/TargetCameraTriggers.h"
#include "level/controls_usage/ControlsUsage.h"
#include "level/controls_usage/DeviceExample.h"
#include "level/controls_usage/Player.h"
#include "level/hud/CountdownUI.h"
#include "level/hud/DigitsUI.h"
#include "level/hud/ExtraItemsUI.h"
#include "level/hud/GameStateUI.h"
#include "level/hud/PlayerIndicator.h"
#include "level/hud/PlayerIndicatorButtons.h"
#include "level/hud/PlayerIndicatorImage.h"
#include "level/hud/PlayerIndicators.h"
#include "level/hud/PlayerNotification.h"
#include "level/hud/PlayerNotifications.h"
#include "level/hud/PowerupsUI.h"
#include "level/hud/PropItemUI.h"
#include "level/hud/PushNotifications.h"
#include "level/hud/SeedsUI.h"
#include "level/hud/TimerUI.h"
#include "level/hud/UI.h"
#include "level/hud/UIWorldPositionUpdater.h"
#include "level/hud/ZupletsCounter.h"
#include "level/results/LoseUI.h"
#include "level/results/PlayerNotificationsUI.h"
#include "level/results/ScoreBlocks.h"
#include "level/results/ScoreScene.h"
#include "level/results/ScoreUI.h"
#include "level/results/WinScene.h"
#include "level/substates/CameraTravelingSubstate.h"
#include "level/substates/GameSubstates.h"
#include "level/substates/LoseGameSubstate.h"
#include "level/substates/PlayingSubstate.h"
#include "level/substates/TimeOutSubstate.h"
#include "level/substates/WinGameSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "level/virus_events/VirusEventLauncher.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "level/virus_events/VirusVoxelsEventFeedbackServer.h"

// Fills the caller's registry in place through the reference. A new level component needs both its
// header above and a line here; the compiler does not notice when the line is left out, since
// nothing else in this function refers to the type.
void RegisterLevel(Registry& registry)
{
    // The level root and its managers. Where one component has to start before another, the
    // classes say so themselves: ZupletsLevel has a kRunOrder of 100 and CameraConfig one of 110,
    // so the root starts first.
    registry.Add<ZupletsLevel>();
    registry.Add<LevelCommon>();
    registry.Add<GameState>();
    registry.Add<ZupletsInGameManager>();
    registry.Add<VirusInGameManager>();
    registry.Add<FastForwardHandler>();
    registry.Add<GameSubstates>();
    registry.Add<CameraTravelingSubstate>();
    registry.Add<PlayingSubstate>();
    registry.Add<TimeOutSubstate>();
    registry.Add<WinGameSubstate>();
    registry.Add<LoseGameSubstate>();
    // Two kinds of opening. CameraPath is the plainer one, a single straight move that reports its
    // start and its end to LevelCamera.
    registry.Add<CameraTraveling>();
    registry.Add<CameraPath>();
    registry.Add<SplineLocator>();
    // The helper is listed, but not the CameraShotsInfo inside it, which is described as a field
    // of the helper and not added as a type here.
    registry.Add<CameraShotsHelper>();
    // CameraConfig can be derived from and is also a component in its own right, so it has a line
    // of its own.
    registry.Add<CameraConfig>();
    registry.Add<RailCameraConfig>();
    registry.Add<RailCamera>();
    registry.Add<StartExtent>();
    registry.Add<OnAreaEnterExtent>();
    registry.Add<OnVisibleFromCameraExtent>();
    registry.Add<UnfollowCharacterTriggers>();
    registry.Add<UnfollowCharacterTrigger>();
    registry.Add<SubstituteFollowedCharacter>();
    registry.Add<LevelCamera>();
    // In OnCreate this one looks for the position, rotation and field-of-view interpolators on its
    // own object. Those come from the foundation code and are not added by this function.
    registry.Add<CameraInterpolator>();
    registry.Add<PostProcessFader>();
    registry.Add<PostProcessCompensator>();
    registry.Add<Shake>();
    registry.Add<UI>();
    registry.Add<CountdownUI>();
    registry.Add<GameStateUI>();
    registry.Add<ZupletsCounter>();
    registry.Add<DigitsUI>();
    registry.Add<TimerDigitsUI>();
    registry.Add<ScoreDigitsUI>();
    registry.Add<TimerUI>();
    registry.Add<PowerupsUI>();
    registry.Add<SeedsUI>();
    registry.Add<ExtraItemsUI>();
    registry.Add<ExtraItemUI>();
    registry.Add<ExtraTimeUI>();
    registry.Add<PropItemUI>();
    registry.Add<PushNotifications>();
    registry.Add<PlayerNotification>();
    registry.Add<PlayerNotifications>();
    registry.Add<PlayerIndicator>();
    registry.Add<PlayerIndicators>();
    registry.Add<PlayerIndicatorImage>();
    registry.Add<PlayerIndicatorButtons>();
    registry.Add<PlayerIndicatorButton>();
    registry.Add<UIWorldPositionUpdater>();
    registry.Add<PlayerNotificationsUI>();
    registry.Add<NPlayerPhotoSlots>();
    registry.Add<ScoreScene>();
    registry.Add<LoseScene>();
    registry.Add<WinScene>();
    registry.Add<HeaderScoreUI>();
    registry.Add<CenterScoreUI>();
    registry.Add<BestScoreScoreUI>();
    registry.Add<FooterScoreUI>();
    registry.Add<ScoreUI>();
    registry.Add<LoseUI>();
    registry.Add<LoseUIBase>();
    registry.Add<ServerVirusEventsManager>();

    // VirusInGameManager reads the canGetAngry and bStopGetAngry flags of a virus's launcher to
    // sort the angry viruses from the calm ones.
    registry.Add<VirusEventLauncher>();
    registry.Add<VirusEyeEventFeedbackServer>();
    registry.Add<VirusVoxelsEventFeedbackServer>();
    // From here to DescriptionTexts the types live in a scope that has the same name as its first
    // entry. Nothing here opens that scope, so each name carries the qualifier.
    registry.Add<ControlsUsage::ControlsUsage>();
    registry.Add<ControlsUsage::NPlayers>();
    registry.Add<ControlsUsage::Player>();
    registry.Add<ControlsUsage::PlayerInfo>();
    registry.Add<ControlsUsage::DeviceExample>();
    registry.Add<ControlsUsage::Device>();
    registry.Add<ControlsUsage::DeviceBackground>();
    registry.Add<ControlsUsage::Control>();
    registry.Add<ControlsUsage::DescriptionTexts>();
    // The singular DescriptionText is outside that scope, unlike the plural just before it, and so
    // takes no qualifier.
    registry.Add<DescriptionText>();
    // Config and trigger are each listed in a plain and a rotating form, while the target has a
    // single type.
    registry.Add<TargetCameraConfig>();
    registry.Add<RotatingTargetCameraConfig>();
    registry.Add<TargetCameraTarget>();
    registry.Add<TargetCameraTrigger>();
    registry.Add<RotatingTargetCameraTrigger>();
    registry.Add<ScreenshotCamera>();
}
