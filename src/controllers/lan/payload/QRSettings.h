#pragma once

#include "controllers/lan/payload/Crc32.h"
#include "engine/data/Asset.h"

/// What the host and the companion application must share to read each other's connection payload.
class QRSettings final : public Asset {
public:
    static void Describe(Fields<QRSettings>& fields);
    /// Those of settings/connection_payload.
    static std::shared_ptr<const QRSettings> current();

    void OnLoaded() override;

    std::span<const std::uint8_t> EncodingKey() const { return keyBytes; }
    const Crc32& crc() const { return s_crc; }

private:
    std::string key;
    std::string polynomial, seed;  // eight hexadecimal digits each

    std::vector<std::uint8_t> keyBytes;
    Crc32 s_crc;
};
