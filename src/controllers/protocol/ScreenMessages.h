// What the host tells a controller to show or do.
#pragma once

#include "controllers/protocol/Message.h"
#include "engine/math/Color.h"
#include "progression/LevelResult.h"

struct MsgShowAcceptMaster : Message<MsgTypes::ShowAcceptMaster> {};
struct MsgPlayerDisconnected : Message<MsgTypes::PlayerDisconnected> {};
struct MsgEvtNotAllowedConnection : Message<MsgTypes::NotAllowedConnection> {};
struct MsgEvtVirusSoundEventAll : Message<MsgTypes::VirusEventSoundAll> {};

struct MsgShowZupletsMenu : Message<MsgTypes::ShowZupletsMenu> {
    void Describe(FieldCodec& codec) override;

    // On the web this stays a string member with JSON text inside, not a nested object, so a
    // receiver has to parse it separately.
    std::string zupletsMenuState;  // JSON
    bool bFirstZupletsIntro = false;
};

struct MsgShowWaitingScreen : Message<MsgTypes::ShowWaitingScreen> {
    void Describe(FieldCodec& codec) override;

    bool lookAtTV = false;
};

// Its first field matches `MsgShowWaitingScreen`, but the id differs and both strings are required
// in JSON, even if empty.
struct MsgShowWaitingScreenInfo : Message<MsgTypes::ShowWaitingScreenInfo> {
    void Describe(FieldCodec& codec) override;

    bool lookAtTV = false;
    std::string messageID;    // a localisation term
    std::string messageInfo;  // goes with that text, such as a name
};

struct MsgEvtStartGame : Message<MsgTypes::StartGame> {
    void Describe(FieldCodec& codec) override;

    // Starts as an empty array rather than an empty string, so the text of an unset record still
    // parses as JSON.
    std::string playerRoles = "[]";  // JSON
    bool master = false;
};

struct MsgEvtLevelStatus : Message<MsgTypes::LevelStatus> {
    MsgEvtLevelStatus() = default;
    // Leaves `newZuplet` false; a caller that needs it sets it afterwards.
    MsgEvtLevelStatus(LevelResult status, bool worldFinished) : status(status), worldFinished(worldFinished) {}

    void Describe(FieldCodec& codec) override;

    LevelResult status = LevelResult::Unresolved;
    bool worldFinished = false;
    bool newZuplet = false;
};

struct MsgEvtPlayerIndex : Message<MsgTypes::PlayerIndex> {
    void Describe(FieldCodec& codec) override;

    int playerIndex = 0;
    // Alpha is zero too, so an unset colour is fully transparent and reads "00000000" in JSON.
    Color playerColor{0, 0, 0, 0};
    Color playerAddColor{0, 0, 0, 0};
    bool showUserProfile = false;
    bool bFirstZupletsIntroClient = false;
};

struct MsgEvtDeadFeedback : Message<MsgTypes::DeadFeedback> {
    void Describe(FieldCodec& codec) override;

    // A default record carries 150, but a JSON message still has to contain the member, since the
    // reader does not fall back on this value.
    std::int64_t milliseconds = 150;
};

struct MsgEvtShowZupletSelector : Message<MsgTypes::ShowZupletSelector> {
    void Describe(FieldCodec& codec) override;

    bool ready = false;
    bool master = false;
    // Reading from JSON replaces the list, and an empty array is accepted.
    std::vector<int> unlockedPropIds;
};

struct MsgShowContinuePlaying : Message<MsgTypes::ShowContinuePlaying> {
    // Keeps the record default-constructible beside the constructor below, as the template form of
    // `ReadJson` requires.
    MsgShowContinuePlaying() = default;
    MsgShowContinuePlaying(int connectedPlayers, bool ready) : connectedPlayers(connectedPlayers), ready(ready) {}

    void Describe(FieldCodec& codec) override;

    int connectedPlayers = 0;
    bool ready = false;
};

struct MsgShowPauseScreen : Message<MsgTypes::ShowPauseScreen> {
    void Describe(FieldCodec& codec) override;

    // Starts true, so the JSON form of a default record has no "state".
    bool wait = true;
    // Has to be set before `wait` is cleared for sending. When JSON is read with `wait` true, it
    // keeps its earlier value, so it says nothing about that message.
    std::string state;  // JSON
};

struct MsgFirstZupletsIntroState : Message<MsgTypes::FirstZupletsIntroState> {
    void Describe(FieldCodec& codec) override;

    int state = 0;
};
