/*
 * Hands the fields of the menu records to a codec, in the same order for reading and writing.
 */
#include "controllers/protocol/MenuMessages.h"

#include "controllers/protocol/FieldCodec.h"

void MsgOptionSelected::Describe(FieldCodec& codec)
{
    codec.Field("option", option);
    codec.Field("clicked", clicked);
}

void MsgLevelSelected::Describe(FieldCodec& codec)
{
    codec.Field("data", data);
}

void MsgZupletSelected::Describe(FieldCodec& codec)
{
    // In JSON this record consists of its id alone, and reading it leaves both fields as they
    // were.
    if (codec.isBinary()) {
        codec.Field("playerUID", playerUID);
        codec.Field("zupletSelected", zupletSelected);
    }
}

void MsgZupletSelectNext::Describe(FieldCodec& codec)
{
    codec.Field("playerUID", playerUID);
    codec.Field("zupletSelected", zupletSelected);
    codec.Field("bRight", bRight);
}

void MsgChangeVolume::Describe(FieldCodec& codec)
{
    // `Sfx` is the highest number accepted, so an enumerator added after it has to be named here.
    codec.Enumerator("type", type, VolumeType::Sfx);
    codec.Field("value", value);
}

void MsgFirstZupletsIntroInput::Describe(FieldCodec& codec)
{
    codec.Field("value", value);
}
