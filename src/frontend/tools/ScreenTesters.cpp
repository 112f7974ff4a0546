/*
 * Opens the score screen and the albums directly when a test scene begins. The score tester first
 * writes a result into the game session, and then shows the scene; the album tester just
 * initialises its albums.
 */
#include "frontend/tools/ScreenTesters.h"

#include "frontend/album/Album.h"
#include "level/results/ScoreScene.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"

void ScoreSceneTester::Describe(Fields<ScoreSceneTester>& fields)
{
    fields.Add("scoreScene", &ScoreSceneTester::scoreScene);
    fields.Add("numSquaresRescued", &ScoreSceneTester::numSquaresRescued);
    fields.Add("numTrianglesRescued", &ScoreSceneTester::numTrianglesRescued);
    fields.Add("numSpheresRescued", &ScoreSceneTester::numSpheresRescued);
}

void ScoreSceneTester::OnBegin()
{
    constexpr int kSeeds = 3, kSecondsLeft = 100;
    GameSession& session = *GameSession::instance;
    std::vector<ZupletShape>& rescued = session.zupletsRescuedShapes;
    // The shapes are appended to whatever the session already holds, and a count of zero or less
    // adds none.
    std::fill_n(std::back_inserter(rescued), numSquaresRescued, ZupletShape::Square);
    std::fill_n(std::back_inserter(rescued), numTrianglesRescued, ZupletShape::Triangle);
    std::fill_n(std::back_inserter(rescued), numSpheresRescued, ZupletShape::Sphere);

    const GameProgression::ScoreConfig& points = GameProgression::instance->scoreConfig;
    // The points come from the game's own configuration. With 2 squares, 1 triangle and 1 sphere
    // in an empty session, this is 4 times pointsPerZuplet.
    session.score.zuplets = static_cast<int>(rescued.size()) * points.pointsPerZuplet;
    session.score.seeds = kSeeds * points.pointsPerSeed;
    session.score.perfect = points.pointsPerPerfect;
    session.score.extraSeconds = kSecondsLeft * points.pointsPerExtraSecond;
    // The session must be filled in by now, as Show is given no result.
    scoreScene->Show();
}

void AlbumTester::Describe(Fields<AlbumTester>& fields)
{
    fields.Add("albumes", &AlbumTester::albumes);
}

void AlbumTester::OnBegin()
{
    for (const Ref<Album>& album : albumes)
        album->Init();
}
