#pragma once

#include "controllers/protocol/Messages.h"

#include <tuple>

using AllRecords = std::tuple<
    MsgEvtWheelSpun, MsgEvtSpringManipulated, MsgEvtAccelGyroChanged, MsgEvtTapChanged, MsgEvtAccelGyroTurned,
    MsgEvtAccelGyroAngularVelocityChanged, MsgEvtSwipeMoved, MsgShowPlayerIndicators, MsgEvtAllAtOnceAction,
    MsgMasterAccepted, MsgCmdPlayerReady, MsgTogglePause, MsgContinuePlaying, MsgRestartLevel, MsgExitLevel,
    MsgShowVolume, MsgBack, MsgUpClicked, MsgLeftClicked, MsgRightClicked, MsgDownClicked, MsgShowCredits,
    MsgOptionSelected, MsgLevelSelected, MsgZupletSelected, MsgZupletSelectNext, MsgChangeVolume,
    MsgFirstZupletsIntroInput, MsgShowAcceptMaster, MsgPlayerDisconnected, MsgEvtNotAllowedConnection,
    MsgEvtVirusSoundEventAll, MsgShowZupletsMenu, MsgShowWaitingScreen, MsgShowWaitingScreenInfo, MsgEvtStartGame,
    MsgEvtLevelStatus, MsgEvtPlayerIndex, MsgEvtDeadFeedback, MsgEvtShowZupletSelector, MsgShowContinuePlaying,
    MsgShowPauseScreen, MsgFirstZupletsIntroState, MsgEvtVirusAccelEvent, MsgEvtVirusTapEvent, MsgEvtVirusVoxelEvent,
    MsgCmdFinishVirusEvent, MsgCmdPassVirusEvent, MsgEvtAccelEventAdd, MsgEvtTapEventAdd, MsgEvtVoxelEventAdd,
    MsgWelcomeMessage, MsgServerLocation, MsgCmdDeviceInfo, MsgPlayerProfileInfo, MsgZupletSkinInfo, WelcomeMessage>;
