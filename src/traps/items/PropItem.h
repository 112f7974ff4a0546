#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "traps/items/ZupletItem.h"

class GiftItemConfig;

/// A wrapped prop that turns up in the middle of a level.
class PropItem final : public ZupletItem {
public:
    static void Describe(Fields<PropItem>& fields);

    void OnCreate() override;
    void OnFrame() override;
    void DisableItem() override;

    bool isOnShow() const { return bAppeared && object().activeSelf(); }
    /// The template of the box that the Zuplet carries away.
    Ref<SceneObject> boxProp() const { return _boxProp; }

    PropTier propTier = PropTier::Basic;
    /// It may still turn up.
    bool bActive = true;
    Ref<GiftItemConfig> giftItemConfig;

private:
    void SetOnShow(bool onShow);

    Ref<SceneObject> renderGO;
    Ref<Collider> collider;
    Ref<SceneObject> _boxProp;

    bool bAppeared = false;
    float timeWaitAppear = std::numeric_limits<float>::infinity();
    float timeCountAppear = 0;
};
