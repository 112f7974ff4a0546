#pragma once

#include "engine/scene/Component.h"

class AlbumDescription;
class AlbumElement;
class AssetData;
class AssetDataDictionary;
class UiRect;
class UiText;

/// The numbers go to the master's phone.
enum class AlbumType : std::int16_t { Stickers, Trophies };

/// A grid of things to collect, one of which is selected and described.
class Album : public Component {
public:
    static void Describe(Fields<Album>& fields);

    void OnActivate() override;
    void OnFrame() override;

    /// Makes an element for each entry.
    void Init();
    /// `numElement` counts from 1.
    void RefreshAlbumElement(AlbumElement& element, std::shared_ptr<AssetData> entry, int numElement);

    int elementSelected() const { return selected; }
    void SelectElement(int elementIdx);
    // Both wrap around.
    void SelectNext() { SelectElement(selected + 1); }
    void SelectPrevious() { SelectElement(selected - 1); }
    void UnselectElement(AlbumElement& element);

    bool ElementIsUnlocked(int elementIdx) const;
    virtual bool IsElementUnlocked(const AlbumElement& /*element*/) const { return false; }

    AlbumType type = AlbumType::Stickers;

private:
    int count() const { return static_cast<int>(albumElements.size()); }
    void LayOutElements();
    void ShowCounts();

    std::shared_ptr<AssetDataDictionary> assetDataDictionary;
    Ref<SceneObject> elementTemplate;
    Ref<UiRect> panel;
    int numElementsPerRow = 5;
    Vec2 elementsSize{150, 150};
    Ref<AlbumDescription> albumDescription;
    Ref<UiText> numUnlockedText, numTotalText;

    std::vector<Ref<AlbumElement>> albumElements;
    std::vector<Ref<UiRect>> elementsRectTrans;
    int selected = 0;
};

class StickersAlbum final : public Album {
public:
    bool IsElementUnlocked(const AlbumElement& element) const override;
};

/// Which trophies are held is the platform's business, so this shows them all.
class TrophiesAlbum final : public Album {
public:
    bool IsElementUnlocked(const AlbumElement&) const override { return true; }
};
