#pragma once

#include "engine/scene/SceneObject.h"

class AudioClip;
class World;

/// A world, with what only the host needs of it: its music and its winners' stage.
class WorldServer final : public Asset {
public:
    static void Describe(Fields<WorldServer>& fields);

    void OnLoaded() override;
    void Init() {}
    /// False outside the list of levels, and for a gap in it.
    bool HasLevel(int index) const;
    /// Gaps do not count.
    int numLevels() const;

    std::shared_ptr<World> worldBase;
    std::shared_ptr<AudioClip> worldSong;
    /// During a level's opening.
    std::shared_ptr<AudioClip> introSong;
    std::shared_ptr<AudioClip> youWinSong;
    Ref<SceneObject> winSceneTemplate;
};
