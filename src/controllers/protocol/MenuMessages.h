// What controllers ask of the menus, the creature selection, the result screen and the pause overlay.
#pragma once

#include "controllers/protocol/Message.h"
#include "controllers/protocol/VolumeType.h"

// The id is the whole content of a record like this: it inherits the empty `Describe`, so a codec
// visits no field and the JSON form holds just "id".
struct MsgMasterAccepted : Message<MsgTypes::MasterAccepted> {};
struct MsgCmdPlayerReady : Message<MsgTypes::PlayerReady> {};
struct MsgTogglePause : Message<MsgTypes::TogglePause> {};
struct MsgContinuePlaying : Message<MsgTypes::ContinuePlaying> {};
struct MsgRestartLevel : Message<MsgTypes::RestartLevel> {};
struct MsgExitLevel : Message<MsgTypes::ExitLevel> {};
struct MsgShowVolume : Message<MsgTypes::ShowVolume> {};
struct MsgBack : Message<MsgTypes::Back> {};
struct MsgUpClicked : Message<MsgTypes::UpClicked> {};
struct MsgLeftClicked : Message<MsgTypes::LeftClicked> {};
struct MsgRightClicked : Message<MsgTypes::RightClicked> {};
struct MsgDownClicked : Message<MsgTypes::DownClicked> {};
struct MsgShowCredits : Message<MsgTypes::ShowCredits> {};

struct MsgOptionSelected : Message<MsgTypes::OptionSelected> {
    void Describe(FieldCodec& codec) override;

    int option = 0;
    bool clicked = false;
};

struct MsgLevelSelected : Message<MsgTypes::LevelSelected> {
    void Describe(FieldCodec& codec) override;

    // Passed on as plain text; the codec checks that it is a string but not what it says.
    std::string data;
};

struct MsgZupletSelected : Message<MsgTypes::ZupletSelected> {
    void Describe(FieldCodec& codec) override;

    // Both fields stay at -1 when a new record is read from JSON, so -1 there does not mean that
    // the sender chose it.
    int playerUID = -1;
    int zupletSelected = -1;
};

// Unlike `MsgZupletSelected`, shows its fields to both kinds of codec, so a JSON message without
// them is rejected.
struct MsgZupletSelectNext : Message<MsgTypes::ZupletSelectNext> {
    void Describe(FieldCodec& codec) override;

    int playerUID = -1;
    int zupletSelected = -1;
    bool bRight = true;
};

struct MsgChangeVolume : Message<MsgTypes::ChangeVolume> {
    void Describe(FieldCodec& codec) override;

    VolumeType type = VolumeType::Music;
    // Signed, and limited by the JSON reader only to the range of int.
    int value = 0;  // steps up or down
};

struct MsgFirstZupletsIntroInput : Message<MsgTypes::FirstZupletsIntroInput> {
    void Describe(FieldCodec& codec) override;

    // Keeps its fraction when read from JSON, unlike the whole steps of `MsgChangeVolume`.
    float value = 0;
};
