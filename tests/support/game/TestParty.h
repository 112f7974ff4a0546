#pragma once

#include "support/TestPhone.h"
#include "support/TestWorld.h"

#include <deque>

class PlayingSubstate;
class Trap;
class WorldServer;
class ZupletPS4;

struct Players {
    int count = 2;
};

/// A phone together with one of the controls that it holds.
struct Holder {
    /// Presses a tap widget and lets go.
    void Tap() const { phone.Tap(control); }
    void Press(bool isDown = true) const { Send(56, {{"status", isDown}, {"justPressed", isDown}}); }
    void Release() const { Press(false); }
    /// Any widget's message, without the control index and sequence number.
    void Send(int id, Json members) const { phone.SendInput(id, control, std::move(members)); }

    TestPhone& phone;
    int control;
};

/// The whole game with its services running and phones joined.
class TestParty : public TestWorld {
public:
    /// Starts the host and waits in an empty scene, where the menu would be.
    explicit TestParty(Players players, WorldOptions options = {});
    /// Goes on into that level, and runs until its play begins. A fixture level counts as a level of the first world.
    explicit TestParty(const std::string& level, Players players = {}, WorldOptions options = {});
    ~TestParty() override;

    TestPhone& Join(std::string name);
    TestPhone& phone(int index) { return phones.at(static_cast<std::size_t>(index)); }
    /// Sends the message from every phone that is connected.
    void SendFromAll(int id, const Json& members = Json::object());

    /// Starts a play-through as the menu would, and runs until the level's scene is up.
    void StartLevel(const std::string& level);
    /// The same with a world made of these levels.
    void StartLevels(std::vector<std::string> levels);
    /// Runs until the scene change that was asked for is over. Throws when none comes.
    void RunThroughSceneChange();
    void RunUntilPlaying();
    /// Until the phones have been told the result.
    [[nodiscard]] bool RunUntilResult(Duration limit = 200s);

    /// Whoever holds the trap on or below that object.
    Holder HolderOf(std::string_view trap);
    /// The same for a trap already found; the name is for the error.
    Holder HolderOf(const Trap& trap, std::string_view name);
    PlayingSubstate& playing() const;
    /// The Zuplets that are out and about, in order of appearance.
    std::vector<Ref<ZupletPS4>> Walkers() const;
    /// Runs until one is out, and gives the first.
    ZupletPS4& FirstWalker();
    int Rescued() const;
    int Dead() const;
    /// A condition: some walker is within `distance` of that object.
    std::function<bool()> ZupletNear(std::string_view object, float distance = 1.5f) const;

    std::deque<TestPhone> phones;

protected:
    struct FirstScene {
        std::string name;
    };

    /// Only loads it. `RunUntilStarted` goes on to where the public constructors let the phones join.
    explicit TestParty(FirstScene scene, WorldOptions options = {}) : TestWorld(scene.name, std::move(options)) {}
    void RunUntilStarted();

private:
    void Require(const std::function<bool()>& condition, std::string_view what, Duration limit = 30s);
    void Start(std::shared_ptr<WorldServer> world, int levelIdx);
};
