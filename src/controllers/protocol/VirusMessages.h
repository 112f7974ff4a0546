// The challenges of a virus event. Only controllers on the local network take part in them.
#pragma once

#include "controllers/protocol/Message.h"

struct MsgEvtVirusAccelEvent : Message<MsgTypes::VirusAccelEventStart1> {
    void Describe(FieldCodec& codec) override;

    float virusLife = 1;
};

struct MsgEvtVirusTapEvent : Message<MsgTypes::VirusTapEventStart1> {
    void Describe(FieldCodec& codec) override;

    float virusLife = 1;
};

struct MsgEvtVirusVoxelEvent : Message<MsgTypes::VirusVoxelEventStart1> {
    void Describe(FieldCodec& codec) override;

    float secondsVirusJumpToAnotherPlayer = 20;
    float virusLife = 70;
};

struct MsgCmdFinishVirusEvent : Message<MsgTypes::FinishVirusEvent> {
    void Describe(FieldCodec& codec) override;

    int deviceId = 0;
    bool bJump = false;
};

struct MsgCmdPassVirusEvent : Message<MsgTypes::PassVirusEvent> {
    void Describe(FieldCodec& codec) override;

    int deviceId = 0;
};

struct MsgEvtAccelEventAdd : Message<MsgTypes::VirusAccelEventAdd> {
    void Describe(FieldCodec& codec) override;

    int deviceId = 0;
    float damageAdd = 0;
};

struct MsgEvtTapEventAdd : Message<MsgTypes::VirusTapEventAdd1> {
    void Describe(FieldCodec& codec) override;

    int deviceId = 0;
    float damageAdd = 0;
};

struct MsgEvtVoxelEventAdd : Message<MsgTypes::VirusVoxelEventAdd1> {
    void Describe(FieldCodec& codec) override;

    int deviceId = 0;
    float damageAdd = 0;
};
