#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// A folder that is deleted with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return folder; }
    void Write(const std::string& file, std::string_view text) const;

private:
    std::filesystem::path folder;
};

struct WorldOptions {
    std::uint64_t seed = 1;
    int localHour = 12;
    /// Pass the same one to two worlds in a row to restart the host. By default each world has its own.
    std::filesystem::path dataFolder;
    /// Classes beyond those that the test program is linked with.
    std::function<void(Registry&)> registerClasses;
};

/// An engine with no window and no sound device, stepped as fast as it goes. Any error in the log fails the test
/// unless it was expected. Content paths reach content/, and tests/ too: "fixtures/door".
/// `ZUPLETS_TEST_LOG=1` prints the log.
class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// The frames that fill `duration`, the last of them perhaps in part.
    static int FramesIn(Duration duration);

    explicit TestWorld(WorldOptions options = {});
    explicit TestWorld(const std::string& scene, WorldOptions options = {});
    TestWorld(const TestWorld&) = delete;
    virtual ~TestWorld();

    void Load(const std::string& scene, LoadMode mode = LoadMode::Replace);
    /// Adds a scene written in the test itself, and gives its first object.
    Ref<SceneObject> Add(std::string_view yaml);
    /// Adds a file that only this world sees, ahead of the real content.
    void WriteContent(const std::string& file, std::string_view text);

    void RunFrame(double seconds = kFrame);
    void RunFrames(int count);
    /// Real time, as a player would count it.
    void RunFor(Duration duration);
    /// False when the limit comes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// The first object of that name ("Door/Leaf" goes on by children), active or not. Throws when there is none.
    SceneObject& Object(std::string_view path) const;
    /// The component on that object or below it.
    template <class T>
    T& Get(std::string_view path) const
    {
        return *Object(path).GetComponentInChildren<T>(Search::All);
    }
    /// The first in any scene.
    template <class T>
    T& Get() const
    {
        return *Scenes::Find<T>(Search::All);
    }

    /// Errors containing this text are fine from now on, and at least one must come before the world ends.
    void ExpectError(std::string text);
    /// Errors containing this text are fine from now on, whether one comes or not.
    void AllowError(std::string text);
    /// How many lines of any level have contained this text.
    int CountLogged(std::string_view text) const;
    const std::filesystem::path& dataFolder() const { return Engine::config().dataFolder; }

protected:
    /// Ends the engine ahead of a subclass's own members.
    void Quit() { engine.reset(); }

private:
    struct ExpectedError {
        std::string text;
        bool isRequired = true;
        bool wasSeen = false;
    };

    void OnLog(LogLevel level, std::string_view line);

    TempFolder scratch;
    std::vector<std::string> log;
    std::vector<ExpectedError> expectedErrors;
    int unexpectedErrors = 0;
    std::unique_ptr<Engine> engine;
};

/// Defined by each test program: the classes of the libraries that it is linked with.
void RegisterLinkedClasses(Registry& registry);

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
void PrintTo(Vec3 value, std::ostream* out);
