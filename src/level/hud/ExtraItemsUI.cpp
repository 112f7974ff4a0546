/*
 * Shows what a power-up has brought. ExtraItemsUI instantiates a label from a template,
 * initialises its ExtraItemUI and starts a camera effect at the character; the label then follows
 * that character and destroys itself when its duration is over. ExtraTimeUI works apart from these
 * and fades a single text in and out.
 */
#include "level/hud/ExtraItemsUI.h"

#include "creatures/Character.h"
#include "creatures/generation/PortraitFactory.h"
#include "creatures/generation/ProceduralBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UiText.h"
#include "foundation/effects/FadeUI.h"
#include "foundation/helpers/ExtComponents.h"
#include "level/ZupletsLevel.h"
#include "level/camera/LevelCamera.h"
#include "level/hud/GameStateUI.h"

void ExtraItemsUI::Describe(Fields<ExtraItemsUI>& fields)
{
    fields.Add("gameStateUI", &ExtraItemsUI::gameStateUI);
    fields.Add("rectTransform", &ExtraItemsUI::rectTransform);
    fields.Add("extraTimeTemplate", &ExtraItemsUI::extraTimeTemplate);
    fields.Add("extraLifeTemplate", &ExtraItemsUI::extraLifeTemplate);
}

void ExtraItemsUI::OnPowerUpAddTime(Character& character, float addT)
{
    AddLabel(extraTimeTemplate, character, addT);
    ZupletsLevel::instance->levelCamera()->TimeCameraEffect(character.position());
}

// Two characters take part: the label and the camera effect follow the one that caught the item,
// while the portrait on the label is drawn from the skin of the resurrected one.
void ExtraItemsUI::OnPowerUpExtraLife(Character& character, Character& resurrected)
{
    const Ref<SceneObject> label = AddLabel(extraLifeTemplate, character, 1);
    ZupletsLevel::instance->levelCamera()->ExtraLifeCameraEffect(character.position());
    gameStateUI->portraitFactory()->UpdatePortrait(
        *label->GetComponentInChildren<Portrait>(Search::All),
        *resurrected.GetComponentInChildren<ProceduralBase>(Search::All)->skin());
}

Ref<SceneObject> ExtraItemsUI::AddLabel(Ref<SceneObject> labelTemplate, Character& character, float value)
{
    const Ref<SceneObject> label = Instantiate(labelTemplate, object());
    label->GetComponent<ExtraItemUI>()->Init(rectTransform, character, value);
    return label;
}

void ExtraItemUI::Describe(Fields<ExtraItemUI>& fields)
{
    fields.Add("rectTransform", &ExtraItemUI::rectTransform);
    fields.Add("text", &ExtraItemUI::text);
    fields.Add("animator", &ExtraItemUI::animator);
    fields.Add("duration", &ExtraItemUI::duration);
}

void ExtraItemUI::Init(Ref<UiRect> area, Character& followed, float value)
{
    parentTransform = area;
    character = followed;
    // Rounds to the nearest whole number, so 4.6 reads 5.
    text->SetText(std::to_string(std::lround(value)));
    // Places the label at once; otherwise it would sit where the template has it until its first
    // frame.
    OnFrame();
}

void ExtraItemUI::OnBegin()
{
    // Takes away the whole label object and not just this component.
    Destroy(Ref<SceneObject>(object()), duration);
}

void ExtraItemUI::OnFrame()
{
    // Without a character the label keeps its last place until the timed Destroy removes it.
    if (character)
        rectTransform->SetAnchoredPosition(
            RectExtensions::WorldToCanvas(*parentTransform, character->indicatorUI->position()));
}

void ExtraTimeUI::Describe(Fields<ExtraTimeUI>& fields)
{
    fields.Add("fadeUI", &ExtraTimeUI::fadeUI);
    fields.Add("text", &ExtraTimeUI::text);
}

void ExtraTimeUI::OnCreate()
{
    fadeUI->SetAlpha(0);
}

void ExtraTimeUI::ShowExtraTime(float time, float duration)
{
    StartRoutine(CoShowExtraTime(time, duration));
}

Routine ExtraTimeUI::CoShowExtraTime(float time, float duration)
{
    // The sign is written apart from the size, so that a gain carries a plus: 2.5 reads +2.5" and
    // -2.5 reads -2.5". Zero counts as a gain.
    text->SetText(fmt::format("{}{}\"", time < 0 ? '-' : '+', std::abs(time)));
    fadeUI->FadeIn(0);
    co_await Seconds(duration);
    fadeUI->FadeOut(0);
}
