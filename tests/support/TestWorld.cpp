/*
 * Runs an engine over a temporary folder and turns unexpected errors in its log into test
 * failures. The constructor puts the settings together, starts the engine and points the log at
 * `OnLog`, which keeps each line and checks errors against `expectedErrors`. The methods that let
 * time pass all come down to `RunFrame`, so the world moves only when a test asks. Expectations
 * that were never met are reported when the world ends.
 */
#include "support/TestWorld.h"

#include "engine/data/ContentRoots.h"

#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // `mkdtemp` writes over the six X's in place, so the string must be writable, and afterwards
    // it holds the real name.
    std::string pattern = fs::temp_directory_path() / "zuplets-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    folder = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code `remove_all` reports a failure instead of throwing, and an exception that
    // left a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void TempFolder::Write(const std::string& file, std::string_view text) const
{
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << text;
}

TestWorld::TestWorld(WorldOptions options)
{
    EngineConfig config;
    config.contentRoots = DefaultContentRoots();
    // Order matters: the world's own folder goes in front, so that its files come before the real
    // content, and tests/ goes last.
    config.contentRoots.insert(config.contentRoots.begin(), scratch.path() / "content");
    config.contentRoots.push_back(SourceFolder() / "tests");
    config.dataFolder = options.dataFolder.empty() ? scratch.path() / "data" : options.dataFolder;
    config.seed = options.seed;
    config.localHour = [hour = options.localHour] { return hour; };
    config.registerClasses = [more = options.registerClasses](Registry& registry) {
        RegisterLinkedClasses(registry);
        if (more)
            more(registry);
    };
    fs::create_directories(config.dataFolder);
    engine = std::make_unique<Engine>(std::move(config));
    Log::SetSink([this](LogLevel level, std::string_view line) { OnLog(level, line); });
}

TestWorld::TestWorld(const std::string& scene, WorldOptions options) : TestWorld(std::move(options))
{
    // The other constructor has finished by now, so if this throws, the destructor still runs and
    // clears the log's sink.
    Load(scene);
}

TestWorld::~TestWorld()
{
    // The engine goes while the sink still listens, so errors during its shutdown count too. The
    // sink holds `this` and must be cleared before the world is gone.
    Quit();
    Log::SetSink({});
    for (const ExpectedError& error : expectedErrors)
        EXPECT_TRUE(error.wasSeen || !error.isRequired) << "No error contained: " << error.text;
}

void TestWorld::OnLog(LogLevel level, std::string_view line)
{
    static const bool isEchoed = std::getenv("ZUPLETS_TEST_LOG") != nullptr;
    if (isEchoed)
        fmt::print(stderr, "[{:8.3f}] {}\n", Time::unscaledNow(), line);
    log.emplace_back(line);
    if (level != LogLevel::Error)
        return;

    bool isExpected = false;
    // Goes on after a match, so that one line can fulfil several expectations.
    for (ExpectedError& error : expectedErrors)
        if (line.find(error.text) != line.npos)
            isExpected = error.wasSeen = true;
    // An error that repeats every frame would bury the first.
    constexpr int kMostReported = 5;
    // Only unexpected errors are counted: the first five fail the test with a message, and from
    // the sixth on they are just kept in `log`.
    if (!isExpected && ++unexpectedErrors <= kMostReported)
        ADD_FAILURE() << "Error in the log at " << Time::unscaledNow() << " s: " << line;
}

void TestWorld::Load(const std::string& scene, LoadMode mode)
{
    Scenes::LoadNow(scene, mode);
}

Ref<SceneObject> TestWorld::Add(std::string_view yaml)
{
    Scenes::LoadNow("inline", DataNode::Parse(yaml, "inline"), LoadMode::Additive);
    // Counts on the scene that was just added being the last in the list.
    const auto roots = Scenes::all().back()->roots();
    return roots.empty() ? nullptr : roots.front();
}

void TestWorld::WriteContent(const std::string& file, std::string_view text)
{
    scratch.Write("content/" + file, text);
}

void TestWorld::RunFrame(double seconds)
{
    engine->RunFrame(seconds);
}

void TestWorld::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

int TestWorld::FramesIn(Duration duration)
{
    // Half a second is 30 frames, and 0.51 s is 30.6, so 31. The small subtraction keeps a
    // rounding error, such as 30.0000000001, from adding a frame.
    return static_cast<int>(std::ceil(duration.count() / kFrame - 1e-6));
}

void TestWorld::RunFor(Duration duration)
{
    RunFrames(FramesIn(duration));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, Duration limit)
{
    // The condition is asked before the clock, so one that comes true exactly at the limit still
    // counts, and one that is true already runs no frame.
    for (const double end = Time::unscaledNow() + limit.count(); !condition(); RunFrame())
        if (Time::unscaledNow() >= end)
            return false;
    return true;
}

SceneObject& TestWorld::Object(std::string_view path) const
{
    const auto object = Scenes::FindObject(path, Search::All);
    if (!object)
        throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *object;
}

void TestWorld::ExpectError(std::string text)
{
    expectedErrors.push_back({std::move(text)});
}

void TestWorld::AllowError(std::string text)
{
    expectedErrors.push_back({std::move(text), /*isRequired=*/false});
}

int TestWorld::CountLogged(std::string_view text) const
{
    // A line counts once, however often it contains the text.
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToString(actual) << " is not within " << tolerance << " of "
                                       << ToString(expected);
}

// GoogleTest finds this by its name and argument type, and uses it to show a `Vec3` in failure
// messages.
void PrintTo(Vec3 value, std::ostream* out)
{
    *out << ToString(value);
}
