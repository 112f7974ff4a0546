#pragma once

#include "traps/CharacterList.h"
#include "traps/Trap.h"

/// A place that a launcher can throw creatures to. Its own height is ignored in favour of `offset`.
class LauncherVertex final : public Component {
public:
    static void Describe(Fields<LauncherVertex>& fields);

    /// Above the launcher's plane.
    float offset = 0.8f;
    /// An elastic bed plays the high jump towards it.
    bool highJump = false;
};

/// The base of the traps that throw the creatures on them onto a landing point ahead.
class TrapLauncher : public Trap {
public:
    static void Describe(Fields<TrapLauncher>& fields);

    void OnCreate() override;

    /// Throws everybody, if it is loaded enough.
    virtual void Launch();
    /// The highest landing point ahead that a rise of `maxHeight` reaches, or else a default one ahead, or none.
    Ref<LauncherVertex> GetBestVertex(float maxHeight, Vec3 planarDirection, const Character& character) const;

protected:
    struct Flight {
        Vec3 velocity;
        Vec3 direction;
        Ref<LauncherVertex> vertex;  // empty for a flight straight up
    };

    static float gravity();
    /// The arc that rises by `height` and comes down on the best landing point.
    Flight PlanFlight(const Character& character, float height) const;
    /// False when the creature's state refuses to jump.
    static bool Throw(Character& character, const Flight& flight, bool isHighJump);

    CharacterList characters;
    float _normalizedCompression = 0;  // 0 to 1

private:
    Vec3 LandingPointOf(const LauncherVertex& vertex) const;

    float K = 1;  // a full load throws at sqrt(K / mass)
    std::vector<Ref<LauncherVertex>> defaultVertices;
    Ref<SceneObject> vertexTransforms;  // the regular landing points are below it
    float minCompression = 0.2f;

    std::vector<Ref<LauncherVertex>> vertices;
    float highestVertexHight = 0;
};
