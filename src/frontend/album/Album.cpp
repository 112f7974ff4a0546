/*
 * Builds a grid of album elements from a dictionary of entries, and keeps one of them selected and
 * described on a card. Init makes the elements, activation refreshes them, and each frame lays
 * them out and counts the unlocked ones again. The elements, their rectangles and the dictionary's
 * entries are matched by index, so the three must keep the same order and length. What counts as
 * unlocked is left to a virtual method that the derived albums override.
 */
#include "frontend/album/Album.h"

#include "engine/data/Required.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "foundation/helpers/ExtTransform.h"
#include "frontend/WrapIndex.h"
#include "frontend/album/AlbumDescription.h"
#include "frontend/album/AlbumElement.h"
#include "frontend/album/StickerData.h"
#include "progression/GameProgression.h"
#include "progression/WorldServer.h"

void Album::Describe(Fields<Album>& fields)
{
    fields.Add("type", &Album::type);
    fields.Add("assetDataDictionary", &Album::assetDataDictionary);
    fields.Add("elementTemplate", &Album::elementTemplate);
    fields.Add("panel", &Album::panel);
    fields.Add("numElementsPerRow", &Album::numElementsPerRow);
    fields.Add("elementsSize", &Album::elementsSize);
    fields.Add("albumDescription", &Album::albumDescription);
    fields.Add("numUnlockedText", &Album::numUnlockedText);
    fields.Add("numTotalText", &Album::numTotalText);
}

void Album::Init()
{
    // Old elements go first, and the index returns to 0, so that Init can run again without
    // leaving duplicates or an index past the new end.
    ExtTransform::DestroyAllChilds(panel->object());
    albumElements.clear();
    elementsRectTrans.clear();
    selected = 0;

    for (const auto& entry : Required(assetDataDictionary, "assetDataDictionary").defs) {
        Required(entry, "assetDataDictionary.defs");
        const Ref<SceneObject> element = Instantiate(elementTemplate, panel->object());
        element->SetLocalScale(Vec3::One());
        elementsRectTrans.push_back(element->GetComponent<UiRect>());
        albumElements.push_back(element->GetComponent<AlbumElement>());
        // The element is already in the list, so count() is its number from 1: the first entry
        // gets 1.
        RefreshAlbumElement(*albumElements.back(), entry, count());
    }
    SelectElement(0);
}

void Album::OnActivate()
{
    // Progress may have changed while the album was hidden, so the lock state is read again for
    // each element. Before Init there are none, and the loop does nothing.
    for (int i = 0; i < count(); ++i)
        RefreshAlbumElement(*albumElements[i], assetDataDictionary->defs[i], i + 1);
    SelectElement(selected);
    // The first frame hook comes only after the album has been drawn once.
    OnFrame();
}

void Album::OnFrame()
{
    LayOutElements();
    ShowCounts();
}

void Album::RefreshAlbumElement(AlbumElement& element, std::shared_ptr<AssetData> entry, int numElement)
{
    element.SetEntry(std::move(entry), numElement);
    // This must follow SetEntry, because the sticker album's check reads the entry from the
    // element.
    element.ShowUnlocked(IsElementUnlocked(element));
}

void Album::SelectElement(int elementIdx)
{
    // An empty album has no element at index 0, so the lines below would read past the end.
    if (albumElements.empty())
        return;
    UnselectElement(*albumElements[selected]);
    // With 12 entries, 12 wraps to 0 and -1 wraps to 11. The old element is unselected first,
    // while the old index is still known.
    selected = WrapIndex(elementIdx, count());
    albumElements[selected]->Select();
    albumDescription->UpdateUI(*albumElements[selected]->assetData, selected, ElementIsUnlocked(selected));
}

void Album::UnselectElement(AlbumElement& element)
{
    element.Unselect();
}

bool Album::ElementIsUnlocked(int elementIdx) const
{
    return elementIdx >= 0 && elementIdx < count() && IsElementUnlocked(*albumElements[elementIdx]);
}

void Album::LayOutElements()
{
    if (numElementsPerRow <= 0)
        return;
    const Rect area = panel->rect();
    // Rounds up: 12 elements at 5 per row give (12 + 4) / 5 = 3 rows. An empty album gives 0 rows,
    // but then the loop that divides by them doesn't run.
    const int rows = (count() + numElementsPerRow - 1) / numElementsPerRow;
    for (int i = 0; i < count(); ++i) {
        const int row = i / numElementsPerRow;
        // The last row may be short: of 12 elements it holds 12 - 10 = 2.
        const int inRow = std::min(count() - row * numElementsPerRow, numElementsPerRow);
        // This centres a short row. Its two elements start at -1 and 0 cells from the middle, so
        // in a panel 1000 wide, with cells of 200, their left edges lie 300 and 500 from the
        // panel's left.
        const float fromMiddle = float(i % numElementsPerRow) - float(inRow) / 2;  // in cells
        const Vec2 topLeft{area.x + area.width / 2 + fromMiddle * area.width / float(numElementsPerRow),
                           area.y + area.height - float(row) * area.height / float(rows)};
        elementsRectTrans[i]->SetSize(elementsSize);
        // Moves from the cell's top left corner by half the element's size, right and down. For
        // 150 by 150 that is 75 each way.
        elementsRectTrans[i]->SetAnchoredPosition(topLeft + Vec2{elementsSize.x, -elementsSize.y} / 2);
    }
}

void Album::ShowCounts()
{
    const auto isUnlocked = [this](const Ref<AlbumElement>& element) { return IsElementUnlocked(*element); };
    numUnlockedText->SetText(std::to_string(std::ranges::count_if(albumElements, isUnlocked)));
    numTotalText->SetText(std::to_string(count()));
}

bool StickersAlbum::IsElementUnlocked(const AlbumElement& element) const
{
    // The cast throws std::bad_cast if the dictionary holds an entry that isn't a StickerData.
    const auto& sticker = dynamic_cast<const StickerData&>(*element.assetData);
    const GameProgression& progression = *GameProgression::instance;
    const auto world = progression.GetWorld(sticker.world);
    // A sticker whose world isn't found counts as locked.
    return world &&
           progression.GetStickerProgress(*world->worldBase, sticker.zupletShape) >= GameProgression::kFullSticker;
}
