/*
 * Hands the fields of the device records to a codec, which fills them when it reads and takes
 * their values when it writes.
 */
#include "controllers/protocol/DeviceMessages.h"

#include "controllers/protocol/FieldCodec.h"

void MsgWelcomeMessage::Describe(FieldCodec& codec)
{
    // Both JSON codecs reject a byte array, so this record travels in binary only.
    codec.Field("qrData", qrData);
}

void MsgServerLocation::Describe(FieldCodec& codec)
{
    codec.Field("address", address);
    codec.Field("port", port);
}

void MsgCmdDeviceInfo::Describe(FieldCodec& codec)
{
    codec.Field("playerIdx", playerIdx);
    codec.Field("supportsGyro", supportsGyro);
    codec.Field("deviceId", deviceId);
}

void MsgPlayerProfileInfo::Describe(FieldCodec& codec)
{
    codec.Field("deviceId", deviceId);
    codec.Field("playerName", playerName);
    codec.Field("photoOrientation", photoOrientation);
    codec.Field("bPhotoVerticalMirror", bPhotoVerticalMirror);
    codec.Field("bytes", bytes);
}

void MsgZupletSkinInfo::Describe(FieldCodec& codec)
{
    // The generic lambda picks the `Field` overload from each member's type, so a DNA member of a
    // type without an overload does not compile.
    ZupletDNA::VisitFields(zupletDNA, [&](const char* key, auto& field) { codec.Field(key, field); });
    codec.Field("nZuplet", nZuplet);
}
