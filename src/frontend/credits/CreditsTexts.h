#pragma once

#include "engine/scene/Component.h"

class UiText;

/// A line of the credits that a virus has got at: it starts garbled, and clears up after a while.
class GlitchedRole final : public Component {
public:
    static void Describe(Fields<GlitchedRole>& fields);

    void OnCreate() override;
    void OnActivate() override { StartRoutine(CoClearUp()); }

private:
    Routine CoClearUp();

    Ref<UiText> text;
    std::string original;  // empty for the text's own term
    std::string glitch;
    float time = 0;  // real seconds
    std::string term;
};

/// Holds a list of names for a panel.
class CreditsTextList final : public Component {
public:
    enum class DisplayOrder { Horizontal, Vertical };

    static void Describe(Fields<CreditsTextList>& fields);

    Ref<SceneObject> textTemplate;
    DisplayOrder displayOrder = DisplayOrder::Horizontal;
    float verticalDistance = 0;
    std::vector<std::string> namesArray;
};
