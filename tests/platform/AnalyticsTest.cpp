/*
 * Runs the analytics component of a test world against a local HTTP server and checks the posts it
 * makes. SetFields points the component at the server, InitAnalytics sends the opening hit, and
 * NextHit serves until a new post has come and takes it apart. Posts are read in order of arrival
 * through one counter, so a hit that should not have been sent turns up in place of the next
 * expected one.
 */
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "platform/analytics/ServerGoogleAnalytics.h"
#include "support/TestHttpServer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using testing::IsSupersetOf;

/// The fields of a post, still escaped.
using Hit = std::map<std::string, std::string>;

class Analytics : public testing::Test {
protected:
    Analytics()
    {
        analytics.object().MakePersistent();
        analytics.SetFields(fmt::format("{{baseAddress: '{}'}}", server.address()));
    }

    // The wait ends once the server holds a request that no earlier call has read. For v=1&cd=Menu
    // the loop stores v as 1 and cd as Menu; values stay escaped.
    Hit NextHit(std::string_view path = "/collect")
    {
        EXPECT_TRUE(TestHttpServer::ServeUntil(world, [&] { return server.requests.size() > seen; }));
        const TestHttpServer::Request& request = server.requests.at(seen++);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, path);
        Hit hit;
        std::istringstream body(request.body);
        for (std::string key; std::getline(body, key, '=');)
            std::getline(body, hit[key], '&');
        return hit;
    }

    // Reads away the opening hit, so that the next NextHit sees what the test itself caused.
    void Start()
    {
        analytics.InitAnalytics();
        NextHit();
    }

    // Stays ahead of analytics, whose initializer calls world.Add.
    TestWorld world;
    TestHttpServer& server = Engine::Get<TestHttpServer>();
    SimpleGoogleAnalytics& analytics = *world.Add("- ServerGoogleAnalytics: {}")->GetComponent<SimpleGoogleAnalytics>();
    std::size_t seen = 0;
};

TEST_F(Analytics, TheFirstHitStartsTheSessionAndDescribesTheDevice)
{
    // Nothing may go out before InitAnalytics: a hit from either call would be read first and fail
    // the sc check below.
    analytics.TrackScreen("too early");
    analytics.TrackEventType(AnalyticsEventType::NewGame);
    DeviceInfo::graphics().name = "Fast Card 2";
    analytics.InitAnalytics();

    const std::string id = DeviceInfo::uniqueId();
    const Hit hit = NextHit();
    EXPECT_THAT(hit, IsSupersetOf(Hit{{"v", "1"},
                                      {"tid", "UA-628307954-37"},
                                      {"cid", id},
                                      {"an", "ROZERIV_AZAVE_VEZADIZ_ODOZEZOZAZ"},
                                      {"sr", "1280x720"},
                                      {"cd1", id},
                                      {"cd3", "Fast_Card_2"},
                                      {"cd7", "False"},
                                      {"sc", "start"},
                                      {"dp", "start"}}));
    // The matcher above ignores extra fields; this list pins the exact set. A std::map iterates in
    // sorted order, so the order of sending plays no part.
    std::string keys;
    for (const auto& [key, value] : hit)
        keys += key + " ";
    EXPECT_EQ(keys, "aid an av cd1 cd2 cd3 cd4 cd5 cd6 cd7 cd8 cd9 cid dp ds hn sc sr tid ul v ");
    EXPECT_EQ(Preferences::GetString("_simplGA_anonID"), id);
}

TEST_F(Analytics, EverySceneLoadIsAScreenViewUnderTheStoredClientId)
{
    Preferences::SetString("_simplGA_anonID", "known");
    analytics.SetFields("{AnonymizeIP: true}");
    Start();
    world.WriteContent("scenes/Somewhere.yaml", "- name: Thing");
    for (const LoadMode mode : {LoadMode::Replace, LoadMode::Additive}) {
        world.Load("Somewhere", mode);
        EXPECT_THAT(NextHit(),
                    IsSupersetOf(Hit{{"t", "screenview"}, {"cd", "Somewhere"}, {"cid", "known"}, {"aip", "1"}}));
    }
}

TEST_F(Analytics, EventsCarryTheirCategoryActionAndLabelEscapedTwice)
{
    using enum AnalyticsEventType;
    // NextHit does not unescape, so the label a&b shows both passes: first a%26b, then, with the
    // percent sign itself escaped, a%2526b.
    const std::pair<AnalyticsEventType, Hit> cases[] = {
        {FinishLevelTime, {{"ec", "FinishLevel_Move1"}, {"ea", "TimeFinish"}, {"el", "a%2526b"}}},
        {FinishLevelLoseGeneric, {{"ec", "FinishLevel"}, {"ea", "Lose"}, {"el", "a%2526b"}}},
        {UnlockTrophy, {{"ec", "NewUnlock"}, {"ea", "Trophy"}, {"el", "Trophy_a%2526b"}}},
        {StartHotspot, {{"t", "event"}, {"ec", "Hotspot"}, {"el", "True"}}},
        {VirusEventFail, {{"ec", "VirusEventPassed"}, {"ea", "a%2526b"}, {"el", "False"}}},
    };
    Start();
    // A hit from this call would be taken for the first case in the loop.
    analytics.TrackEventType(OpenFB, "has no hit");
    for (const auto& [type, expected] : cases) {
        analytics.TrackEventType(type, "a&b", "Move1");
        EXPECT_THAT(NextHit(), IsSupersetOf(expected));
    }

    analytics.TrackEvent("c", "a");
    const Hit bare = NextHit();
    EXPECT_FALSE(bare.contains("el") || bare.contains("ev"));
    EXPECT_EQ(server.requests.size(), seen);
}

TEST_F(Analytics, SwitchedOffOrWithoutAnAddressItSendsNothing)
{
    analytics.DisableAnalytics();
    analytics.InitAnalytics();
    EXPECT_FALSE(Preferences::Has("_simplGA_anonID"));

    analytics.SetFields("{EnableGoogleAnalytics: true, baseAddress: '', OnlyValidate: true}");
    analytics.InitAnalytics();
    world.RunFrames(5);
    EXPECT_EQ(world.CountLogged("Initializing Analytics"), 1);

    analytics.SetFields(fmt::format("{{baseAddress: '{}', OnlyValidate: false}}", server.address()));
    analytics.TrackScreen("first");
    // This is the first request read, so it also shows that nothing was posted earlier in the
    // test.
    EXPECT_EQ(NextHit()["cd"], "first");
}

TEST_F(Analytics, ValidationLogsTheVerdict)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, R"({"hitParsingResult":[{"valid":true}]})", "SimpleGoogleAnalytics hit ok"},
        {200, R"({"hitParsingResult":[{"valid":false}]})", "SimpleGoogleAnalytics, hit failed"},
        {200, R"({"hitParsingResult":[]})", R"({"hitParsingResult":[]})"},
        {200, "<html>", "<html>"},
        {503, "", "503"},
    };
    // Comes before OnlyValidate is set, because Start expects the opening hit at /collect and not
    // at /debug/collect.
    Start();
    analytics.SetFields("{OnlyValidate: true}");
    for (const auto& [status, answer, line] : cases) {
        server.answers["/debug/collect"].status = status;
        server.answers["/debug/collect"].body = answer;
        analytics.TrackScreen("Menu");
        NextHit("/debug/collect");
        const std::string expected = line;
        // The request has arrived by now, but its answer must still travel back before the line
        // can be logged.
        EXPECT_TRUE(TestHttpServer::ServeUntil(world, [&] { return world.CountLogged(expected) > 0; })) << line;
    }
}

}  // namespace
