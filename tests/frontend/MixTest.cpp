#include "MenuParty.h"

#include "controllers/protocol/VolumeType.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/SoundSystem.h"
#include "engine/input/InputSystem.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "level/substates/PlayingSubstate.h"
#include "progression/GameSession.h"
#include "progression/WorldServer.h"
#include "scores/Loudness.h"
#include "traps/Trap.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace {

using scores::Loudness;

constexpr int kRate = SoundSystem::kLoopbackRate;
constexpr double kLeastRise = 3;  // LU over the music

/// Hears the host's speakers through the loopback device, frame by frame, and notes when each thing was done.
class Ears {
public:
    struct Moment {
        std::string what;
        std::size_t at;  // in samples of one channel
    };

    explicit Ears(TestParty& party) : party(party) { Engine::Get<SoundSystem>().OpenLoopback(); }

    /// From now on, only the music or only the effects reach the speakers.
    static void HearOnly(bool music)
    {
        AudioManager& audio = *MainSystem::audioManager();
        audio.SetGlobalMusicVolume(music ? 1 : 0);
        audio.SetGlobalFXVolume(music ? 0 : 1);
    }

    void Listen(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            party.RunFrame();
            if (beforeMix)
                beforeMix(heard.size() / 2);
            const std::vector<float> samples = Engine::Get<SoundSystem>().ReadLoopback(TestWorld::kFrame);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
    }
    void Listen(Duration duration) { Listen(static_cast<int>(std::lround(duration.count() / TestWorld::kFrame))); }

    void Note(std::string what) { moments.push_back({std::move(what), heard.size() / 2}); }
    /// Sends from the first phone, notes it, and listens to the answer.
    void Press(std::string what, int id, Json members = Json::object())
    {
        Note(std::move(what));
        party.phone(0).Send(id, std::move(members));
        Listen(1s);
    }

    /// A key of the host's own, pressed and let go.
    void Type(std::string what, KeyCode key)
    {
        Note(std::move(what));
        for (const bool isDown : {true, false}) {
            Engine::Get<InputSystem>().SetKey(key, isDown);
            Listen(2);
        }
        Listen(1s);
    }

    std::vector<float> heard;  // left and right in turn
    std::vector<Moment> moments;
    /// Called once each frame has run and before the device mixes it, with the sample at which that mix begins: a
    /// sound that the frame started is heard from there.
    std::function<void(std::size_t at)> beforeMix;

private:
    TestParty& party;
};

std::vector<std::vector<float>> Channels(const std::vector<float>& heard)
{
    std::vector<std::vector<float>> channels(2);
    for (std::size_t i = 0; i < heard.size(); ++i)
        channels[i % 2].push_back(heard[i]);
    return channels;
}

/// The loudness of 400 ms of the stream from `at`.
double LoudnessAt(const std::vector<float>& heard, std::size_t at)
{
    const auto first = static_cast<std::ptrdiff_t>(2 * at);
    const auto last = std::min<std::ptrdiff_t>(first + static_cast<std::ptrdiff_t>(2 * Loudness::kWindow * kRate),
                                               static_cast<std::ptrdiff_t>(heard.size()));
    if (first >= last)
        return Loudness::kSilence;
    return Loudness::OfStretch({heard.begin() + first, heard.begin() + last}, kRate);
}

struct Heard {
    std::string what;
    double sound;  // LUFS of the sound alone, at its loudest in the half second after it starts
    double music;  // LUFS of the song at its loudest
    double rise() const { return sound - music; }
};

void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << fmt::format("{} {:.1f} over {:.1f}", heard.what, heard.sound, heard.music);
}

/// The loudest 400 ms of the stream that begin within half a second of `at`.
double LoudestAfter(const std::vector<float>& heard, std::size_t at)
{
    constexpr std::size_t kStep = kRate / 100;
    double loudest = Loudness::kSilence;
    for (std::size_t start = at; start < at + kRate / 2; start += kStep)
        loudest = std::max(loudest, LoudnessAt(heard, start));
    return loudest;
}

/// How long a sound is heard alone once it starts: as long as `LoudestAfter` listens.
constexpr auto kHeardAlone = static_cast<std::size_t>(kRate * (0.5 + Loudness::kWindow));

testing::Matcher<Heard> StandsOut()
{
    return testing::Property(&Heard::rise, testing::Ge(kLeastRise));
}

/// Every sound that a channel starts, even one that the channel was playing already, from the sample at which it is
/// heard. Songs are left out.
class Starts {
public:
    struct Start {
        std::shared_ptr<AudioClip> sound;
        Ref<SoundSource> channel;
        std::size_t at;  // in samples of one channel
    };

    /// What the frame that has just run started.
    std::vector<Start> Look(std::size_t at)
    {
        std::vector<Start> started;
        for (const Ref<SoundSource>& channel : Scenes::FindAll<SoundSource>(Search::All)) {
            Seen& seen = channels[channel];
            const Seen now{channel->isPlaying(), channel->clip(), channel->time()};
            // A sound that resumes after a pause, or a loop that comes round, has not started again.
            const bool begins = now.isPlaying && now.clip && now.time == 0 &&
                                (!seen.isPlaying || seen.clip != now.clip || seen.time > 0);
            if (begins && !now.clip->path.starts_with("music/"))
                started.push_back({now.clip, channel, at});
            seen = now;
        }
        return started;
    }

private:
    struct Seen {
        bool isPlaying = false;
        std::shared_ptr<AudioClip> clip;
        float time = 0;
    };
    std::unordered_map<Ref<SoundSource>, Seen> channels;
};

/// Lets the device hear each sound that is measured alone: from the mix in which it starts, only that channel's
/// sound is heard, for as long as it is measured. A sound that starts meanwhile waits for another play of the same
/// stretch, which the game repeats exactly; the plays before have heard those numbered in `heardBefore`.
class Soloist {
public:
    struct Measured {
        std::size_t index;  // among the sounds measured in each play
        std::string what;
        std::size_t at;
    };

    explicit Soloist(std::set<std::size_t> heardBefore) : heardBefore(std::move(heardBefore)) {}
    Soloist(const Soloist&) = delete;

    /// Before each mix.
    void Mixes(std::size_t at)
    {
        if (isSoloing && at >= until) {
            Engine::Get<SoundSystem>().HearAll();
            isSoloing = false;
        }
    }

    /// A start to be measured, in the order of the play.
    void Measure(std::string what, const Starts::Start& start)
    {
        const std::size_t index = offered.size();
        offered.push_back({index, what, start.at});
        if (heardBefore.contains(index))
            return;
        if (isSoloing) {
            ++waiting;
            return;
        }
        Engine::Get<SoundSystem>().HearOnly(start.sound, start.channel);
        isSoloing = true;
        until = start.at + kHeardAlone;
        solos.push_back(offered.back());
    }

    std::vector<Measured> offered, solos;
    int waiting = 0;

private:
    std::set<std::size_t> heardBefore;
    bool isSoloing = false;
    std::size_t until = 0;
};

bool operator==(const Soloist::Measured& a, const Soloist::Measured& b)
{
    return a.index == b.index && a.what == b.what && a.at == b.at;
}

void PrintTo(const Soloist::Measured& solo, std::ostream* out)
{
    *out << fmt::format("{} at {:.3f} s", solo.what, static_cast<double>(solo.at) / kRate);
}

/// Plays a stretch again and again until every sound that it measures has been heard alone, and gives each at its
/// loudest. `play` plays the stretch with the soloist that it is given, and returns what was heard.
template <typename Play>
std::vector<Heard> HearEachAlone(Play play, double music)
{
    constexpr int kMostPlays = 6;
    std::set<std::size_t> heardBefore;
    std::vector<Soloist::Measured> firstOffered;
    std::vector<Heard> heard;
    for (int again = 0; again < kMostPlays; ++again) {
        Soloist soloist(heardBefore);
        const std::vector<float> stream = play(soloist);
        if (again == 0)
            firstOffered = soloist.offered;
        else
            EXPECT_EQ(soloist.offered, firstOffered) << "the game repeats";
        for (const Soloist::Measured& solo : soloist.solos) {
            heard.push_back({solo.what, LoudestAfter(stream, solo.at), music});
            heardBefore.insert(solo.index);
        }
        if (!soloist.waiting)
            return heard;
    }
    ADD_FAILURE() << "sounds overlap too often to hear each alone in " << kMostPlays << " plays";
    return heard;
}

TEST(Mix, SoundsAreHeardAsLoudAsTheyWereLevelled)
{
    TestParty party(Players{1});
    Ears ears(party);
    AudioManager& audio = *MainSystem::audioManager();
    const auto loudest = [&](const char* sound) {
        ears.heard.clear();
        audio.PlaySfx(Content::Load<AudioClip>(sound));
        ears.Listen(2s);
        return Loudness(Channels(ears.heard), kRate).loudest();
    };
    ears.Listen(1s);
    // Mono, played on both speakers by a centred source, and levelled as a normal effect.
    EXPECT_NEAR(loudest("sounds/ui/join"), -18, 0.5);
    ears.heard.clear();
    audio.PlayMusic(Content::Load<AudioClip>("music/menu"), 0);
    ears.Listen(20s);
    EXPECT_NEAR(Loudness(Channels(ears.heard), kRate).integrated(), -24, 1);
}

TEST(Mix, AVolumeStepSoundsItsToneAtTheVolumeThatItSets)
{
    MenuParty party(Players{1});
    party.OpenMenu();
    Ears ears(party);
    MainSystem::audioManager()->StopMusic(0);
    ears.Press("open the settings", msg::kPause);
    ears.Press("open the volumes", msg::kSoundScreen);
    const auto toneAfter = [&](VolumeType volume, int steps) {
        ears.heard.clear();
        ears.Press("step", msg::kVolume, {{"type", static_cast<int>(volume)}, {"value", steps}});
        return Loudness(Channels(ears.heard), kRate).loudest();
    };
    const double tone = -15.1;  // LUFS, as levelled and played at full volume
    EXPECT_LT(toneAfter(VolumeType::Sfx, -10), -60) << "the effects are off";
    const double musicAtNine = toneAfter(VolumeType::Music, -1);
    EXPECT_NEAR(musicAtNine, tone + 20 * std::log10(0.9), 1) << "on the music's bus, with the effects off";
    EXPECT_NEAR(toneAfter(VolumeType::Music, -5) - musicAtNine, 20 * std::log10(0.4 / 0.9), 0.5);
    EXPECT_LT(toneAfter(VolumeType::Music, -4), -60) << "the music is off";
    EXPECT_NEAR(toneAfter(VolumeType::Sfx, 10), tone, 1) << "on the effects' bus, with the music off";
}

/// A trap that a tap works, with whoever holds it.
struct TapTrap {
    Ref<Trap> trap;
    Holder holder;
    std::string name;
};

/// The level's tap controls, each with every trap that it works: a level may work several doors with one control.
std::vector<std::vector<TapTrap>> TapControls(TestParty& party)
{
    std::vector<std::vector<TapTrap>> controls;
    std::map<std::string, int> names;
    for (const Ref<Trap>& trap : Scenes::FindAll<Trap>()) {
        const auto device = trap->holder();
        if (!device || trap->_controlType != WidgetType::Tap)
            continue;
        for (int phone = 0; phone < 2; ++phone) {
            if (party.phone(phone).uid() != device->uid)
                continue;
            const Holder holder{party.phone(phone), trap->controlIndex};
            auto control = std::ranges::find_if(controls, [&](const std::vector<TapTrap>& traps) {
                return &traps[0].holder.phone == &holder.phone && traps[0].holder.control == holder.control;
            });
            if (control == controls.end())
                control = controls.emplace(controls.end());
            const std::string& name = trap->object().name();
            const int seen = names[name]++;
            control->push_back({trap, holder, seen ? fmt::format("{} {}", name, seen + 1) : name});
        }
    }
    return controls;
}

/// The sounds that a trap's input plays.
std::vector<std::shared_ptr<AudioClip>> InputSounds(const Trap& trap)
{
    std::vector<std::shared_ptr<AudioClip>> sounds;
    for (const Trap::TrapInputFx& launcher : trap._inputFxLaunchers)
        if (launcher._sfx)
            sounds.push_back(launcher._sfx);
    return sounds;
}

struct Stretch {
    const char* level;
    std::vector<std::string> happenings;  // sounds that must come up on their own, beside every trap's answer
};

void PrintTo(const Stretch& stretch, std::ostream* out)
{
    *out << stretch.level;
}

/// A level played through the loopback device, with one trap of each control sounding. Everything repeats exactly
/// from one play to the next.
struct LevelPlay {
    std::vector<float> heard;
    struct Tap {
        std::string what;  // "tap on NAME", by the trap that sounds, "a silent control", or "resume"
        std::size_t at;
        std::vector<std::shared_ptr<AudioClip>> answers;  // what that trap may play; "resume" may play anything
        bool isAnswered = false;                          // by one of those, starting within a few frames
    };
    std::vector<Tap> taps;
    std::vector<std::vector<std::string>> controls;  // the traps of each control
    std::shared_ptr<AudioClip> song;
    std::size_t playedFor = 0;               // samples until the taps were over, or the level was
    std::map<std::string, bool> quietTraps;  // whether another trap of the control plays the same sounds
};

/// Without a soloist, only the music is heard. With one, every tap's answer, and in the first round every landing,
/// rescue and loss, is handed to it to be heard alone.
LevelPlay PlayLevel(const char* level, std::size_t round, Soloist* soloist)
{
    TestParty party(level, Players{2});
    Ears ears(party);
    if (!soloist)
        Ears::HearOnly(true);
    LevelPlay play;
    play.song = GameSession::instance->shownWorld()->worldSong;
    std::map<std::shared_ptr<AudioClip>, std::string> events;
    for (const char* event : {"sounds/fx/land", "sounds/fx/thud", "sounds/jingles/rescued", "sounds/jingles/lose"})
        events.emplace(Content::Load<AudioClip>(event), event);
    // A control keeps quiet a trap that would repeat the sounds of another of its traps, which answers for both.
    std::vector<std::vector<TapTrap>> controls;
    std::vector<std::vector<Ref<Trap>>> everyTrap;  // of each of those controls
    for (const auto& traps : TapControls(party)) {
        std::vector<TapTrap> audible;
        for (const TapTrap& tapped : traps)
            if (tapped.trap->_launchSfx)
                audible.push_back(tapped);
        for (const TapTrap& tapped : traps)
            if (!tapped.trap->_launchSfx)
                play.quietTraps[tapped.name] = std::ranges::any_of(audible, [&](const TapTrap& other) {
                    return InputSounds(*other.trap) == InputSounds(*tapped.trap);
                });
        if (audible.empty())
            continue;
        controls.push_back(std::move(audible));
        everyTrap.emplace_back();
        for (const TapTrap& tapped : traps)
            everyTrap.back().push_back(tapped.trap);
    }
    for (const auto& traps : controls) {
        play.controls.emplace_back();
        for (std::size_t i = 0; i < traps.size(); ++i) {
            play.controls.back().push_back(traps[i].name);
            // Only one trap of a control is heard at a time, so that a loud one cannot answer for a silent one.
            if (i != round)
                traps[i].trap->_launchSfx = false;
        }
    }
    Starts starts;
    ears.beforeMix = [&](std::size_t at) {
        if (soloist)
            soloist->Mixes(at);
        for (const Starts::Start& start : starts.Look(at)) {
            if (const auto event = events.find(start.sound); event != events.end()) {
                if (round == 0 && soloist)
                    soloist->Measure(event->second, start);
                continue;
            }
            if (play.taps.empty())
                continue;
            LevelPlay::Tap& tap = play.taps.back();
            const bool mayAnswer = tap.what == "resume" || std::ranges::count(tap.answers, start.sound);
            if (tap.isAnswered || !mayAnswer || start.at >= tap.at + kRate / 5)
                continue;
            tap.isAnswered = true;
            if (soloist)
                soloist->Measure(tap.what, start);
        }
    };
    const auto listen = [&](Duration duration) {
        for (int frame = 0; frame < std::lround(duration.count() / TestWorld::kFrame); ++frame) {
            ears.Listen(1);
            if (!play.playedFor && party.phone(0).screen() != msg::kControls)
                play.playedFor = ears.heard.size() / 2;
        }
    };
    listen(1s);
    // Each control in turn, far enough apart that every tap finds its trap at rest, for long enough that the song
    // comes round to its loudest bars. A level without a tap control is only listened to.
    const Duration turn = 2.5s;
    const int turns = std::max<int>(28, 3 * static_cast<int>(controls.size()));
    for (int i = 0; i < turns && party.phone(0).screen() == msg::kControls; ++i) {
        if (controls.empty()) {
            listen(turn);
            continue;
        }
        const std::size_t control = static_cast<std::size_t>(i) % controls.size();
        const auto& traps = controls[control];
        // A control refuses a tap while one of its traps cannot move, or once play is over, and that is not an
        // answer to be heard.
        const bool refuses =
            !party.playing().isActiveAndEnabled() || std::ranges::any_of(everyTrap[control], [](const Ref<Trap>& trap) {
                return !trap->IsTrapEnabled() || !trap->canChangeState();
            });
        if (round < traps.size() && !refuses)
            play.taps.push_back(
                {"tap on " + traps[round].name, ears.heard.size() / 2, InputSounds(*traps[round].trap)});
        else
            play.taps.push_back({"a silent control", ears.heard.size() / 2, {}});
        traps[0].holder.Tap();
        listen(turn);
    }
    if (!play.playedFor)
        play.playedFor = ears.heard.size() / 2;
    if (party.phone(0).screen() == msg::kControls) {
        party.phone(0).Send(msg::kPause);
        listen(1s);
        play.taps.push_back({"resume", ears.heard.size() / 2, {}});
        party.phone(0).Send(msg::kPause);
        listen(1s);
    }
    play.heard = std::move(ears.heard);
    return play;
}

/// Seconds from a level's start to its own song, over the camera's flight and the song that goes with it.
constexpr double kLongestIntro = 15;

/// The loudest 400 ms of the music in the stream's first `samples`.
double LoudestMusic(const std::vector<float>& music, std::size_t samples)
{
    double loudest = Loudness::kSilence;
    for (std::size_t at = 0; at + kRate * Loudness::kWindow <= samples; at += kRate / 10)
        loudest = std::max(loudest, LoudnessAt(music, at));
    return loudest;
}

/// A song's loudest 400 ms, as its file has them.
double LoudestOfSong(const AudioClip& clip)
{
    const SoundSamples song = clip.Decode();
    std::vector<std::vector<float>> channels(static_cast<std::size_t>(song.channels));
    for (std::size_t i = 0; i < song.values.size(); ++i)
        channels[i % channels.size()].push_back(static_cast<float>(song.values[i]) / 32768.0f);
    return Loudness(channels, song.rate, true).loudest();
}

// A spring's pull and its launch, which no tap works, are each heard alone over the song at its loudest.
TEST(Mix, ASpringsPullAndItsLaunchStandOverTheSongAtItsLoudest)
{
    const std::vector<std::string> sounds{"sounds/fx/stretch", "sounds/fx/spring"};
    double song = 0;
    const auto play = [&](Soloist& soloist) {
        TestParty party("move_3", Players{2});
        Ears ears(party);
        song = LoudestOfSong(*GameSession::instance->shownWorld()->worldSong);
        Starts starts;
        std::set<std::string> heard;
        ears.beforeMix = [&](std::size_t at) {
            soloist.Mixes(at);
            for (const Starts::Start& start : starts.Look(at))
                if (std::ranges::count(sounds, start.sound->path) && heard.insert(start.sound->path).second)
                    soloist.Measure(start.sound->path, start);
        };
        const Holder spring = party.HolderOf("LowSpring");
        const auto slide = [&](float compression, bool isFirst, bool isLast) {
            spring.Send(54, {{"pressing", !isLast},
                             {"justPressed", isFirst},
                             {"justReleased", isLast},
                             {"compression", compression}});
            ears.Listen(2);
        };
        ears.Listen(360);
        for (int pull = 0; pull < 4; ++pull) {
            for (int report = 0; report <= 10; ++report)
                slide(static_cast<float>(report) / 10, report == 0, false);
            // Held long enough that the launch comes after the time in which the pull is heard.
            ears.Listen(60);
            slide(0, false, true);
            ears.Listen(240);
        }
        return std::move(ears.heard);
    };
    const std::vector<Heard> heard = HearEachAlone(play, 0);
    std::vector<std::string> played;
    for (Heard each : heard) {
        played.push_back(each.what);
        each.music = song;
        EXPECT_THAT(each, StandsOut());
    }
    EXPECT_THAT(played, testing::UnorderedElementsAreArray(sounds)) << "each plays";
}

class MixInLevel : public testing::TestWithParam<Stretch> {};

TEST_P(MixInLevel, EveryTrapsTapEveryLandingRescueAndLossStandsAloneOverTheMusicAtItsLoudest)
{
    const LevelPlay music = PlayLevel(GetParam().level, 0, nullptr);
    EXPECT_GT(LoudnessAt(music.heard, music.heard.size() / 4), -40) << "the music plays";
    // The song's loudest 400 ms, as the file has them.
    const double songLoudest = LoudestOfSong(*music.song);
    const double heardLoudest = LoudestMusic(music.heard, music.playedFor);
    EXPECT_LE(heardLoudest, songLoudest + 0.5) << "nothing in the level is louder than its song";
    // A level that lasts comes round to them; one that is lost sooner is held to them all the same.
    const double songLength = music.song->length();
    if (static_cast<double>(music.playedFor) / kRate > songLength + kLongestIntro)
        EXPECT_NEAR(heardLoudest, songLoudest, 0.5) << "the stretch takes in the song's loudest bars";
    const double loudestMusic = std::max(heardLoudest, songLoudest);

    std::size_t rounds = 1;
    for (const auto& traps : music.controls)
        rounds = std::max(rounds, traps.size());
    std::vector<Heard> heard;
    std::set<std::string> trapsHeard, trapsTapped;
    for (std::size_t round = 0; round < rounds; ++round) {
        std::optional<LevelPlay> first;
        const auto play = [&](Soloist& soloist) {
            LevelPlay effects = PlayLevel(GetParam().level, round, &soloist);
            std::vector<float> stream = std::move(effects.heard);
            if (!first)
                first = std::move(effects);
            return stream;
        };
        std::ranges::move(HearEachAlone(play, loudestMusic), std::back_inserter(heard));
        ASSERT_EQ(first->taps.size(), music.taps.size()) << "the game repeats";
        for (std::size_t i = 0; i < first->taps.size(); ++i) {
            const LevelPlay::Tap& tap = first->taps[i];
            EXPECT_EQ(tap.at, music.taps[i].at) << "the game repeats";
            if (tap.what == "a silent control")
                continue;
            if (tap.what != "resume")
                trapsTapped.insert(tap.what);
            if (!tap.isAnswered)
                ADD_FAILURE() << tap.what << " at " << static_cast<double>(tap.at) / kRate << " s plays nothing";
            else if (tap.what != "resume")
                trapsHeard.insert(tap.what);
        }
    }
    EXPECT_THAT(heard, testing::Each(StandsOut()));
    EXPECT_EQ(trapsHeard, trapsTapped) << "every trap answers its tap";
    for (const auto& [trap, isAnswered] : music.quietTraps)
        EXPECT_TRUE(isAnswered) << trap << " is silent, and no other trap of its control plays what it would";
    for (const auto& traps : music.controls)
        for (const std::string& trap : traps)
            EXPECT_TRUE(trapsTapped.contains("tap on " + trap)) << trap << " was never tapped";
    for (const std::string& sound : GetParam().happenings)
        EXPECT_TRUE(std::ranges::any_of(heard, [&](const Heard& h) { return h.what == sound; })) << sound;
}

// Between them, every kind of trap that a tap works, a landing, a hard one (heat_1), a rescue and a loss: the
// Move levels the block, the bridge, the door, the arrow, the drawbridge and the ferry; heat_2 the belt; heat_3 the
// vertical block; cold_1 doors that share a control; cold_2 the lift; still_1 the cabin; still_2 the fan. The lane has
// no tap control at all.
INSTANTIATE_TEST_SUITE_P(Worlds, MixInLevel,
                         testing::Values(Stretch{"move_1", {"sounds/fx/land", "resume"}},
                                         Stretch{"move_2", {"sounds/jingles/rescued"}}, Stretch{"move_3", {}},
                                         Stretch{"heat_1", {"sounds/jingles/lose", "sounds/fx/thud"}},
                                         Stretch{"heat_2", {}}, Stretch{"heat_3", {}},
                                         Stretch{"cold_1", {"sounds/jingles/lose"}}, Stretch{"cold_2", {}},
                                         Stretch{"still_1", {"sounds/jingles/lose"}}, Stretch{"still_2", {}},
                                         Stretch{"fixtures/creature_lane", {"sounds/jingles/rescued"}}));

TEST(Mix, EveryMenuMoveStandsAloneOverTheMusic)
{
    // Whatever answers a move first, starting within half a second, is heard alone; with no soloist only the music.
    std::vector<std::string> answered;
    double song = 0;
    const auto play = [&](Soloist* soloist) {
        MenuParty party(Players{1});
        party.OpenMenu();
        Ears ears(party);
        song = LoudestOfSong(*Content::Load<AudioClip>("music/menu"));
        if (!soloist)
            Ears::HearOnly(true);
        Starts starts;
        std::size_t answers = 0;
        ears.beforeMix = [&](std::size_t at) {
            if (!soloist)
                return;
            soloist->Mixes(at);
            for (const Starts::Start& start : starts.Look(at)) {
                if (answers == ears.moments.size() || start.at >= ears.moments.back().at + kRate / 2)
                    continue;
                answers = ears.moments.size();
                answered.push_back(ears.moments.back().what);
                soloist->Measure(ears.moments.back().what, start);
            }
        };
        ears.Listen(2s);
        const auto choose = [&](std::string what, int option, bool clicked) {
            ears.Press(std::move(what), msg::kOption, {{"option", option}, {"clicked", clicked}});
        };
        choose("highlight the album", 1, false);
        choose("open the album", 1, true);
        choose("leave the album", 0, true);
        choose("highlight play", 0, false);
        choose("open the worlds", 0, true);
        choose("turn a page", 1, false);
        choose("find a world locked", 2, false);
        choose("back to the first world", 0, false);
        ears.Press("choose a level", msg::kLevel, {{"data", Json{{"level", 1}}.dump()}});
        ears.Press("back from the worlds", msg::kBack);
        ears.Press("open the settings", msg::kPause);
        ears.Type("mark the next entry on the host", KeyCode::DownArrow);
        ears.Press("open the volumes", msg::kSoundScreen);
        // A step of the effects' volume would let them into the music's hearing.
        if (soloist) {
            ears.Press("step the volume down", msg::kVolume, {{"type", 1}, {"value", -1}});
            ears.Press("step the volume up", msg::kVolume, {{"type", 1}, {"value", 1}});
        }
        ears.Press("back to the settings", msg::kBack);
        ears.Press("close the settings", msg::kPause);
        return ears;
    };
    const Ears music = play(nullptr);
    EXPECT_GT(LoudnessAt(music.heard, music.heard.size() / 4), -40) << "the music plays";
    const double loudestMusic = std::max(LoudestMusic(music.heard, music.heard.size() / 2), song);
    std::vector<std::string> moves;
    const std::vector<Heard> heard = HearEachAlone(
        [&](Soloist& soloist) {
            answered.clear();
            Ears effects = play(&soloist);
            moves.clear();
            for (const Ears::Moment& moment : effects.moments)
                moves.push_back(moment.what);
            return std::move(effects.heard);
        },
        loudestMusic);
    EXPECT_EQ(answered, moves) << "every move is answered";
    EXPECT_THAT(heard, testing::Each(StandsOut()));
}

}  // namespace
