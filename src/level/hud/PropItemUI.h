#pragma once

#include "engine/scene/Component.h"

class Animator;
class GameState;
class PropDef;
class Sprite;
class UiImage;
class ZupletPS4;

/// Shows the prop that a Zuplet is carrying, and whether it got out.
class PropItemUI final : public Component {
public:
    static void Describe(Fields<PropItemUI>& fields);

    void OnCreate() override;
    void OnBegin() override;

private:
    void OnZupletSpawned(ZupletPS4& zuplet);
    void OnPropCatched(const std::shared_ptr<PropDef>& prop);
    void ShowFate(const ZupletPS4& zuplet, int trigger);

    Ref<GameState> _gameState;
    Ref<SceneObject> _propUIParent;
    Ref<UiImage> _icon;
    std::shared_ptr<Sprite> _defaultIcon;
    Ref<Animator> _animator;
};
