#include "controllers/protocol/VirusMessages.h"

#include "controllers/protocol/FieldCodec.h"

void MsgEvtVirusAccelEvent::Describe(FieldCodec& codec)
{
    codec.Field("virusLife", virusLife);
}

void MsgEvtVirusTapEvent::Describe(FieldCodec& codec)
{
    codec.Field("virusLife", virusLife);
}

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

void MsgEvtAccelEventAdd::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
    codec.Field("damageAdd", damageAdd);
}

void MsgEvtTapEventAdd::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
    codec.Field("damageAdd", damageAdd);
}

void MsgEvtVoxelEventAdd::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
    codec.Field("damageAdd", damageAdd);
}
