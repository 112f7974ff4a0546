#pragma once

#include "engine/scene/Component.h"

class Animator;
class UiText;

/// A number with a text for each digit, so that it does not wobble while it counts.
class DigitsUI : public Component {
public:
    static void Describe(Fields<DigitsUI>& fields);

    virtual void SetDigits(const std::string& digitsString);
    /// What the digits show.
    std::string text() const;

protected:
    std::vector<Ref<UiText>> digits;  // from the right
};

class TimerDigitsUI final : public DigitsUI {
public:
    static void Describe(Fields<TimerDigitsUI>& fields);

    Ref<Animator> animator;
};

/// Keeps the digits that are in use centred.
class ScoreDigitsUI final : public DigitsUI {
public:
    static void Describe(Fields<ScoreDigitsUI>& fields);

    void SetDigits(const std::string& digitsString) override;

private:
    float digitsDistance = 90;
    std::size_t storedDigitCount = 0;
};
