/*
 * Turns the phones' menu options into album actions and reports the album's state back as JSON.
 * Init builds the sticker grid, and each activation shows it and makes it the current album.
 * Options then act on that album, and a handled one ends with the new state being sent through the
 * menu.
 */
#include "frontend/album/AlbumServer.h"

#include "controllers/protocol/MenuMessages.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/album/Album.h"
#include "frontend/menu/ZupletsMenu.h"

#include <nlohmann/json.hpp>

void AlbumServer::Describe(Fields<AlbumServer>& fields)
{
    fields.Add("zupletsMenu", &AlbumServer::zupletsMenu);
    fields.Add("stickersAlbum", &AlbumServer::stickersAlbum);
    fields.Add("backSfx", &AlbumServer::backSfx);
}

void AlbumServer::Init()
{
    stickersAlbum->Init();
}

void AlbumServer::ShowStickers()
{
    stickersAlbum->object().SetActive(true);
    currAlbum = stickersAlbum;
}

void AlbumServer::ShowTrophies()
{
    // currAlbum stays on the stickers, so the item options below always have an album to act on
    // once ShowStickers has run.
    stickersAlbum->object().SetActive(false);
}

void AlbumServer::OnOptionSelected(const MsgOptionSelected& msg)
{
    switch (static_cast<AlbumOption>(msg.option)) {
    case AlbumOption::BackToMenu:
        if (const auto audio = MainSystem::audioManager())
            audio->PlaySfx(backSfx);
        // Leaves at once, without sending this screen's state. An unknown option number also ends
        // without sending.
        return zupletsMenu->BackToMenu();
    case AlbumOption::StickersTag: ShowStickers(); break;
    case AlbumOption::TrophiesTag: ShowTrophies(); break;
    case AlbumOption::NextItem: currAlbum->SelectNext(); break;
    case AlbumOption::PreviousItem: currAlbum->SelectPrevious(); break;
    default: return;
    }
    // Sent after the change, so the phone gets the new selection: NextItem on the last of 12
    // reports item 0.
    zupletsMenu->SendState();
}

Json AlbumServer::GetState()
{
    // An inactive screen reports an empty object. This also covers the time before the first
    // activation, when currAlbum isn't set yet.
    if (!object().activeInHierarchy())
        return Json::object();
    return {{"albumType", static_cast<std::int64_t>(currAlbum->type)},
            {"selectedItem", currAlbum->elementSelected()},
            {"unlockedItem", currAlbum->ElementIsUnlocked(currAlbum->elementSelected())}};
}
