/*
 * Fills the join card from what the Client holds at the moment of activation: the join URL becomes
 * a QR texture, the code and the origin become text. The values are copied into the widgets once,
 * so a later change shows at the next activation.
 */
#include "phonelink/JoinCard.h"

#include "engine/render/QrCode.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiText.h"
#include "phonelink/Client.h"

namespace phonelink {
namespace {

constexpr Color kInk = Color::Hex(0x1B1C30);

std::shared_ptr<Texture> QrTexture(const std::string& text)
{
    auto texture = Texture::Create(DrawQrCode(text, kInk));
    // Smoothing or mipmaps would blur the edges between the squares when the image is scaled.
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
    qrImage->SetTexture(QrTexture(link.joinUrl()));
    codeText->SetText(link.code());

    // Browsers assume plain HTTP for an address with a port, so that much need not be typed.
    constexpr std::string_view kAssumed = "http://";
    addressText->SetText(link.origin().substr(link.origin().starts_with(kAssumed) ? kAssumed.size() : 0));
}

}  // namespace phonelink
