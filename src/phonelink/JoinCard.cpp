#include "phonelink/JoinCard.h"

#include "engine/render/Texture.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiText.h"
#include "phonelink/Client.h"

#include <qrencode.h>

namespace phonelink {
namespace {

constexpr int kQuietModules = 4;  // the blank border that scanners need
constexpr Color kInk = Color::Hex(0x1B1C30);

std::shared_ptr<Texture> DrawQrCode(const std::string& text)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, /*casesensitive=*/1), QRcode_free);
    if (!code)
        throw std::runtime_error("Could not make a QR code of the join address");

    const int side = code->width + 2 * kQuietModules;
    Image image(side, side, Color::White());
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                image.Set(x + kQuietModules, y + kQuietModules, kInk);
        }
    }
    auto texture = Texture::Create(std::move(image));
    texture->isSmooth = false;
    texture->hasMipmaps = false;
    return texture;
}

}  // namespace

void JoinCard::Describe(Fields<JoinCard>& fields)
{
    fields.Add("qrImage", &JoinCard::qrImage);
    fields.Add("addressText", &JoinCard::addressText);
    fields.Add("codeText", &JoinCard::codeText);
}

void JoinCard::OnActivate()
{
    const Client& link = Engine::Get<Client>();
    qrImage->SetTexture(DrawQrCode(link.joinUrl()));
    codeText->SetText(link.code());

    // Browsers assume plain HTTP for an address with a port, so that much need not be typed.
    constexpr std::string_view kAssumed = "http://";
    addressText->SetText(link.origin().substr(link.origin().starts_with(kAssumed) ? kAssumed.size() : 0));
}

}  // namespace phonelink
