/*
 * Fills the card for an album's selected entry: its number, name, description, colours and marks.
 * Album calls UpdateUI on each selection with the entry, its index and whether it is unlocked. The
 * base class does the common part and handles the check mark in one of two ways, depending on
 * whether a sprite for it is set. The trophy card runs the base update first and then puts the
 * grade's term and colour on top.
 */
#include "frontend/album/AlbumDescription.h"

#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "frontend/album/StickerData.h"
#include "frontend/album/TrophyData.h"

void AlbumDescription::Describe(Fields<AlbumDescription>& fields)
{
    fields.Add("bkgImage", &AlbumDescription::bkgImage);
    fields.Add("number", &AlbumDescription::number);
    fields.Add("nameLocalize", &AlbumDescription::nameLocalize);
    fields.Add("descriptionLocalize", &AlbumDescription::descriptionLocalize);
    fields.Add("gotItColor", &AlbumDescription::gotItColor);
    fields.Add("notGotItColor", &AlbumDescription::notGotItColor);
    fields.Add("checkerImage", &AlbumDescription::checkerImage);
    fields.Add("gotItChecker", &AlbumDescription::gotItChecker);
    fields.Add("notGotItChecker", &AlbumDescription::notGotItChecker);
    fields.Add("gotItCheckerColor", &AlbumDescription::gotItCheckerColor);
    fields.Add("notGotItCheckerColor", &AlbumDescription::notGotItCheckerColor);
    fields.Add("type", &AlbumDescription::type);
}

void AlbumDescription::UpdateUI(const AssetData& assetData, int elementIdx, bool gotIt)
{
    // The index counts from 0 and the card from 1, so index 4 reads 5, the same number as on the
    // element in the grid.
    number->SetText(std::to_string(elementIdx + 1));
    nameLocalize->SetTerm(assetData.nameIds);
    descriptionLocalize->SetTerm(assetData.descriptionIds);
    bkgImage->SetColor(gotIt ? gotItColor : notGotItColor);
    ShowChecker(gotIt);
    ShowShapeMark(assetData);
}

void AlbumDescription::ShowChecker(bool gotIt)
{
    // With no sprite to swap, the mark's visibility alone tells the state, and its colour is left
    // alone.
    if (!gotItChecker) {
        checkerImage->object().SetActive(gotIt);
        return;
    }
    checkerImage->SetSprite(gotIt ? gotItChecker : notGotItChecker);
    checkerImage->SetColor(gotIt ? gotItCheckerColor : notGotItCheckerColor);
}

void AlbumDescription::ShowShapeMark(const AssetData& assetData)
{
    // The order must match the marks in `type`, which may hold three at most: for a sticker, at()
    // throws on a fourth. A square sticker switches on only the mark at index 1.
    constexpr std::array kShapeOfMark{ZupletShape::Triangle, ZupletShape::Square, ZupletShape::Sphere};
    // The pointer form of the cast gives null for an entry that isn't a sticker, and then all the
    // marks are switched off.
    const auto* sticker = dynamic_cast<const StickerData*>(&assetData);
    for (std::size_t i = 0; i < type.size(); ++i)
        type[i]->SetActive(sticker && sticker->zupletShape == kShapeOfMark.at(i));
}

void TrophyAlbumDescription::Describe(Fields<TrophyAlbumDescription>& fields)
{
    fields.Inherit<AlbumDescription>();
    fields.Add("trophyTypeLocalize", &TrophyAlbumDescription::trophyTypeLocalize);
    fields.Add("trophyTypeIDS", &TrophyAlbumDescription::trophyTypeIDS);
    fields.Add("bronzeColor", &TrophyAlbumDescription::bronzeColor);
    fields.Add("SilverColor", &TrophyAlbumDescription::SilverColor);
    fields.Add("GoldColor", &TrophyAlbumDescription::GoldColor);
    fields.Add("PlatinumColor", &TrophyAlbumDescription::PlatinumColor);
}

void TrophyAlbumDescription::UpdateUI(const AssetData& assetData, int elementIdx, bool gotIt)
{
    // The base must run first: it may set the check mark's colour by gotIt, and that would
    // otherwise replace the grade's colour set below.
    AlbumDescription::UpdateUI(assetData, elementIdx, gotIt);
    // The grade serves as an index into both the terms and the colours, so their order must follow
    // the enum. Grade 1 takes the second term and SilverColor. An entry that isn't a trophy, or a
    // grade without a term, throws.
    const auto grade = static_cast<std::size_t>(dynamic_cast<const TrophyData&>(assetData).type);
    trophyTypeLocalize->SetTerm(trophyTypeIDS.at(grade));
    checkerImage->SetColor(std::array{bronzeColor, SilverColor, GoldColor, PlatinumColor}.at(grade));
}
