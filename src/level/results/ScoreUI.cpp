/*
 * Counts up the score of a won level and shows it with the best score and the stickers filled by
 * the rescued creatures. OnBegin lays the screen out and starts CoShowScore, which passes one
 * figure at a time to OnFrame through scoreToSum. OnFrame moves the points into totalScore, a few
 * each frame, and the routine goes on once nothing is left to move. The first ready press raises
 * hurried, which both sides watch, so that the remaining figures are added at once.
 */
#include "level/results/ScoreUI.h"

#include "controllers/ServerInputManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "foundation/MainSystem.h"
#include "foundation/helpers/ExtTransform.h"
#include "frontend/album/Sticker.h"
#include "level/hud/DigitsUI.h"
#include "level/hud/PlayerNotification.h"
#include "level/hud/PushNotifications.h"
#include "level/results/PlayerNotificationsUI.h"
#include "level/results/ScoreBlocks.h"
#include "platform/analytics/SimpleGoogleAnalytics.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"

namespace {

constexpr const char* PUSH_NOTIFICATION = "IDS_INTRO_INFO2";
constexpr const char* IDS_PERFECT = "IDS_PERFECT";
constexpr const char* IDS_N_ZUPLETS = "IDS_N_ZUPLETS";
constexpr const char* IDS_N_SEEDS = "IDS_N_SEEDS";
constexpr const char* IDS_N_KILLEDVIRUSES = "IDS_N_KILLEDVIRUSES";
constexpr const char* IDS_EXTRA_TIME = "IDS_EXTRA_TIME";

GameSession& session()
{
    return *GameSession::instance;
}

GameProgression& progression()
{
    return *GameProgression::instance;
}

const World& world()
{
    return *session().shownWorld()->worldBase;
}

// Counts creatures, not shapes: three rescued creatures of one shape make three.
int NumRescuedZuplets()
{
    return static_cast<int>(session().zupletsRescuedShapes.size());
}

// The generic event carries no level name, while the others are tagged with the name of the active
// scene.
void ReportWin()
{
    SimpleGoogleAnalytics& analytics = *MainSystem::simpleGoogleAnalytics();
    const std::string& level = Scenes::active().name();
    analytics.TrackEventType(AnalyticsEventType::FinishLevelWinGeneric);
    analytics.TrackEventType(AnalyticsEventType::FinishLevelWin, "", level);
    analytics.TrackEventType(AnalyticsEventType::FinishLevelSavedZuplets, std::to_string(NumRescuedZuplets()), level);
    analytics.TrackEventType(AnalyticsEventType::FinishLevelCatchedSeeds, std::to_string(session().numRescuedSeeds),
                             level);
}

}  // namespace

void ScoreUIBase::Describe(Fields<ScoreUIBase>& fields)
{
    fields.Add("pointsSumSpeed", &ScoreUIBase::pointsSumSpeed);
    fields.Add("timeBetweenScores", &ScoreUIBase::timeBetweenScores);
    fields.Add("timeBeforeCount", &ScoreUIBase::timeBeforeCount);
    fields.Add("timeBeforeShowHint", &ScoreUIBase::timeBeforeShowHint);
}

void ScoreUI::Describe(Fields<ScoreUI>& fields)
{
    fields.Inherit<ScoreUIBase>();
    fields.Add("header", &ScoreUI::header);
    fields.Add("center", &ScoreUI::center);
    fields.Add("footer", &ScoreUI::footer);
    fields.Add("playerNotificationsUI", &ScoreUI::playerNotificationsUI);
    fields.Add("playerNotificationsUITemplate", &ScoreUI::playerNotificationsUITemplate);
    fields.Add("stickerTemplate", &ScoreUI::stickerTemplate);
}

void ScoreUI::OnActivate()
{
    ServerInputManager::instance->onPlayerReadyToPlay.Subscribe(this, &ScoreUI::OnPlayerReadyToPlay);
}

void ScoreUI::OnDeactivate()
{
    // Without a manager there is no subscription left to remove, so its absence is accepted here.
    if (ServerInputManager::instance)
        ServerInputManager::instance->onPlayerReadyToPlay.UnsubscribeAll(this);
}

void ScoreUI::OnDeviceConnected(const DevicePtr& player)
{
    playerNotificationsUI->OnDeviceConnected(player);
}

void ScoreUI::OnDeviceDisconnected(const DevicePtr& player)
{
    playerNotificationsUI->OnDeviceDisconnected(player);
}

void ScoreUI::OnPlayerProfile(const DevicePtr& player)
{
    playerNotificationsUI->OnPlayerProfile(player);
}

// Nothing lowers hurried again, so further presses make no difference to the counting, but each
// one is still passed on to the notifications.
void ScoreUI::OnPlayerReadyToPlay(const DevicePtr& player)
{
    // The first ready shows the final figures at once; play still goes on only when everybody is ready.
    if (!countingOver)
        hurried = true;
    playerNotificationsUI->OnPlayerReadyToPlay(player);
}

// Resets the notifications only; a count that is running goes on.
void ScoreUI::Pause()
{
    playerNotificationsUI->Reset();
}

void ScoreUI::OnBegin()
{
    ReportWin();
    PrepareHeader();
    PreparePreviousBest();
    PrepareStickers();
    // Comes last because the routine it starts relies on newBestScoreIsThis and on the stickers
    // list, which the steps above fill.
    ScoreUIBase::OnBegin();
}

void ScoreUI::PrepareHeader()
{
    // Without a perfect bonus the header keeps the text it already has.
    if (session().score.perfect > 0)
        header->winLoseLocalize->SetTerm(IDS_PERFECT);
    // The index counts from zero, so index 0 is shown as level 1.
    header->levelTxt->SetParameter("num_level", session().levelIdx + 1);
}

void ScoreUI::PreparePreviousBest()
{
    // Ranked players are enough to make a previous best, even if the score stored with them is
    // zero.
    const bool hadBest = session().prevLevelBestScore > 0 || !session().prevRankingProfiles.empty();
    footer->bestScore->blockParent->SetActive(hadBest);
    if (hadBest)
        PrepareBestScore(session().prevLevelBestScore, session().prevRankingProfiles);

    // The total is capped before it is compared, and a tie counts as the new best. With a cap of
    // 9000, a total of 9500 is compared as 9000 and so matches a recorded 9000.
    const int saved = std::min(session().score.GetTotal(), progression().scoreConfig.maxScore);
    newBestScoreIsThis = !hadBest || saved >= progression().GetLevelBestScore(world(), session().levelIdx);
}

// Runs once for the previous best and possibly again for the new one, on the same slots, so each
// slot is emptied before it is filled.
void ScoreUI::PrepareBestScore(int bestScore, const std::vector<PlayerProfile>& profiles)
{
    const std::vector<Ref<SceneObject>>& slots = footer->bestScore->rankPhotoSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ExtTransform::DestroyAllChilds(*slots[i]);
        // Slots without a profile are switched off: with four slots and two profiles, slots 2 and
        // 3 are hidden. Profiles beyond the last slot are not shown.
        slots[i]->SetActive(i < profiles.size());
        if (i >= profiles.size())
            continue;
        const PlayerProfile& profile = profiles[i];
        Instantiate(playerNotificationsUI->playerNotificationTemplate, slots[i])
            ->GetComponent<PlayerNotification>()
            ->SetTexture(profile.profilePhoto, static_cast<int>(i), profile.photoOrientation,
                         profile.bPhotoVerticalMirror);
    }
    footer->bestScore->scoreTxt->SetText(std::to_string(bestScore));
}

void ScoreUI::PrepareStickers()
{
    // The shape is also the index into the session's progress, so the world's list is cut at the
    // number of shapes.
    const std::size_t count = std::min(world().stickers.size(), kZupletShapeCount);
    for (std::size_t shape = 0; shape < footer->stickerSlots.size(); ++shape) {
        SceneObject& slot = *footer->stickerSlots[shape];
        ExtTransform::DestroyAllChilds(slot);
        slot.SetActive(shape < count);
        if (shape >= count)
            continue;
        const int progress = session().prevStickerProgress[shape];
        const Ref<Sticker> sticker = Instantiate(stickerTemplate, slot)->GetComponent<Sticker>();
        sticker->SetSkin(world(), static_cast<ZupletShape>(shape), progress);
        // This is the progress from before the level, so a sticker completed just now starts as
        // not earned and is revealed later by CoShowStickersProgress.
        sticker->ShowEarned(progress >= GameProgression::kFullSticker);
        // The slots in use run from 0 without gaps, so a sticker's place in the list equals its
        // shape, which CoShowStickersProgress depends on.
        stickers.push_back(sticker);
    }
}

Routine ScoreUI::CoShowScore()
{
    // A copy: the session is reset as soon as everybody is ready, which may be long before the counting ends.
    const Score score = session().score;
    // All three numbers are set up front, so CoAddSubscore only has to switch the term.
    center->labelTxt->SetParameter("num_zuplets", NumRescuedZuplets());
    center->labelTxt->SetParameter("num_seeds", session().numRescuedSeeds);
    center->labelTxt->SetParameter("num_viruses", session().numKilledViruses);
    totalScore = 0;
    ShowTotal();
    // The total and the texts stay hidden during the opening pause, so no figure shows before its
    // label is set.
    ShowCounting(false);
    co_await CoPause(timeBeforeCount);

    ShowCounting(true);
    // Creatures, seeds and extra time are listed even when they bring nothing; viruses and the
    // perfect bonus only when they bring points. A figure of zero passes the wait in CoAddSubscore
    // without any counting, but its line still stays up for the pause.
    std::vector<std::pair<const char*, int>> reasons{{IDS_N_ZUPLETS, score.zuplets}, {IDS_N_SEEDS, score.seeds}};
    if (score.killedViruses > 0)
        reasons.emplace_back(IDS_N_KILLEDVIRUSES, score.killedViruses);
    if (score.perfect > 0)
        reasons.emplace_back(IDS_PERFECT, score.perfect);
    reasons.emplace_back(IDS_EXTRA_TIME, score.extraSeconds);
    // When hurried the stickers go on filling by themselves while the figures are done.
    const RoutineHandle filling = StartRoutine(CoShowStickersProgress());
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        const auto [label, points] = reasons[i];
        // If ready is pressed in the middle of a figure, OnFrame adds what is left of it,
        // CoAddSubscore returns without its pause, and the figures after it are added here with no
        // wait between them.
        if (hurried) {
            scoreToSum = points;
            CountTheRest();
            continue;
        }
        co_await CoAddSubscore(label, points);
        // Only the first figure, the rescued creatures, waits for the stickers, since both show
        // the same rescues.
        if (i == 0)
            co_await Until([&] { return hurried || !filling.isRunning(); });
    }

    ShowTotal();
    // From here on a ready press no longer raises hurried.
    countingOver = true;
    center->blockParent->SetActive(false);
    if (newBestScoreIsThis) {
        // The block is hidden if there was no earlier best, so it is switched on before it gets
        // the new score and photos.
        footer->bestScore->blockParent->SetActive(true);
        PrepareBestScore(totalScore, progression().GetLevelBestScorePhotos(world(), session().levelIdx));
    }

    // A plain wait, unlike CoPause, so the hint keeps its full delay even after a hurried count.
    co_await Seconds(timeBeforeShowHint);
    // Not once the players have moved on: the banner would stay up in the next scene.
    if (session().levelStatus != LevelResult::Unresolved && !session().zupletGiven)
        PushNotifications::instance->ShowPushNotification(PUSH_NOTIFICATION);
}

// Leaves the counting to OnFrame and waits until scoreToSum is used up. With the default pace,
// 2500 points take about 2.5 seconds, and the line then stays for another 3.
Routine ScoreUI::CoAddSubscore(std::string label, int score)
{
    center->labelTxt->SetTerm(std::move(label));
    center->scoreTxt->SetText(std::to_string(score));
    scoreToSum = score;
    co_await Until([this] { return scoreToSum <= 0; });
    co_await CoPause(timeBetweenScores);
}

// A wait that a ready press cuts short, or skips altogether if it came earlier.
Routine ScoreUI::CoPause(float seconds)
{
    if (hurried)
        co_return;
    // The small margin lets a frame that lands a rounding error before the end still finish the
    // pause, instead of costing one more frame.
    const double end = Time::now() + seconds - 1e-6;  // as a plain wait of whole frames
    co_await Until([this, end] { return hurried || Time::now() >= end; });
}

void ScoreUI::CountTheRest()
{
    // A negative rest adds nothing, and the cap is the one OnFrame uses, so a hurried count ends
    // on the same total as a slow one. With a cap of 9000, 8500 plus 700 gives 9000.
    totalScore = std::min(totalScore + std::max(scoreToSum, 0), progression().scoreConfig.maxScore);
    scoreToSum = 0;
    ShowTotal();
}

Routine ScoreUI::CoShowStickersProgress()
{
    for (std::size_t shape = 0; shape < stickers.size(); ++shape) {
        const int before = session().prevStickerProgress[shape];
        const auto count =
            static_cast<int>(std::ranges::count(session().zupletsRescuedShapes, static_cast<ZupletShape>(shape)));
        // Shapes that nobody rescued, or whose sticker was already full, are passed over, so the
        // reveal below happens only in the level that completes the sticker.
        if (count == 0 || before >= GameProgression::kFullSticker)
            continue;
        co_await stickers[shape]->CoFillSticker(count);
        // If a full sticker were 100 and each rescue gave 25, a shape at 50 would be revealed
        // after two rescues but not after one.
        if (before + count * progression().stickerProgressionByCount >= GameProgression::kFullSticker)
            co_await stickers[shape]->Reveal();
    }
    // Makes the routine last at least one frame, even when there is no sticker to fill.
    co_await NextFrame();
}

void ScoreUI::OnFrame()
{
    if (scoreToSum <= 0)
        return;
    if (hurried)
        return CountTheRest();
    // Rounding up moves at least one point in any frame that takes time, and the second limit
    // keeps the rest from going below zero. At 1000 a second, a frame of 1/60 second moves 17
    // points, or 10 if only 10 are left.
    const int counted = std::min(CeilToInt(Time::delta() * static_cast<float>(pointsSumSpeed)), scoreToSum);
    // The rest shrinks by the full amount even when the total has reached its cap; otherwise the
    // wait in CoAddSubscore would never end.
    scoreToSum -= counted;
    totalScore = std::min(totalScore + counted, progression().scoreConfig.maxScore);
    ShowTotal();
}

void ScoreUI::ShowTotal()
{
    footer->totalScoreDigitsUI->SetDigits(std::to_string(totalScore));
}

void ScoreUI::ShowCounting(bool shown)
{
    footer->totalScoreDigitsUI->object().SetActive(shown);
    center->labelTxt->object().SetActive(shown);
    center->scoreTxt->object().SetActive(shown);
}
