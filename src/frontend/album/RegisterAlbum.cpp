/*
 * Adds the album's components and its kinds of entry data to the registry, as the first step of
 * RegisterFrontend.
 */
#include "frontend/album/RegisterAlbum.h"

#include "engine/data/Registry.h"
#include "frontend/album/Album.h"
#include "frontend/album/AlbumDescription.h"
#include "frontend/album/AlbumElement.h"
#include "frontend/album/AlbumServer.h"
#include "frontend/album/Sticker.h"
#include "frontend/album/StickerData.h"
#include "frontend/album/TrophyData.h"

void RegisterAlbum(Registry& registry)
{
    registry.Add<Album>();
    // Derived types get lines of their own beside their base, even those that add nothing, such as
    // AlbumSticker.
    registry.Add<StickersAlbum>();
    registry.Add<TrophiesAlbum>();
    registry.Add<AlbumDescription>();
    registry.Add<TrophyAlbumDescription>();
    registry.Add<AlbumElement>();
    registry.Add<AlbumSticker>();
    registry.Add<AlbumTrophy>();
    registry.Add<AlbumServer>();
    registry.Add<Sticker>();
    registry.Add<StickerData>();
    registry.Add<TrophyData>();
}
