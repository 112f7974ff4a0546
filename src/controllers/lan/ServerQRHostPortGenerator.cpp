/*
 * Draws the host's connection record as a QR code and writes the matching help text beside it.
 * Activation subscribes to the network events and refreshes once, and each event refreshes again,
 * so code and text follow the network. The string comes from the phase machine's record, becomes
 * pixels in Encode, and ends as the texture of the image.
 */
#include "controllers/lan/ServerQRHostPortGenerator.h"

#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkServerStates.h"
#include "engine/render/QrCode.h"
#include "engine/render/Texture.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiRawImage.h"
#include "engine/ui/UiText.h"
#include "platform/PlatformManagerServer.h"

namespace {

constexpr int kTexturePixels = 256;

// Needs the platform manager and its desktop features to exist before the component is activated.
IDesktopFeatures& Features()
{
    return *PlatformManagerServer::instance->DesktopFeatures();
}

}  // namespace

void ServerQRHostPortGenerator::Describe(Fields<ServerQRHostPortGenerator>& fields)
{
    fields.Add("Image", &ServerQRHostPortGenerator::Image);
    fields.Add("text_00", &ServerQRHostPortGenerator::text_00);
}

void ServerQRHostPortGenerator::OnActivate()
{
    networking = Features().Networking();
    networking->OnLANConnected.Subscribe(this, &ServerQRHostPortGenerator::OnLANConnected);
    networking->OnLANDisconnected.Subscribe(this, &ServerQRHostPortGenerator::OnLANDisconnected);
    refreshQR();
}

void ServerQRHostPortGenerator::OnDeactivate()
{
    // Without an earlier activation there is no subscription to take back.
    if (!networking)
        return;
    networking->OnLANConnected.UnsubscribeAll(this);
    networking->OnLANDisconnected.UnsubscribeAll(this);
}

void ServerQRHostPortGenerator::refreshQR()
{
    RefreshHelp();
    // With any other phase machine the cast comes back empty, and the image keeps what it had.
    if (const auto states = ServerInputManager::instance->states.As<NetworkServerStates>())
        Generate(states->CurrentQRData().ToQRString());
}

void ServerQRHostPortGenerator::RefreshHelp()
{
    using Localization::Translate;
    // A running access point goes first, because a phone needs its name and password to join.
    // Otherwise the network decides, and while its status is not valid the old text stays.
    if (const auto accessPoint = Features().AccessPoint(); accessPoint->IsStarted()) {
        const APDetails details = accessPoint->Details();
        text_00->SetText(fmt::format("{} {}\n{} {}\n\n{}", Translate("IDS_HSDATA_SSIDNAME"), details.SSID,
                                     Translate("IDS_HSST_PASSWORD"), details.password,
                                     Translate("IDS_SETTINGS_QRHELP")));
    } else if (const NetworkStatus network = Features().Networking()->GetCurrentNetworkInfo(); network.isValid) {
        text_00->SetTerm(network.isConnected ? "IDS_SETTINGS_QRHELP" : "IDS_SETTINGS_NOLANDETECTED");
    }
}

void ServerQRHostPortGenerator::Generate(const std::string& qrString)
{
    Image->SetTexture(generateQR(qrString));
    // Only alpha changes, so a transparent image appears with its code and keeps its tint.
    Color opaque = Image->color();
    opaque.a = 1;
    Image->SetColor(opaque);
}

std::shared_ptr<Texture> ServerQRHostPortGenerator::generateQR(const std::string& text)
{
    auto texture = Texture::Create(Encode(text, kTexturePixels, kTexturePixels));
    // Smoothing or mipmaps would blur the edges between modules.
    texture->isSmooth = false;
    texture->hasMipmaps = false;
    return texture;
}

Image ServerQRHostPortGenerator::Encode(const std::string& text, int width, int height)
{
    // Whole pixels to a module, since uneven modules scan badly. What is left over widens the border.
    const ::Image modules = DrawQrCode(text);
    // The division rounds down. A code 33 modules wide in 256 pixels gets a scale of 7 and a side
    // of 231, so it starts at pixel 12 and leaves 13 white ones at the far edge.
    const int scale = std::min(width, height) / modules.width;
    // A code with more modules than there are pixels, such as 257 in 256, gives a scale of zero.
    if (scale == 0)
        throw std::runtime_error(fmt::format("The QR code does not fit {} by {} pixels", width, height));

    const int side = scale * modules.width;
    ::Image picture(width, height, Color::White());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.Set(x + (width - side) / 2, y + (height - side) / 2, modules.At(x / scale, y / scale));
    return picture;
}
