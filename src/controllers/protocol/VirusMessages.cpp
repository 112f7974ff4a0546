/*
 * Names each member of the virus messages to the codec, so that one Describe per message serves
 * whatever the codec does with the fields. The templates' bodies stand here and not in the header,
 * which is why their instantiations are listed here too.
 */
#include "controllers/protocol/VirusMessages.h"

#include "controllers/protocol/FieldCodec.h"

template <MsgTypes Id>
void VirusChallengeStart<Id>::Describe(FieldCodec& codec)
{
    codec.Field("virusLife", virusLife);
}

// The header declares these instantiations extern, so a new id needs a line there and one here, or
// the linker finds no Describe for it.
template struct VirusChallengeStart<MsgTypes::VirusAccelEventStart1>;
template struct VirusChallengeStart<MsgTypes::VirusTapEventStart1>;

void MsgEvtVirusVoxelEvent::Describe(FieldCodec& codec)
{
    codec.Field("secondsVirusJumpToAnotherPlayer", secondsVirusJumpToAnotherPlayer);
    codec.Field("virusLife", virusLife);
}

void MsgCmdFinishVirusEvent::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
    codec.Field("bJump", bJump);
}

void MsgCmdPassVirusEvent::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
}

template <MsgTypes Id>
void VirusChallengeDamage<Id>::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
    codec.Field("damageAdd", damageAdd);
}

template struct VirusChallengeDamage<MsgTypes::VirusAccelEventAdd>;
template struct VirusChallengeDamage<MsgTypes::VirusTapEventAdd1>;
template struct VirusChallengeDamage<MsgTypes::VirusVoxelEventAdd1>;
