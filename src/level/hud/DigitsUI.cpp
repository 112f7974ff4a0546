/*
 * Spreads a string over separate texts, one character each, filled from the right. The score
 * variant also moves the texts so that the used ones stay centred.
 */
#include "level/hud/DigitsUI.h"

#include "engine/animation/Animator.h"
#include "engine/ui/UiText.h"

void DigitsUI::Describe(Fields<DigitsUI>& fields)
{
    fields.Add("digits", &DigitsUI::digits);
}

void DigitsUI::SetDigits(const std::string& digitsString)
{
    // With "42" on three texts, digits[0] gets 2, digits[1] gets 4 and digits[2] is blanked. A
    // longer string loses its leading characters: "1234" shows as 234.
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i]->SetText(i < digitsString.size() ? digitsString.substr(digitsString.size() - 1 - i, 1) : "");
}

std::string DigitsUI::text() const
{
    std::string shown;
    for (const Ref<UiText>& digit : digits)
        shown.insert(0, digit->text());
    return shown;
}

void TimerDigitsUI::Describe(Fields<TimerDigitsUI>& fields)
{
    fields.Inherit<DigitsUI>();
    fields.Add("animator", &TimerDigitsUI::animator);
}

void ScoreDigitsUI::Describe(Fields<ScoreDigitsUI>& fields)
{
    fields.Inherit<DigitsUI>();
    fields.Add("digitsDistance", &ScoreDigitsUI::digitsDistance);
}

void ScoreDigitsUI::SetDigits(const std::string& digitsString)
{
    DigitsUI::SetDigits(digitsString);
    const std::size_t count = std::min(digitsString.size(), digits.size());
    // The places depend on the count alone, so they are worked out again only when it changes.
    if (std::exchange(storedDigitCount, count) == count)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        UiRect& rect = *digits[i]->GetComponent<UiRect>();
        // Three digits at a distance of 90 land at 90, 0 and -90, the last character rightmost.
        const float fromMiddle = static_cast<float>(count - 1) / 2 - static_cast<float>(i);
        rect.SetAnchoredPosition({fromMiddle * digitsDistance, rect.anchoredPosition().y});
    }
}
