// What the host and a controller on the local network tell each other about themselves.
#pragma once

#include "controllers/protocol/Message.h"
#include "creatures/generation/ZupletDNA.h"

struct MsgWelcomeMessage : Message<MsgTypes::WelcomeMessage> {
    void Describe(FieldCodec& codec) override;

    std::vector<std::uint8_t> qrData;
};

// Adds no field and inherits the id, so the codecs treat it exactly like its base.
struct WelcomeMessage : MsgWelcomeMessage {};

struct MsgServerLocation : Message<MsgTypes::ServerLocation> {
    void Describe(FieldCodec& codec) override;

    std::string address;
    int port = 0;
};

struct MsgCmdDeviceInfo : Message<MsgTypes::DeviceInfo> {
    void Describe(FieldCodec& codec) override;

    // The type picks the codec overload: as a 16-bit field, a JSON number above 32767 is rejected
    // rather than cut down.
    std::int16_t playerIdx = -1;
    bool supportsGyro = false;
    int deviceId = 0;
};

struct MsgPlayerProfileInfo : Message<MsgTypes::PlayerProfileInfo> {
    void Describe(FieldCodec& codec) override;

    // A string here, while `MsgCmdDeviceInfo` holds an int under the same name, so the two need a
    // conversion to be compared.
    std::string deviceId;
    std::string playerName;
    int photoOrientation = 0;
    bool bPhotoVerticalMirror = false;
    // Has no JSON form, so `WriteJson` and `ReadJson` throw `MalformedMessage` for this record,
    // even when the array is empty.
    std::vector<std::uint8_t> bytes;  // the photo
};

struct MsgZupletSkinInfo : Message<MsgTypes::ZupletSkinInfo> {
    void Describe(FieldCodec& codec) override;

    ZupletDNA zupletDNA;
    int nZuplet = 0;
};
