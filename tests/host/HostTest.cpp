/*
 * Runs the host program as a child process for each case and judges it by its output, its log, its
 * exit status and the files it leaves. Settings supplies a base environment, and a test changes
 * single variables on top of it. The child runs on its own clock, so a test waits for a known text
 * before it sends a signal or looks for a file.
 */
#include "host/HostProcess.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Environment = HostProcess::Environment;

/// The intro logs this in the frame in which it starts the game on the stored save.
constexpr const char* kStarted = "Initializing Analytics";
constexpr const char* kFirstRun = "nothing has been stored yet";

class Host : public testing::Test {
protected:
    /// A headless host on a free loopback port, but for the changes.
    Environment Settings(Environment changes = {}) const
    {
        // insert leaves a key that is already there alone, so a value in changes wins over the
        // default here.
        changes.insert({{"ZUPLETS_HEADLESS", "1"},
                        {"ZUPLETS_ADDRESS", "127.0.0.1"},
                        {"ZUPLETS_PORT", "0"},
                        {"ZUPLETS_DATA_DIR", folder.path()}});
        return changes;
    }

    void ExpectRefusal(const Environment& changes, const char* advice) const
    {
        SCOPED_TRACE(testing::PrintToString(changes));
        HostProcess host(Settings(changes));
        ASSERT_FALSE(host.Await("Join at"));
        EXPECT_EQ(host.ExitStatus(), 1);
        EXPECT_THAT(host.log(), AllOf(StartsWith("zuplets: "), HasSubstr(advice)));
        EXPECT_EQ(std::ranges::count(host.log(), '\n'), 1) << host.log();
    }

    TempFolder folder;
};

TEST_F(Host, AsksForHelpItPrintsTheSettingsAndAnyOtherArgumentIsAnError)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    // In the last case a valid option comes first and the bad one second. The message has to name
    // the bad one, which is the last argument in both failing cases.
    const Case cases[] = {{{"--help"}, 0}, {{"-h"}, 0}, {{"--hlep"}, 2}, {{"--help", "windowed"}, 2}};
    for (const auto& [arguments, status] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        HostProcess host(Settings(), arguments);
        EXPECT_EQ(host.ExitStatus(), status);
        // The help goes where it was asked for; the list that comes with an error goes with the error.
        const std::string& help = status == 0 ? host.output() : host.log();
        for (const char* name : {"DATA_DIR", "WINDOWED", "HEADLESS", "PORT", "ADDRESS", "TLS_CERT", "TLS_KEY"})
            EXPECT_THAT(help, HasSubstr(std::string("ZUPLETS_") + name));
        if (status != 0) {
            EXPECT_THAT(host.log(), StartsWith("zuplets: unknown argument \"" + arguments.back() + "\""));
            EXPECT_EQ(host.output(), "");
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

TEST_F(Host, EitherSignalEndsItCleanlyWithThePendingSaveStored)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder data;
        // Both runs share one data folder. The first finds it empty and says so; the second must
        // not, which proves that the save was stored when the signal ended the first.
        for (const bool isFirstRun : {true, false}) {
            HostProcess host(Settings({{"ZUPLETS_DATA_DIR", data.path()}}));
            ASSERT_TRUE(host.Await(kStarted)) << host.log();
            host.Signal(signal);
            EXPECT_EQ(host.ExitStatus(), 0) << host.log();
            // The whole output has to match, so nothing else may be printed. The dot before "code"
            // stands for a question mark, which a regex would read as a quantifier.
            EXPECT_THAT(host.output(), testing::MatchesRegex("Join at http://127.0.0.1:[0-9]+/.code=[0-9]+\n"));
            EXPECT_THAT(host.log(), Not(ContainsRegex("error: |warning: ")));
            EXPECT_EQ(host.log().find(kFirstRun) != std::string::npos, isFirstRun) << host.log();
        }
    }
}

TEST_F(Host, OutlivesWhoeverReadsItsOutput)
{
    HostProcess host(Settings());
    ASSERT_TRUE(host.Await(kStarted));
    // With the reading ends closed, a write by the child raises SIGPIPE, which kills a process
    // that does not handle it. The exit status of 0 below rules that out.
    host.StopListening();
    // Storing the new game on the way out writes to the log.
    host.Signal(SIGTERM);
    EXPECT_EQ(host.ExitStatus(), 0);
}

TEST_F(Host, SavesUnderTheXdgFolderOrElseUnderTheHome)
{
    // The XDG rules ignore a relative path, so the second case falls back to the home folder.
    const std::pair<std::string, const char*> cases[] = {{folder.path() / "xdg", "xdg/zuplets"},
                                                         {"not/absolute", ".local/share/zuplets"}};
    for (const auto& [dataHome, expected] : cases) {
        HostProcess host(Settings({{"ZUPLETS_DATA_DIR", ""}, {"HOME", folder.path()}, {"XDG_DATA_HOME", dataHome}}));
        ASSERT_TRUE(host.Await(kStarted)) << host.log();
        EXPECT_TRUE(host.Await("DATA SAVED"));
        EXPECT_TRUE(std::filesystem::exists(folder.path() / expected / "platform.json")) << expected;
    }
}

TEST_F(Host, WhatStopsItFromStartingIsOneLineOfAdvice)
{
    folder.Write("file", "");
    const std::string file = folder.path() / "file";
    // The advice names what to change, which need not be what was set: a certificate without a key
    // asks for the key. 65536 is one above the highest port.
    const std::pair<Environment, const char*> cases[] = {
        {{{"ZUPLETS_HEADLESS", "yes"}}, "ZUPLETS_HEADLESS"},
        {{{"ZUPLETS_WINDOWED", "2"}}, "ZUPLETS_WINDOWED"},
        {{{"ZUPLETS_PORT", "65536"}}, "ZUPLETS_PORT"},
        {{{"ZUPLETS_ADDRESS", "nonsense"}}, "ZUPLETS_ADDRESS"},
        {{{"ZUPLETS_ADDRESS", "203.0.113.7"}}, "ZUPLETS_ADDRESS"},
        {{{"ZUPLETS_TLS_CERT", file}}, "ZUPLETS_TLS_KEY"},
        {{{"ZUPLETS_TLS_CERT", file}, {"ZUPLETS_TLS_KEY", file}}, "ZUPLETS_TLS_CERT"},
        {{{"ZUPLETS_DATA_DIR", file + "/below"}}, "Set ZUPLETS_DATA_DIR"},
        {{{"ZUPLETS_DATA_DIR", ""}}, "Set ZUPLETS_DATA_DIR"},
        {{{"ZUPLETS_HEADLESS", "0"}, {"SDL_VIDEODRIVER", "x11"}}, "no display"},
        {{{"ZUPLETS_HEADLESS", "0"}, {"SDL_VIDEODRIVER", "dummy"}}, "OpenGL 3.3"},
    };
    for (const auto& [changes, advice] : cases)
        ExpectRefusal(changes, advice);
}

TEST_F(Host, ASecondOneOnTheSamePortSaysSo)
{
    HostProcess first(Settings());
    // Port 0 lets the system choose, so the number is read from the output. Waiting for the text
    // behind it makes sure that all its digits have come.
    ASSERT_TRUE(first.Await("/?code="));
    const std::string port = std::to_string(std::stoi(first.output().substr(first.output().rfind(':') + 1)));
    ExpectRefusal({{"ZUPLETS_PORT", port}}, "ZUPLETS_PORT");
}

TEST_F(Host, DrawsAndGoesOnWithoutASoundDevice)
{
    HostProcess host(Settings({{"ZUPLETS_HEADLESS", "0"},
                               {"ZUPLETS_WINDOWED", "1"},
                               {"SDL_VIDEODRIVER", "offscreen"},
                               {"ALSOFT_DRIVERS", "none"}}));
    ASSERT_TRUE(host.Await("DATA SAVED")) << host.log();
    EXPECT_THAT(host.log(), AllOf(HasSubstr("warning: No sound device"), Not(HasSubstr("error: "))));
}

}  // namespace
