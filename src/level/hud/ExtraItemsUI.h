#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;
class FadeUI;
class GameStateUI;
class UiRect;
class UiText;

/// Puts a label over a Zuplet that has caught extra time or an extra life.
class ExtraItemsUI final : public Component {
public:
    static void Describe(Fields<ExtraItemsUI>& fields);

    void OnPowerUpAddTime(Character& character, float addT);
    void OnPowerUpExtraLife(Character& character, Character& resurrected);

private:
    Ref<SceneObject> AddLabel(Ref<SceneObject> labelTemplate, Character& character, float value);

    Ref<GameStateUI> gameStateUI;
    Ref<UiRect> rectTransform;
    Ref<SceneObject> extraTimeTemplate, extraLifeTemplate;
};

/// One such label, which follows its Zuplet for a few seconds.
class ExtraItemUI final : public Component {
public:
    static void Describe(Fields<ExtraItemUI>& fields);

    void Init(Ref<UiRect> area, Character& followed, float value);
    void OnBegin() override;
    void OnFrame() override;

private:
    Ref<UiRect> rectTransform;
    Ref<UiText> text;
    Ref<Animator> animator;
    float duration = 3;  // seconds

    Ref<UiRect> parentTransform;
    Ref<Character> character;
};

/// Flashes a gain or loss of seconds beside the clock.
class ExtraTimeUI final : public Component {
public:
    static void Describe(Fields<ExtraTimeUI>& fields);

    void OnCreate() override;
    void ShowExtraTime(float time, float duration);

private:
    Routine CoShowExtraTime(float time, float duration);

    Ref<FadeUI> fadeUI;
    Ref<UiText> text;
};
