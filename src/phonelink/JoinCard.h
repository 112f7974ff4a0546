#pragma once

#include "engine/scene/Component.h"

class UiRawImage;
class UiText;

namespace phonelink {

/// Shows players how to join: a QR code to scan, and the address and code to type instead.
class JoinCard final : public Component {
public:
    static void Describe(Fields<JoinCard>& fields);

    void OnActivate() override;

private:
    Ref<UiRawImage> qrImage;
    Ref<UiText> addressText;
    Ref<UiText> codeText;
};

}  // namespace phonelink
