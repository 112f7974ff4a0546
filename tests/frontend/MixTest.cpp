#include "MenuParty.h"

#include "controllers/protocol/VolumeType.h"
#include "engine/audio/SoundSystem.h"
#include "engine/input/InputSystem.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "scores/Loudness.h"
#include "traps/Trap.h"

#include <gmock/gmock.h>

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

    /// Notes each start of these sounds, whatever started them.
    void Watch(const std::vector<std::string>& sounds)
    {
        for (const std::string& sound : sounds)
            watched.push_back({Content::Load<AudioClip>(sound), sound, false});
    }

    void Listen(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            party.RunFrame();
            for (Watched& sound : watched)
                if (!std::exchange(sound.wasPlaying, MainSystem::audioManager()->IsPlayingSfx(sound.clip)) &&
                    sound.wasPlaying)
                    Note(sound.name);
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
    struct Watched {
        std::shared_ptr<AudioClip> clip;
        std::string name;
        bool wasPlaying;
    };

    TestParty& party;
    std::vector<Watched> watched;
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
    double music;    // LUFS in the same 400 ms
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

/// The level's tap controls, each by one trap that it works, with whoever holds it.
std::vector<std::pair<std::string, Holder>> TapControls(TestParty& party)
{
    std::vector<std::pair<std::string, Holder>> controls;
    for (const Ref<Trap>& trap : Scenes::FindAll<Trap>()) {
        const auto device = trap->holder();
        if (!device || trap->_controlType != WidgetType::Tap)
            continue;
        for (int phone = 0; phone < 2; ++phone) {
            const Holder holder{party.phone(phone), trap->controlIndex};
            const bool isKnown = std::ranges::any_of(controls, [&](const auto& known) {
                return &known.second.phone == &holder.phone && known.second.control == holder.control;
            });
            if (party.phone(phone).uid() == device->uid && !isKnown)
                controls.emplace_back(trap->object().name(), holder);
        }
    }
    return controls;
}

struct Stretch {
    const char* level;
    std::vector<std::string> happenings;  // sounds that must come up on their own, and moves that must be made
};

void PrintTo(const Stretch& stretch, std::ostream* out)
{
    *out << stretch.level;
}

class MixInLevel : public testing::TestWithParam<Stretch> {};

TEST_P(MixInLevel, EveryTapLandingRescueAndLossStandsOverTheMusic)
{
    const auto play = [](bool music) {
        TestParty party(GetParam().level, Players{2});
        Ears ears(party);
        Ears::HearOnly(music);
        ears.Watch({"sounds/fx/land", "sounds/jingles/rescued", "sounds/jingles/lose"});
        ears.Listen(1s);
        const auto controls = TapControls(party);
        // Each control in turn, far enough apart that every tap finds its trap at rest.
        for (int turn = 0; turn < 16 && party.phone(0).screen() == msg::kControls; ++turn) {
            const auto& [trap, holder] = controls.at(turn % controls.size());
            ears.Note("tap on " + trap);
            holder.Tap();
            ears.Listen(2.5s);
        }
        if (party.phone(0).screen() == msg::kControls) {
            party.phone(0).Send(msg::kPause);
            ears.Listen(1s);
            ears.Press("resume", msg::kPause);
        }
        return ears;
    };
    const std::vector<Heard> rises = RisesOverMusic(play);
    EXPECT_THAT(rises, testing::Each(StandsOut()));
    for (const std::string& sound : GetParam().happenings)
        EXPECT_THAT(rises, testing::Contains(testing::Field(&Heard::what, sound)));
}

// Levels of each world, which between them have most kinds of trap that a tap works, a landing, a rescue and a loss.
INSTANTIATE_TEST_SUITE_P(Worlds, MixInLevel,
                         testing::Values(Stretch{"move_1", {"sounds/fx/land", "resume"}},
                                         Stretch{"move_2", {"sounds/jingles/rescued"}},
                                         Stretch{"heat_1", {"sounds/jingles/lose"}},
                                         Stretch{"cold_1", {"sounds/jingles/lose"}},
                                         Stretch{"still_1", {"sounds/jingles/lose"}}));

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
