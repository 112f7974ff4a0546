#pragma once

#include "engine/scene/Component.h"

class AssetData;
class Sprite;
class UiImage;
class UiText;

/// The card beside an album's grid, which tells about the selected entry.
class AlbumDescription : public Component {
public:
    static void Describe(Fields<AlbumDescription>& fields);

    virtual void UpdateUI(const AssetData& assetData, int elementIdx, bool gotIt);

protected:
    Ref<UiImage> checkerImage;

private:
    void ShowChecker(bool gotIt);
    void ShowShapeMark(const AssetData& assetData);

    Ref<UiImage> bkgImage;
    Ref<UiText> number, nameLocalize, descriptionLocalize;
    Color gotItColor, notGotItColor;
    std::shared_ptr<Sprite> gotItChecker, notGotItChecker;  // without the first, the checker is just shown or hidden
    Color gotItCheckerColor, notGotItCheckerColor;
    std::vector<Ref<SceneObject>> type;  // marks for a triangle, a square and a sphere
};

/// Also tells a trophy's grade.
class TrophyAlbumDescription final : public AlbumDescription {
public:
    static void Describe(Fields<TrophyAlbumDescription>& fields);

    void UpdateUI(const AssetData& assetData, int elementIdx, bool gotIt) override;

private:
    Ref<UiText> trophyTypeLocalize;
    std::vector<std::string> trophyTypeIDS;  // terms, by TrophyTypes
    Color bronzeColor, SilverColor, GoldColor, PlatinumColor;
};
