// The challenges of a virus event. Only controllers on the local network take part in them.
#pragma once

#include "controllers/protocol/Message.h"

/// The start of a shaking or a tapping challenge; the two differ only in their id.
template <MsgTypes Id>
struct VirusChallengeStart : Message<Id> {
    void Describe(FieldCodec& codec) override;

    float virusLife = 1;
};

using MsgEvtVirusAccelEvent = VirusChallengeStart<MsgTypes::VirusAccelEventStart1>;
using MsgEvtVirusTapEvent = VirusChallengeStart<MsgTypes::VirusTapEventStart1>;
extern template struct VirusChallengeStart<MsgTypes::VirusAccelEventStart1>;
extern template struct VirusChallengeStart<MsgTypes::VirusTapEventStart1>;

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

/// The damage that one controller has done in a challenge; the three challenges' reports differ only in their id.
template <MsgTypes Id>
struct VirusChallengeDamage : Message<Id> {
    void Describe(FieldCodec& codec) override;

    int deviceId = 0;
    float damageAdd = 0;
};

using MsgEvtAccelEventAdd = VirusChallengeDamage<MsgTypes::VirusAccelEventAdd>;
using MsgEvtTapEventAdd = VirusChallengeDamage<MsgTypes::VirusTapEventAdd1>;
using MsgEvtVoxelEventAdd = VirusChallengeDamage<MsgTypes::VirusVoxelEventAdd1>;
extern template struct VirusChallengeDamage<MsgTypes::VirusAccelEventAdd>;
extern template struct VirusChallengeDamage<MsgTypes::VirusTapEventAdd1>;
extern template struct VirusChallengeDamage<MsgTypes::VirusVoxelEventAdd1>;
