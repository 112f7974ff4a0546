/*
 * Encodes a text with libqrencode and paints its dark modules over a white image.
 */
#include "engine/render/QrCode.h"

#include <qrencode.h>

Image DrawQrCode(const std::string& text, Color ink)
{
    constexpr int kQuietModules = 4;

    // Version 0 lets the library pick the smallest size that fits. The deleter frees the code on a
    // throw as well.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, /*casesensitive=*/1), QRcode_free);
    if (!code)
        throw std::runtime_error(fmt::format("Could not make a QR code of {} bytes", text.size()));

    const int side = code->width + 2 * kQuietModules;
    Image image(side, side, Color::White());
    for (int y = 0; y < code->width; ++y) {
        // The lowest bit of each byte tells dark from light.
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                image.Set(x + kQuietModules, y + kQuietModules, ink);
    }
    return image;
}
