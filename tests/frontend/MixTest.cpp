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

#include <map>
#include <set>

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
    double effects;  // LUFS at their loudest in the half second after the moment
    double music;    // LUFS in the same 400 ms, or at its loudest in the whole stretch
    double rise() const { return effects - music; }
};

void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << fmt::format("{} {:.1f} over {:.1f}", heard.what, heard.effects, heard.music);
}

Heard HeardAt(const std::string& what, const std::vector<float>& effects, const std::vector<float>& music,
              std::size_t at)
{
    constexpr std::size_t kStep = kRate / 100;
    Heard heard{what, -INFINITY, 0};
    for (std::size_t start = at; start < at + kRate / 2; start += kStep)
        if (const double loudness = LoudnessAt(effects, start); loudness > heard.effects)
            heard = {what, loudness, LoudnessAt(music, start)};
    return heard;
}

/// Plays the same stretch twice, hearing only the music and then only the effects, since the game repeats exactly.
template <typename Stretch>
std::vector<Heard> RisesOverMusic(Stretch play)
{
    const Ears music = play(true);
    const Ears effects = play(false);
    EXPECT_EQ(music.moments.size(), effects.moments.size());
    EXPECT_GT(LoudnessAt(music.heard, music.heard.size() / 4), -40) << "the music plays";
    std::vector<Heard> rises;
    for (const Ears::Moment& moment : effects.moments)
        rises.push_back(HeardAt(moment.what, effects.heard, music.heard, moment.at));
    return rises;
}

testing::Matcher<Heard> StandsOut()
{
    return testing::Property(&Heard::rise, testing::Ge(kLeastRise));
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

/// How many channels play each of these sounds, to see each start even of a sound that already plays.
class Starts {
public:
    struct Start {
        std::shared_ptr<AudioClip> sound;
        std::size_t at;  // in samples of one channel
    };

    void Watch(const std::shared_ptr<AudioClip>& sound) { playing.emplace(sound, 0); }

    void Look(std::size_t at)
    {
        const auto channels = Scenes::FindAll<SoundSource>(Search::All);
        for (auto& [sound, count] : playing) {
            const auto now = static_cast<int>(std::ranges::count_if(channels, [&](const Ref<SoundSource>& channel) {
                return channel->isPlaying() && channel->clip() == sound;
            }));
            for (int started = count; started < now; ++started)
                starts.push_back({sound, at});
            count = now;
        }
    }

    std::vector<Start> starts;

private:
    std::map<std::shared_ptr<AudioClip>, int> playing;
};

struct Stretch {
    const char* level;
    std::vector<std::string> happenings;  // sounds that must come up on their own, beside every trap's answer
};

void PrintTo(const Stretch& stretch, std::ostream* out)
{
    *out << stretch.level;
}

/// A level played through the loopback device: only its music, or only its effects with one trap of each control
/// sounding. Everything else repeats exactly from one play to the next.
struct LevelPlay {
    std::vector<float> heard;
    struct Tap {
        std::string what;  // "tap on NAME", by the trap that sounds
        std::size_t at;
        std::vector<std::shared_ptr<AudioClip>> answers;  // what that trap may play
    };
    std::vector<Tap> taps;
    std::vector<std::pair<std::string, std::size_t>> events;  // landings, rescues and losses, as they started
    std::vector<Starts::Start> trapSounds;
    std::vector<std::vector<std::string>> controls;  // the traps of each control
    std::shared_ptr<AudioClip> song;
    std::size_t playedFor = 0;               // samples until the taps were over, or the level was
    std::map<std::string, bool> quietTraps;  // whether another trap of the control plays the same sounds
};

LevelPlay PlayLevel(const char* level, bool music, std::size_t round)
{
    TestParty party(level, Players{2});
    Ears ears(party);
    Ears::HearOnly(music);
    LevelPlay play;
    play.song = GameSession::instance->shownWorld()->worldSong;
    Starts starts;
    std::map<std::shared_ptr<AudioClip>, std::string> events;
    for (const char* event : {"sounds/fx/land", "sounds/fx/thud", "sounds/jingles/rescued", "sounds/jingles/lose"})
        starts.Watch(events.emplace(Content::Load<AudioClip>(event), event).first->first);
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
            // Only one trap of a control is heard at a time, so that a loud one cannot hide a silent one.
            if (i != round)
                traps[i].trap->_launchSfx = false;
            for (const auto& sound : InputSounds(*traps[i].trap))
                starts.Watch(sound);
        }
    }
    const auto listen = [&](Duration duration) {
        for (int frame = 0; frame < std::lround(duration.count() / TestWorld::kFrame); ++frame) {
            ears.Listen(1);
            starts.Look(ears.heard.size() / 2);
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
    for (const Starts::Start& start : starts.starts)
        if (const auto event = events.find(start.sound); event != events.end())
            play.events.emplace_back(event->second, start.at);
        else
            play.trapSounds.push_back(start);
    play.heard = std::move(ears.heard);
    return play;
}

/// Seconds from a level's start to its own song, over the camera's flight and the song that goes with it.
constexpr double kLongestIntro = 15;

/// The loudest 400 ms of the music while the level was played.
double LoudestMusic(const LevelPlay& music)
{
    double loudest = Loudness::kSilence;
    for (std::size_t at = 0; at + kRate * Loudness::kWindow <= music.playedFor; at += kRate / 10)
        loudest = std::max(loudest, LoudnessAt(music.heard, at));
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

// A spring's pull and its launch, which no tap works, are each heard over the song at its loudest.
TEST(Mix, ASpringsPullAndItsLaunchStandOverTheSongAtItsLoudest)
{
    TestParty party("move_3", Players{2});
    Ears ears(party);
    Ears::HearOnly(false);
    const double song = LoudestOfSong(*GameSession::instance->shownWorld()->worldSong);
    Starts starts;
    const std::vector<std::string> sounds{"sounds/fx/stretch", "sounds/fx/spring"};
    for (const std::string& sound : sounds)
        starts.Watch(Content::Load<AudioClip>(sound));
    const auto listen = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ears.Listen(1);
            starts.Look(ears.heard.size() / 2);
        }
    };
    const Holder spring = party.HolderOf("LowSpring");
    const auto slide = [&](float compression, bool isFirst, bool isLast) {
        spring.Send(
            54,
            {{"pressing", !isLast}, {"justPressed", isFirst}, {"justReleased", isLast}, {"compression", compression}});
        listen(2);
    };
    listen(360);
    for (int pull = 0; pull < 4; ++pull) {
        for (int report = 0; report <= 10; ++report)
            slide(static_cast<float>(report) / 10, report == 0, false);
        // Held long enough that the launch falls outside the time in which the pull is heard.
        listen(60);
        slide(0, false, true);
        listen(240);
    }
    for (const std::string& sound : sounds) {
        const auto clip = Content::Load<AudioClip>(sound);
        const auto start =
            std::ranges::find_if(starts.starts, [&](const Starts::Start& each) { return each.sound == clip; });
        if (start == starts.starts.end()) {
            ADD_FAILURE() << sound << " never played";
            continue;
        }
        Heard heard = HeardAt(sound, ears.heard, ears.heard, start->at);
        heard.music = song;
        EXPECT_THAT(heard, StandsOut());
    }
}

class MixInLevel : public testing::TestWithParam<Stretch> {};

TEST_P(MixInLevel, EveryTrapsTapEveryLandingRescueAndLossStandsOverTheMusicAtItsLoudest)
{
    const LevelPlay music = PlayLevel(GetParam().level, true, 0);
    EXPECT_GT(LoudnessAt(music.heard, music.heard.size() / 4), -40) << "the music plays";
    // The song's loudest 400 ms, as the file has them.
    const double songLoudest = LoudestOfSong(*music.song);
    const double heardLoudest = LoudestMusic(music);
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
    std::set<std::string> events;
    const auto hear = [&](const std::string& what, const std::vector<float>& effects, std::size_t at) {
        Heard loudest = HeardAt(what, effects, music.heard, at);
        loudest.music = loudestMusic;
        heard.push_back(loudest);
    };
    for (std::size_t round = 0; round < rounds; ++round) {
        const LevelPlay effects = PlayLevel(GetParam().level, false, round);
        ASSERT_EQ(effects.taps.size(), music.taps.size()) << "the game repeats";
        for (std::size_t i = 0; i < effects.taps.size(); ++i) {
            const LevelPlay::Tap& tap = effects.taps[i];
            EXPECT_EQ(tap.at, music.taps[i].at) << "the game repeats";
            if (tap.what == "resume") {
                hear(tap.what, effects.heard, tap.at);
                continue;
            }
            if (tap.what == "a silent control")
                continue;
            trapsTapped.insert(tap.what);
            // One of its own sounds, as it starts within a few frames of the tap.
            const auto answer = std::ranges::find_if(effects.trapSounds, [&](const Starts::Start& start) {
                return start.at >= tap.at && start.at < tap.at + kRate / 5 &&
                       std::ranges::count(tap.answers, start.sound);
            });
            if (answer == effects.trapSounds.end()) {
                ADD_FAILURE() << tap.what << " at " << static_cast<double>(tap.at) / kRate << " s plays nothing";
                continue;
            }
            trapsHeard.insert(tap.what);
            hear(tap.what, effects.heard, answer->at);
        }
        if (round == 0)
            for (const auto& [event, at] : effects.events) {
                events.insert(event);
                hear(event, effects.heard, at);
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
        EXPECT_TRUE(events.contains(sound) ||
                    std::ranges::any_of(heard, [&](const Heard& h) { return h.what == sound; }))
            << sound;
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

TEST(Mix, EveryMenuMoveStandsOverTheMusic)
{
    const auto play = [](bool music) {
        MenuParty party(Players{1});
        party.OpenMenu();
        Ears ears(party);
        Ears::HearOnly(music);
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
        if (!music) {
            ears.Press("step the volume down", msg::kVolume, {{"type", 1}, {"value", -1}});
            ears.Press("step the volume up", msg::kVolume, {{"type", 1}, {"value", 1}});
        } else {
            ears.Note("step the volume down");
            ears.Listen(1s);
            ears.Note("step the volume up");
            ears.Listen(1s);
        }
        ears.Press("back to the settings", msg::kBack);
        ears.Press("close the settings", msg::kPause);
        return ears;
    };
    const std::vector<Heard> rises = RisesOverMusic(play);
    EXPECT_THAT(rises, testing::Each(StandsOut()));
}

}  // namespace
