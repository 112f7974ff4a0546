#include "controllers/protocol/DeviceMessages.h"

#include "controllers/protocol/FieldCodec.h"

void MsgWelcomeMessage::Describe(FieldCodec& codec)
{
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
    codec.Field("zupletTemplates", zupletDNA.zupletTemplates);
    codec.Field("animatorControllers", zupletDNA.animatorControllers);
    codec.Field("bodyMaterial", zupletDNA.bodyMaterial);
    codec.Field("arms", zupletDNA.arms);
    codec.Field("faceMesh", zupletDNA.faceMesh);
    codec.Field("facePalette", zupletDNA.facePalette);
    codec.Field("faceTexture", zupletDNA.faceTexture);
    codec.Field("headProp", zupletDNA.headProp);
    codec.Field("sfxPack", zupletDNA.sfxPack);
    codec.Field("danceAnimClipOverride", zupletDNA.danceAnimClipOverride);
    codec.Field("propDefs", zupletDNA.propDefs);
    codec.Field("nZuplet", nZuplet);
}
