/*
 * Names the world's data fields, refuses a world without its `worldBase`, and answers questions
 * about that world's level list, in which an empty entry is a gap that still takes up an index.
 */
#include "progression/WorldServer.h"

#include "engine/audio/AudioClip.h"
#include "platform/World.h"

void WorldServer::Describe(Fields<WorldServer>& fields)
{
    fields.Add("worldBase", &WorldServer::worldBase);
    fields.Add("worldSong", &WorldServer::worldSong);
    fields.Add("introSong", &WorldServer::introSong);
    fields.Add("youWinSong", &WorldServer::youWinSong);
    fields.Add("winSceneTemplate", &WorldServer::winSceneTemplate);
}

void WorldServer::OnLoaded()
{
    if (!worldBase)
        throw DataError("a world needs a worldBase");
}

bool WorldServer::HasLevel(int index) const
{
    // The range test runs first, so a bad index never reaches the element access.
    return index >= 0 && index < std::ssize(worldBase->levels) &&
           !worldBase->levels[static_cast<std::size_t>(index)].empty();
}

int WorldServer::numLevels() const
{
    // Entries "a", "", "b" give 2 although "b" sits at index 2, so the count is no upper bound for
    // `HasLevel`.
    return static_cast<int>(std::ranges::count_if(worldBase->levels, [](const auto& level) { return !level.empty(); }));
}
