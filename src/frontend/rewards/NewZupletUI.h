#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class UiImage;

/// Ends a birth by fading to the colour of the hour, which is the one that the next scene change starts from.
class NewZupletUI final : public Component {
public:
    static void Describe(Fields<NewZupletUI>& fields);

    void OnBegin() override;
    void OnFrame() override;

    void FadeOut() { fadeTimer = fadeTime; }

    Event<> onFadeFinishedEvent;

private:
    Ref<UiImage> fadeImage;
    Curve curve = Curve::Linear(0, 0, 1, 1);
    float fadeTime = 1;  // seconds, above 0

    float fadeTimer = 0;  // seconds left
};
