#pragma once

/// The moments of the game that analytics can be told about.
enum class AnalyticsEventType {
    PlayWorldHotspot,
    PlayWorldNPlayers,
    PlayWorldZupletSelected,
    PlayWorldPropsSelected,
    FinishLevelTime,
    FinishLevelSavedZuplets,
    FinishLevelCatchedSeeds,
    FinishLevelWin,
    FinishLevelLose,
    FinishLevelWinGeneric,
    FinishLevelLoseGeneric,
    StartHotspot,
    FinishHotspot,
    UnlockProp,
    UnlockTrophy,
    UnlockSticker,
    UnlockZuplet,
    VirusEventPass,
    VirusEventFail,
    NewGame,
    Disconnection = 21,
    Connection,
    ScanQR,
    ConnectedAuto,
    // These send nothing.
    OpenFB,
    OpenTW,
    OpenIG,
    OpenYT,
};
