/*
 * Shows one entry of an album and plays its select and unselect animations. Album gives it an
 * entry through SetEntry, then sets its lock state, and later selects or unselects it. The two
 * animation triggers exclude each other, so each method clears the other's trigger before it sets
 * its own.
 */
#include "frontend/album/AlbumElement.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/animation/AnimatorControllerWrapper.h"
#include "platform/AssetData.h"

namespace {

constexpr int hashSelect = NameHash("select");
constexpr int hashUnselect = NameHash("unselect");

}  // namespace

void AlbumElement::Describe(Fields<AlbumElement>& fields)
{
    fields.Add("frontImage", &AlbumElement::frontImage);
    fields.Add("backgroundImage", &AlbumElement::backgroundImage);
    fields.Add("borderImage", &AlbumElement::borderImage);
    fields.Add("number", &AlbumElement::number);
}

void AlbumElement::SetEntry(std::shared_ptr<AssetData> entry, int numElement)
{
    // The entry is kept as well as shown, because the album reads it back for the card and for the
    // lock check.
    assetData = std::move(entry);
    object().SetName(assetData->name);
    frontImage->SetSprite(assetData->image);
    backgroundImage->SetSprite(assetData->background);
    borderImage->SetSprite(assetData->border);
    number->SetText(std::to_string(numElement));
    number->object().SetLocalPosition({assetData->albumNumberOffset.x, assetData->albumNumberOffset.y, 0});
}

void AlbumElement::ShowUnlocked(bool isUnlocked)
{
    // The picture and the numbered outline are never on together: one flag drives both, in
    // opposite directions.
    frontImage->object().SetActive(isUnlocked);
    backgroundImage->object().SetActive(!isUnlocked);
    borderImage->object().SetActive(!isUnlocked);
    number->object().SetActive(!isUnlocked);
}

void AlbumElement::Select()
{
    // Brings a running animation to its end first, so that the new one doesn't start from a
    // half-played state.
    FinishAnimation();
    animatorWrapper().ResetTrigger(hashUnselect);
    animatorWrapper().SetTrigger(hashSelect);
    animatorWrapper().ResumeAnimation();
}

void AlbumElement::Unselect()
{
    animatorWrapper().ResetTrigger(hashSelect);
    animatorWrapper().SetTrigger(hashUnselect);
}

AnimatorControllerWrapper& AlbumElement::animatorWrapper() const
{
    // Looked up at each call and dereferenced unchecked, so the wrapper must sit on the same
    // object as the element.
    return *GetComponent<AnimatorControllerWrapper>();
}

void AlbumElement::FinishAnimation()
{
    // Plays the current state from normalized time 1, its end. An element that is inactive in the
    // hierarchy is left as it is.
    if (object().activeInHierarchy())
        animatorWrapper().Play(animatorWrapper().GetCurrentAnimatorState().shortNameHash, 1);
}
