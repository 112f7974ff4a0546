// The numbers that the page and the host agree on. docs/phone-page.md tells which screen sends what.

export const Msg = Object.freeze({
    MasterAccepted: 48,
    ShowZupletsMenu: 50,
    StartGame: 52,
    WheelSpun: 53,
    SpringManipulated: 54,
    TapChanged: 56,
    LevelStatus: 57,
    PlayerReady: 58,
    ShowPlayerIndicators: 60,
    PlayerIndex: 61,
    ShowAcceptMaster: 62,
    PlayerDisconnected: 63,
    DeadFeedback: 65,
    NotAllowedConnection: 66,
    AllAtOnce: 67,
    OptionSelected: 76,
    ZupletSelected: 78,
    ShowZupletSelector: 79,
    ZupletSelectNext: 80,
    ShowContinuePlaying: 87,
    TogglePause: 88,
    ShowPauseScreen: 89,
    ContinuePlaying: 90,
    RestartLevel: 91,
    ExitLevel: 92,
    ChangeVolume: 93,
    ShowVolume: 94,
    Back: 95,
    FirstZupletsIntroInput: 96,
    FirstZupletsIntroState: 97,
    AccelGyroTurned: 98,
    AccelGyroAngularVelocityChanged: 99,
    ShowWaitingScreenInfo: 100,
    LevelSelected: 101,
    UpClicked: 103,
    LeftClicked: 104,
    RightClicked: 105,
    DownClicked: 106,
    ShowCredits: 107,
});

export const Refusal = Object.freeze({ WrongCode: 'code' });
export const WidgetType = Object.freeze({ Slide: 1, Tap: 2, Spin: 3, Gyroscope: 4, AccelBall: 5, AccelHorizon: 6 });
export const AllAtOnceType = Object.freeze({ TimeFaster: 1 });
export const VolumeType = Object.freeze({ Music: 0, Sfx: 1 });
export const LevelResult = Object.freeze({ Unresolved: 0, Completed: 1, Failed: 2 });
export const MainMenuOption = Object.freeze({ Play: 0, Album: 1 });
export const AlbumOption = Object.freeze({
    BackToMenu: 0,
    StickersTag: 1,
    TrophiesTag: 2,
    NextItem: 3,
    PreviousItem: 4,
});
export const IntroStep = Object.freeze({ Hello: 0, Shake: 1, Hatching: 2, Ready: 3, Finished: 4 });
