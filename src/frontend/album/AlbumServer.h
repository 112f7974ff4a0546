#pragma once

#include "engine/scene/Component.h"
#include "frontend/OptionHandler.h"
#include "frontend/StateHandler.h"

class Album;
class AudioClip;
class StickersAlbum;
class ZupletsMenu;

/// The numbers are those that the phone sends.
enum class AlbumOption { BackToMenu, StickersTag, TrophiesTag, NextItem, PreviousItem };

/// The menu screen that shows what the players have collected.
class AlbumServer final : public Component, public OptionHandler, public StateHandler {
public:
    static void Describe(Fields<AlbumServer>& fields);

    void OnActivate() override { ShowStickers(); }

    void Init();
    void ShowStickers();
    /// There is no album of trophies: this only puts the stickers away, and they still take the input.
    void ShowTrophies();

    void OnOptionSelected(const MsgOptionSelected& msg) override;
    void OnBack(const DevicePtr&) override {}

    Json GetState() override;
    void SetState(const Json&) override {}

private:
    Ref<ZupletsMenu> zupletsMenu;
    Ref<StickersAlbum> stickersAlbum;
    std::shared_ptr<AudioClip> backSfx;

    Ref<Album> currAlbum;
};
