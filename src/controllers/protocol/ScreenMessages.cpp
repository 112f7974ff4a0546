/*
 * Hands the fields of the screen records to a codec, in the same order for reading and writing.
 * The pause screen is the exception to a fixed list: one of its fields decides whether the next
 * one travels in JSON.
 */
#include "controllers/protocol/ScreenMessages.h"

#include "controllers/protocol/FieldCodec.h"

void MsgShowZupletsMenu::Describe(FieldCodec& codec)
{
    codec.Field("zupletsMenuState", zupletsMenuState);
    codec.Field("bFirstZupletsIntro", bFirstZupletsIntro);
}

void MsgShowWaitingScreen::Describe(FieldCodec& codec)
{
    codec.Field("lookAtTV", lookAtTV);
}

void MsgShowWaitingScreenInfo::Describe(FieldCodec& codec)
{
    codec.Field("lookAtTV", lookAtTV);
    codec.Field("messageID", messageID);
    codec.Field("messageInfo", messageInfo);
}

void MsgEvtStartGame::Describe(FieldCodec& codec)
{
    codec.Field("playerRoles", playerRoles);
    codec.Field("master", master);
}

void MsgEvtLevelStatus::Describe(FieldCodec& codec)
{
    // `Failed` is the highest number accepted, so an enumerator added after it has to be named
    // here.
    codec.Enumerator("status", status, LevelResult::Failed);
    codec.Field("worldFinished", worldFinished);
    codec.Field("newZuplet", newZuplet);
}

void MsgEvtPlayerIndex::Describe(FieldCodec& codec)
{
    codec.Field("playerIndex", playerIndex);
    // JSON carries a colour as eight hex digits, so channels are clamped to 0..1 and keep only 256
    // steps.
    codec.Field("playerColor", playerColor);
    codec.Field("playerAddColor", playerAddColor);
    codec.Field("showUserProfile", showUserProfile);
    codec.Field("bFirstZupletsIntroClient", bFirstZupletsIntroClient);
}

void MsgEvtDeadFeedback::Describe(FieldCodec& codec)
{
    codec.Field("milliseconds", milliseconds);
}

void MsgEvtShowZupletSelector::Describe(FieldCodec& codec)
{
    codec.Field("ready", ready);
    codec.Field("master", master);
    codec.Field("unlockedPropIds", unlockedPropIds);
}

void MsgShowContinuePlaying::Describe(FieldCodec& codec)
{
    codec.Field("connectedPlayers", connectedPlayers);
    codec.Field("ready", ready);
}

void MsgShowPauseScreen::Describe(FieldCodec& codec)
{
    codec.Field("wait", wait);
    // `wait` has to be described first, because a reader has only just filled it when this test
    // runs. In JSON, `state` is left out while `wait` is true and required when it is false; a
    // binary message holds it either way.
    if (codec.isBinary() || !wait)
        codec.Field("state", state);
}

void MsgFirstZupletsIntroState::Describe(FieldCodec& codec)
{
    codec.Field("state", state);
}
