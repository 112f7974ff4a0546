#pragma once

#include "engine/scene/Component.h"
#include "platform/services/IDesktopFeatures.h"

class Texture;
class UiRawImage;
class UiText;
struct Image;

/// Shows the QR code with which the companion application finds the host, and what to do with it. On any path but the
/// local network's there is only the text.
class ServerQRHostPortGenerator final : public Component {
public:
    static void Describe(Fields<ServerQRHostPortGenerator>& fields);

    void OnActivate() override;
    void OnDeactivate() override;

    void refreshQR();
    void Generate(const std::string& qrString);
    static std::shared_ptr<Texture> generateQR(const std::string& text);
    static ::Image Encode(const std::string& text, int width, int height);

private:
    void OnLANConnected() { refreshQR(); }
    void OnLANDisconnected() { refreshQR(); }
    void RefreshHelp();

    Ref<UiRawImage> Image;
    Ref<UiText> text_00;

    Ref<INetworking> networking;
};
