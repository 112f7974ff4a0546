/*
 * Checks the album as players meet it: a phone sends choices, and the test compares the state sent
 * to the phones with what the page shows. Ownership comes from the sticker progress in the save,
 * where 100 is full, so tests write the save first and open the album afterwards. The last two
 * tests place the album in the world without the menu and call Init themselves, to try a row
 * length and a trophy page of their own.
 */
#include "frontend/album/Album.h"
#include "MenuParty.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "frontend/album/AlbumElement.h"
#include "frontend/album/AlbumServer.h"
#include "progression/GameProgression.h"
#include "support/Screenshot.h"
#include "support/UiChecks.h"

namespace {

class AlbumScreen : public testing::Test, public MenuParty {
protected:
    // Goes through the menu's own button and leaves a second for the page to come up before
    // anything is read.
    void Open()
    {
        OpenMenu();
        Choose(1, true);
        RunFor(1s);
    }
    void Send(AlbumOption option) { Choose(static_cast<int>(option), false); }
    Json State() { return MenuState()["album"]; }
    static Json StateOf(int item, bool isOwned)
    {
        return {{"albumType", 0}, {"selectedItem", item}, {"unlockedItem", isOwned}};
    }
};

TEST_F(AlbumScreen, FollowsTheMasterAndTellsItWhatIsOwned)
{
    // 99 is one short, so its sticker still shows a number. The two full ones here and the one in
    // the next world add up to the 3 shown as owned.
    save().worldStatus[0].stickers = {99, 100, 100};
    save().worldStatus[1].stickers = {100, 0, 0};
    Open();
    EXPECT_EQ(State(), StateOf(0, false));
    EXPECT_TRUE(Shows("move_square/Number") && !Shows("move_square/Picture"));
    EXPECT_TRUE(Shows("move_sphere/Picture") && !Shows("move_sphere/Number"));
    EXPECT_EQ(Part("Album/Owned").GetComponent<UiText>()->text(), "3");

    Send(AlbumOption::PreviousItem);
    // Stepping back from the first item wraps round to the last of the twelve.
    EXPECT_EQ(State(), StateOf(11, false));
    EXPECT_TRUE(Shows("SphereMark") && !Shows("SquareMark") && !Shows("TriangleMark"));
    Send(AlbumOption::NextItem);
    Send(AlbumOption::NextItem);
    // Two steps from 11 go over 0 to 1, so wrapping works forwards too.
    EXPECT_EQ(State(), StateOf(1, true));
    RunFor(1s);
    Screenshot().Save("album");

    Send(AlbumOption::TrophiesTag);
    Send(AlbumOption::NextItem);
    EXPECT_FALSE(Shows("Album/Stickers"));
    EXPECT_EQ(State(), StateOf(2, false));
    Screenshot().Save("album_trophies");

    // Empties the phone's record, so that what is read after the next two inputs can only be an
    // answer to them.
    phone(0).TakeIds();
    Choose(5, true);
    Press(0, msg::kBack);
    EXPECT_EQ(phone(0).TakeIds(), std::vector<int>{});

    Send(AlbumOption::BackToMenu);
    EXPECT_TRUE(State().is_null());
    // Changed while the album is closed. The picture below shows that opening reads the save
    // afresh, while the selected item is still the one from before.
    save().worldStatus[0].stickers[0] = 100;
    Open();
    EXPECT_EQ(State(), StateOf(2, false));
    EXPECT_TRUE(Shows("move_square/Picture"));
}

TEST_F(AlbumScreen, EveryStickerHasAPictureAndTextsThatFit)
{
    GameProgression::instance->UnlockWorld(World::WorldID::Cold);
    for (WorldStatus& world : save().worldStatus)
        world.stickers = {100, 100, 100};
    Open();
    Screenshot().Save("album_full");
    // One pass for each sticker, checked before stepping on, so the first is covered as well.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(TextProblems(Part("Album")), std::vector<std::string>{}) << "sticker " << i;
        Send(AlbumOption::NextItem);
    }
}

TEST_F(AlbumScreen, AShortLastRowSitsUnderTheMiddle)
{
    // Rows of 5 split the 12 stickers into 5, 5 and 2, which leaves items 10 and 11 for the last
    // row.
    Add("- {use: menu/album, set: {Stickers/StickersAlbum.numElementsPerRow: 5}}");
    Get<AlbumServer>().Init();
    RunFrames(2);
    const auto place = [&](int i) { return Object("Page/Grid").child(i).GetComponent<UiRect>()->anchoredPosition(); };
    // The midpoint between the last two must lie under item 2, the middle of the first row.
    EXPECT_FLOAT_EQ((place(10).x + place(11).x) / 2, place(2).x);
    EXPECT_FLOAT_EQ(place(0).y - place(5).y, place(5).y - place(10).y);
    EXPECT_GT(place(0).y, place(10).y);
}

TEST_F(AlbumScreen, AnAlbumOfTrophiesShowsThemAllWithTheirGrade)
{
    // Written before the album is added, because the YAML there names it as its element template.
    // It takes the sticker element and puts a trophy component in place of the sticker one.
    WriteContent("fixtures/trophy.yaml", R"(
use: menu/album/element
AlbumTrophy: {frontImage: Picture, backgroundImage: Blank, borderImage: Outline, number: Number}
remove: [AlbumSticker])");
    // Reuses the sticker page's objects for trophies: the sticker components are removed and the
    // trophy ones are tied to the same panel, card and texts.
    Add(R"(
- use: menu/album
  remove: [Stickers/StickersAlbum, Card/AlbumDescription, AlbumServer]
  set:
    Stickers:
      TrophiesAlbum:
        assetDataDictionary: {defs: [{class: TrophyData, type: Bronze}, {class: TrophyData, type: Gold}]}
        elementTemplate: !template fixtures/trophy
        panel: Grid
        albumDescription: Card
        numUnlockedText: Owned
        numTotalText: Total
    Card:
      TrophyAlbumDescription:
        {bkgImage: Banner, number: EntryNumber, nameLocalize: EntryName, descriptionLocalize: EntryName,
         checkerImage: Checker, type: [TriangleMark, SquareMark, SphereMark], trophyTypeLocalize: EntryInfo,
         trophyTypeIDS: [PHONE_ALBUM, PHONE_STICKERS, PHONE_TROPHIES], GoldColor: FFC845}
)");
    Get<TrophiesAlbum>().Init();
    // Moves from the bronze trophy to the gold one. Gold picks the third entry of the lists, hence
    // the text "Trophies" and a hidden SquareMark, which is second.
    Get<TrophiesAlbum>().SelectNext();
    RunFrames(2);
    // Both trophies count as owned, though the test puts nothing about them in the save.
    EXPECT_EQ(Get<UiText>("Owned").text(), "2");
    EXPECT_EQ(Get<UiText>("EntryInfo").text(), "Trophies");
    EXPECT_EQ(Get<UiImage>("Checker").color(), Color::Hex(0xffc845));
    EXPECT_FALSE(Object("SquareMark").activeSelf());
    const Ref<AlbumTrophy> second = Object("Grid").child(1).GetComponent<AlbumTrophy>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->assetData);
}

}  // namespace
