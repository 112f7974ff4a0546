#pragma once

#include "engine/scene/Component.h"

class NewSticker;
class NewZuplet;

/// The root of the scene between a won level and the next: first the new stickers, then the new creature.
class RewardsScene final : public Component {
public:
    static void Describe(Fields<RewardsScene>& fields);

    void OnActivate() override;
    void OnDeactivate() override { Time::SetMaxDelta(defaultMaxDeltaTime); }
    void OnBegin() override;

private:
    void OnShowStickerFinished();
    void OnNewZupletFinished() { OnAllRewardsFinished(); }
    void OnAllRewardsFinished();

    Ref<NewZuplet> newZuplet;
    Ref<NewSticker> newSticker;

    float defaultMaxDeltaTime = 0;
};
