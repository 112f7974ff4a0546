#pragma once

#include "engine/core/Random.h"
#include "party/Guest.h"
#include "support/game/TestParty.h"

/// How often each thing happened, by name: "scene Rewards", "pause".
using Tally = std::map<std::string, int>;

/// The real host from its first scene, with guests who do whatever a seed tells them. After every frame it checks what
/// must always hold, and throws when it does not.
class MonkeyParty final : public TestParty {
public:
    enum class Progress { NewGame, AllButTheCredits };

    MonkeyParty(std::uint64_t seed, Progress progress, Tally& tally);
    ~MonkeyParty() override { Quit(); }

    /// Spells of good play and of mischief, in random order.
    void Carouse(Duration duration);
    /// Nothing but mischief.
    void Riot(Duration duration);
    /// Everybody goes home but two, who may be new to the host. False when they get no level under way.
    [[nodiscard]] bool HandOverToTwo();
    /// Whoever is there goes to that level by way of the menu.
    [[nodiscard]] bool GoTo(LevelChoice level);
    /// Whoever is there plays well until that scene is up.
    [[nodiscard]] bool PlayOnUntil(const std::string& scene);
    /// The first two guests do their part until something changes, or for a while.
    void MoveOn();
    /// A frame in which nobody does anything.
    void Idle() { Step({}); }

    /// The host's state and the phones' screens, for a failure's message.
    std::string Report() const;

private:
    /// How often each guest does these things, per second.
    struct Mood {
        float behave = 0;
        float mash = 0;
        float fiddle = 0;
        float rubbish = 0;
        float comeOrGo = 0;
    };

    static const Mood kCalm;
    static const Mood kWild;

    void GiveProgress();
    void RunSpell(Duration duration, const Mood& mood);
    bool RunCalmlyUntil(const std::function<bool()>& condition, Duration limit);
    Mood RandomMood();
    void RandomUpheaval();
    void MakeAWish();
    void Step(const Mood& mood);
    void Act(Guest& guest, const Mood& mood);
    void ComeOrGo(TestPhone& phone);
    void KeepSolutionPlaying();
    void Observe();
    void CheckSeats() const;
    void CheckScreens();
    void CheckPoses() const;
    void CheckSoundChannels(double calmSince) const;
    bool IsLevelUnderWay() const;
    bool Happens(float perSecond) { return random.Value() < perSecond * kFrame; }
    int numConnected() const;

    RandomStream random;
    Tally& tally;
    std::deque<Guest> guests;
    LevelChoice wish;
    Ref<Component> solution;
    Ref<Component> solvedLevel;
    /// Of each thing that is watched, what it was last seen to be.
    std::map<std::string, std::string> seen;
    /// Something moved on in the last frame, which is when mischief does the most harm.
    bool isTurningPoint = false;
    int framesWithWrongScreen = 0;
    int frame = 0;
};
