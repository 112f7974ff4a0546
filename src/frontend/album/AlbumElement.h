#pragma once

#include "engine/scene/Component.h"

class AnimatorControllerWrapper;
class AssetData;
class UiImage;
class UiText;

/// One place in an album: the picture once it is earned, and until then a numbered outline.
class AlbumElement : public Component {
public:
    static void Describe(Fields<AlbumElement>& fields);

    void OnBegin() override { FinishAnimation(); }

    void Select();
    void Unselect();
    void ShowUnlocked(bool isUnlocked);
    void SetEntry(std::shared_ptr<AssetData> entry, int numElement);

    std::shared_ptr<AssetData> assetData;

private:
    AnimatorControllerWrapper& animatorWrapper() const;
    void FinishAnimation();

    Ref<UiImage> frontImage, backgroundImage, borderImage;
    Ref<UiText> number;
};

class AlbumSticker final : public AlbumElement {};
class AlbumTrophy final : public AlbumElement {};
