// For looking at a screen without playing up to it.
#pragma once

#include "engine/scene/Component.h"

class Album;
class ScoreScene;

/// Shows the win stage with a made-up result.
class ScoreSceneTester final : public Component {
public:
    static void Describe(Fields<ScoreSceneTester>& fields);

    void OnBegin() override;

private:
    Ref<ScoreScene> scoreScene;
    int numSquaresRescued = 0;
    int numTrianglesRescued = 0;
    int numSpheresRescued = 0;
};

class AlbumTester final : public Component {
public:
    static void Describe(Fields<AlbumTester>& fields);

    void OnBegin() override;

private:
    std::vector<Ref<Album>> albumes;
};
