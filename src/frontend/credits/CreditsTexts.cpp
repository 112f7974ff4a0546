/*
 * Shows a garbled text on a credits line for a set time and then puts the proper one back, and
 * describes the fields of a plain list of names.
 */
#include "frontend/credits/CreditsTexts.h"

#include "engine/ui/UiText.h"

void GlitchedRole::Describe(Fields<GlitchedRole>& fields)
{
    fields.Add("text", &GlitchedRole::text);
    fields.Add("original", &GlitchedRole::original);
    fields.Add("glitch", &GlitchedRole::glitch);
    fields.Add("time", &GlitchedRole::time);
}

void GlitchedRole::OnCreate()
{
    // Kept before CoClearUp overwrites the text, or there would be no term to go back to.
    term = text->term();
}

Routine GlitchedRole::CoClearUp()
{
    text->SetText(glitch);
    co_await RealSeconds(time);
    // A fixed original wins; without one the line returns to its term.
    if (original.empty())
        text->SetTerm(term);
    else
        text->SetText(original);
}

void CreditsTextList::Describe(Fields<CreditsTextList>& fields)
{
    fields.Add("textTemplate", &CreditsTextList::textTemplate);
    fields.Add("displayOrder", &CreditsTextList::displayOrder);
    fields.Add("verticalDistance", &CreditsTextList::verticalDistance);
    fields.Add("namesArray", &CreditsTextList::namesArray);
}
