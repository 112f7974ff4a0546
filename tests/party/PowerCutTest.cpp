// The real host, killed around its saves and short of disk. What changes from one save to the next is the music's
// volume, which a phone can set and read back within a second.
#include "engine/core/Random.h"
#include "engine/device/DataFolder.h"
#include "frontend/MenuParty.h"
#include "party/HostProcess.h"
#include "party/Setting.h"

#include "progression/GameProgression.h"
#include "progression/WorldServer.h"
#include "support/SocketPhone.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr int kFullVolume = 10;
constexpr const char* kSaved = "DATA SAVED";

/// A data folder with a game in progress.
class StoredGame {
public:
    StoredGame()
    {
        TestParty party(Players{0}, {.dataFolder = path()});
        MenuParty::save().userStats.firstTimePlaying = false;
        GameProgression::instance->UpdateLevelStatus(*GameProgression::instance->_allWorlds[0]->worldBase, 0, 1234, 4,
                                                     3);
        party.RunFor(1s);
        original = MenuParty::save();
    }

    const fs::path& path() const { return folder.path(); }

    /// Loads a copy, so that the next host finds whatever the last one left.
    void ExpectProgressIntact() const
    {
        const TempFolder copy;
        fs::copy(path(), copy.path());
        const TestParty party(Players{0}, {.dataFolder = copy.path()});
        EXPECT_TRUE(MenuParty::save().zuplets == original.zuplets);
        EXPECT_TRUE(MenuParty::save().levelStatus == original.levelStatus);
    }

private:
    TempFolder folder;
    SaveData original;
};

/// The master's phone, at the host's sound settings.
class VolumeKnob {
public:
    explicit VolumeKnob(HostProcess& host) : host(host), phone(host.joinUrl())
    {
        phone.Hello(1);
        EXPECT_EQ(Await(msg::kMenu)["bFirstZupletsIntro"], false) << "a new game";
        // The host stores the save once as it starts, which must not be taken for a later one.
        WaitFor(kSaved, 1);
    }

    /// Opens the settings.
    int Read()
    {
        Send({{"id", msg::kPause}});
        Send({{"id", msg::kSoundScreen}});
        Json state;
        while (state["sound"].is_null())
            state = Json::parse(Await(msg::kPaused)["state"].get<std::string>());
        return volume = state["sound"]["music"];
    }

    /// Goes to another volume and closes the settings, shortly after which the host saves.
    int Turn()
    {
        const int next = (volume + 1) % (kFullVolume + 1);
        Send({{"id", msg::kVolume}, {"type", 0}, {"value", next - volume}});
        Send({{"id", msg::kPause}});
        Await(msg::kMenu);
        return next;
    }

    void WaitFor(std::string_view line, int count)
    {
        for (int waited = 0; host.CountPrinted(line) < count; ++waited) {
            if (waited == 3000)
                throw std::runtime_error(fmt::format("The host never printed \"{}\":\n{}", line, host.ReadOutput()));
            phone.Pump();
            std::this_thread::sleep_for(10ms);
        }
    }

private:
    void Send(const Json& message) { phone.SendFrame(message.dump()); }

    Json Await(int id)
    {
        for (Json message; !(message = phone.Await()).is_null();)
            if (message["id"] == id)
                return message;
        throw std::runtime_error(fmt::format("The host never sent message {}:\n{}", id, host.ReadOutput()));
    }

    HostProcess& host;
    SocketPhone phone;
    int volume = 0;
};

/// Returns as soon as a file in the folder is created or opened for writing anew, or after a second.
void AwaitWrite(const fs::path& folder)
{
    static const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (char events[4096]; read(watcher, events, sizeof events) > 0;) {
    }
    inotify_add_watch(watcher, folder.c_str(), IN_CREATE | IN_MODIFY);
    pollfd waiting{watcher, POLLIN};
    poll(&waiting, 1, 1000);
}

/// A save is soon over, so most kills are aimed at one.
void KillAroundSave(HostProcess& host, const fs::path& folder, RandomStream& random)
{
    if (random.Range(0, 4) == 0) {
        std::this_thread::sleep_for(random.Range(0, 600) * 1ms);
    } else {
        AwaitWrite(folder);
        // From a microsecond to 65 ms, since disks differ that much.
        std::this_thread::sleep_for((1 << random.Range(0, 17)) * 1us);
    }
    EXPECT_TRUE(host.Kill()) << "It had ended by itself:\n" << host.ReadOutput();
}

TEST(PowerCut, TheNextStartHasTheLastSaveOrTheOneBefore)
{
    const StoredGame game;
    const int kills = Setting("ZUPLETS_KILLS", 4);
    RandomStream random(1);
    int before = kFullVolume, last = kFullVolume, cutShort = 0;
    for (int killed = 0; killed <= kills && !HasFailure(); ++killed) {
        SCOPED_TRACE(fmt::format("after {} kills", killed));
        HostProcess host(game.path());
        const bool isKilledAtStart = killed % 4 == 1 && killed < kills;
        if (isKilledAtStart) {
            KillAroundSave(host, game.path(), random);
        } else {
            VolumeKnob knob(host);
            const int found = knob.Read();
            EXPECT_THAT(found, AnyOf(last, before));
            cutShort += found != last;
            if (killed == kills)
                break;
            last = knob.Turn();
            KillAroundSave(host, game.path(), random);
            // What the host has called saved, it may not lose.
            before = host.CountPrinted(kSaved) > 1 ? last : found;
        }
        game.ExpectProgressIntact();
    }
    const auto drafts = std::ranges::count_if(fs::directory_iterator(game.path()), [](const auto& file) {
        return file.path().filename().string().starts_with("platform.json.");
    });
    fmt::print("{} kills: {} came before the new save was in place, {} in the middle of a write\n", kills, cutShort,
               drafts);
}

TEST(PowerCut, AFullDiskIsLoggedAndLosesNothingThatWasStored)
{
    const StoredGame game;
    const auto readFile = [&] { return ReadWholeFile(game.path() / "platform.json"); };
    HostProcess host(game.path());
    VolumeKnob knob(host);
    const auto stored = readFile();

    host.LimitFileSize(stored.value().size() / 2);
    knob.Read();
    const int wanted = knob.Turn();
    knob.WaitFor("Could not write", 1);
    EXPECT_EQ(readFile(), stored);
    EXPECT_EQ(host.CountPrinted(kSaved), 1);
    EXPECT_EQ(knob.Read(), wanted) << "the party goes on";

    host.LimitFileSize(RLIM_INFINITY);
    const int afterwards = knob.Turn();
    knob.WaitFor(kSaved, 2);
    host.Kill();
    game.ExpectProgressIntact();
    HostProcess nextDay(game.path());
    EXPECT_EQ(VolumeKnob(nextDay).Read(), afterwards);
}

}  // namespace
