#include "engine/core/Time.h"
#include "engine/data/ContentRoots.h"
#include "phonelink/Client.h"
#include "phonelink/Origin.h"
#include "phonelink/Settings.h"
#include "support/SocketPhone.h"

#include <gmock/gmock.h>

#include <list>

namespace {

using namespace testing;

const Json kWelcome = Json::parse(R"({"welcome":{}})");

Json Refused(const char* reason)
{
    return {{"refused", {{"reason", reason}}}};
}

/// A link whose game sends every message back, with one well-behaved phone that must be served to the end.
class LinkServer : public Test {
protected:
    void SetUp() override
    {
        link.onMessage.Subscribe([this](int deviceId, const Json& message) { link.Message(deviceId, message); });
        link.onConnect.Subscribe([this](int deviceId) { joined.push_back(deviceId); });
        link.onDisconnect.Subscribe([this](int deviceId) { left.push_back(deviceId); });
        ListenOnLoopback();
        bystander.emplace(world);
        ASSERT_EQ(bystander->Hello(1), kWelcome);
    }

    void TearDown() override { EXPECT_TRUE(IsServed(*bystander)); }

    static bool IsServed(SocketPhone& phone)
    {
        const std::string message = R"({"zebra":[1.5,"é"],"id":56,"apple":true})";
        phone.SendFrame(message);
        return phone.Await().dump() == message;
    }

    void RunFor(
        Duration duration, const std::function<void()>& eachFrame = [] {})
    {
        for (double seconds = 0; seconds < duration.count(); seconds += TestWorld::kFrame) {
            eachFrame();
            world.RunFrame();
            bystander->Pump();
        }
    }

    bool IsClosedAfter(Duration duration, SocketPhone& phone)
    {
        RunFor(duration, [&] { phone.Pump(); });
        return phone.isClosed();
    }

    TestWorld world;
    phonelink::Client& link = Engine::Get<phonelink::Client>();
    std::optional<SocketPhone> bystander;
    std::vector<int> joined;
    std::vector<int> left;
};

TEST_F(LinkServer, ServesThePageAndWhatItSharesWithTheGame)
{
    world.WriteContent("texts/xx.yaml", "IDS_HELLO: \"Olá \\\"{name}\\\"\"");
    world.WriteContent("sprites/dot.svg", "<svg/>");
    SocketPhone browser(world);
    EXPECT_THAT(browser.Get("/?code=123456"), AllOf(HasSubstr("200 OK"), HasSubstr("text/html")));
    EXPECT_THAT(browser.Get("/texts/xx.json"), EndsWith(R"({"IDS_HELLO":"Olá \"{name}\""})"));
    EXPECT_THAT(browser.Get("/sprites/dot.svg"), AllOf(HasSubstr("image/svg+xml"), EndsWith("<svg/>")));
    EXPECT_THAT(browser.Get("/fonts/Quicksand-Bold.ttf"), HasSubstr("200 OK"));
    EXPECT_THAT(browser.Get(link.GetProfilePicture(joined.at(0), 64)), HasSubstr(R"(width="64")"));
}

TEST_F(LinkServer, ServesNothingOutsideThePagesFiles)
{
    world.WriteContent("secret.svg", "<svg/>");
    world.WriteContent("secret.yaml", "a: b");
    const std::string presets = SourceFolder() / "CMakePresets.json";
    SocketPhone browser(world);
    for (const std::string& target : std::vector<std::string>{
             "/../CMakePresets.json", "/%2e%2e/CMakePresets.json", "/..%2fCMakePresets.json", "/..\\CMakePresets.json",
             "/" + presets, presets, "../CMakePresets.json", "/sprites/../secret.svg", "/texts/../secret.json",
             "/texts/en.yaml", "/texts/none.json", "/sprites/", "/link", "/avatars/99999/a.svg",
             "/" + std::string(3000, 'a') + ".js"})
        EXPECT_THAT(browser.Get(target), StartsWith("HTTP/1.1 404")) << target;
}

TEST_F(LinkServer, TurnsAwayOtherPagesAndBrokenRequests)
{
    for (const std::string& origin : {std::string("http://evil.example"), std::string("null"), link.origin() + "0"})
        EXPECT_FALSE(SocketPhone(world).Upgrade(origin)) << origin;
    // A stranger's page whose name now leads here names itself in both.
    const std::string port = link.origin().substr(link.origin().rfind(':'));
    EXPECT_FALSE(SocketPhone(world).Upgrade("http://evil.example" + port, "evil.example" + port));
    EXPECT_FALSE(SocketPhone(world).Upgrade("https://127.0.0.1" + port));
    EXPECT_TRUE(SocketPhone(world).Upgrade("http://localhost" + port, "evil.example" + port));

    for (const std::string& request :
         {std::string("\x16\x03\x01 rubbish\r\n\r\n"), "GET / HTTP/1.1\r\nX: " + std::string(20'000, 'x'),
          std::string("POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\nx")}) {
        SocketPhone peer(world);
        peer.Write(request);
        EXPECT_TRUE(IsClosedAfter(0.5s, peer)) << request.substr(0, 20);
    }
}

TEST_F(LinkServer, RefusesAndClosesOnABadHello)
{
    const auto withToken = [this](const Json& token) {
        return Json{{"hello", {{"code", link.code()}, {"token", token}}}}.dump();
    };
    for (const std::string& hello : {std::string("{"), std::string(R"({"id":56})"), std::string(R"({"hello":7})"),
                                     withToken("abc"), withToken(std::string(32, 'g')), withToken(5)}) {
        SocketPhone phone(world);
        ASSERT_TRUE(phone.Upgrade());
        phone.SendFrame(hello);
        EXPECT_EQ(phone.Await(), Refused("hello")) << hello;
        EXPECT_TRUE(IsClosedAfter(0.2s, phone));
    }
    EXPECT_THAT(joined, SizeIs(1));
}

TEST_F(LinkServer, SlowsDownOnlyTheOneWhoKeepsGuessing)
{
    const auto guess = [this](const std::string& code) {
        return SocketPhone(world, "127.0.0.2").Hello(2, "Eve", code);
    };
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(guess("wrong"), Refused("code"));
    EXPECT_EQ(guess(link.code()), Refused("slow"));
    EXPECT_EQ(SocketPhone(world).Hello(3), kWelcome);

    RunFor(1.1s);
    EXPECT_EQ(guess("wrong"), Refused("code"));
    RunFor(1.1s);
    EXPECT_EQ(guess(link.code()), Refused("slow"));
    RunFor(1s);
    EXPECT_EQ(guess(link.code()), kWelcome);
}

// Each wrong code that the door looks at is one chance in a million. The shared allowance lets through 20 at once and
// then one every 4 s, however many addresses they come from; beyond it, only the first code of each of the party's
// first 2,000 new addresses is looked at. So at the very worst 20 + 3600 / 4 + 2,000 = 2,920 in an hour, a chance
// under 0.3 % of finding the code, and 20 + 14,400 / 4 + 2,000 = 5,620 in a four-hour party, 0.56 % (even counting
// that every wrong code rules one out, 5,620 / (1,000,000 - 5,620) stays under 0.57 %).
TEST_F(LinkServer, LetsNoNumberOfAddressesTryMoreCodesThanTheAllowanceAndTheirFirstLooks)
{
    using phonelink::Doorman;
    const auto mostWrongCodesIn = [](double seconds) {
        return Doorman::kShared.GuessesIn(seconds) + Doorman::kFirstLooks;
    };
    const double fourHours = 4 * 3600;
    EXPECT_LT(mostWrongCodesIn(3600) / Doorman::kCodeCount, 0.003);
    EXPECT_LT(mostWrongCodesIn(fourHours) / (Doorman::kCodeCount - mostWrongCodesIn(fourHours)), 0.01);

    // Eight addresses that guess again and again keep the allowance empty, while every fifth guess comes from an
    // address never seen before: six hundred of them by the end, more than a home network holds.
    const std::string wrongCode = fmt::format("{:06}", (std::stoi(link.code()) + 1) % 1'000'000);
    int attempts = 0;
    int newAddresses = 0;
    int wrongAnswers = 0;
    int frame = 0;
    const double start = Time::unscaledNow();
    const auto attack = [&](Duration duration) {
        RunFor(duration, [&] {
            if (frame++ % 3 != 0)
                return;
            std::string address = fmt::format("127.1.0.{}", attempts % 8 + 1);
            if (attempts++ % 5 == 4) {
                address = fmt::format("127.2.{}.{}", newAddresses / 250, newAddresses % 250 + 1);
                ++newAddresses;
            }
            const Json answer = SocketPhone(world, address.c_str()).Hello(99, "Eve", wrongCode);
            EXPECT_THAT(answer, AnyOf(Refused("code"), Refused("slow")));
            wrongAnswers += answer == Refused("code");
        });
    };
    // Throughout, the right code from a new address gets in at once, and from a guessing one it waits.
    attack(5s);
    EXPECT_EQ(SocketPhone(world, "127.0.0.9").Hello(2), kWelcome);
    attack(150s);
    EXPECT_EQ(SocketPhone(world, "127.0.0.10").Hello(3), kWelcome);
    EXPECT_EQ(SocketPhone(world, "127.1.0.1").Hello(4), Refused("slow"));
    attack(200s);
    EXPECT_EQ(SocketPhone(world, "127.0.0.11").Hello(4), kWelcome);
    // A phone that was let in before comes back even from a guessing address.
    EXPECT_EQ(SocketPhone(world, "127.1.0.1").Hello(2), kWelcome);

    const double elapsed = Time::unscaledNow() - start;
    ASSERT_GE(newAddresses, 600);
    EXPECT_GT(attempts, 3 * (Doorman::kShared.GuessesIn(elapsed) + newAddresses)) << "too few guesses to test it";
    // The guessers get the allowance's steady rate, and one look for each new address, no more.
    EXPECT_LE(wrongAnswers, Doorman::kShared.GuessesIn(elapsed) + newAddresses);
    EXPECT_GE(wrongAnswers, Doorman::kShared.GuessesIn(elapsed) - 2);
}

// The first looks are the party's, not each address's: once they are spent, new addresses wait for the allowance too.
TEST_F(LinkServer, SpendsTheFirstLooksOnceForTheWholeParty)
{
    using phonelink::Doorman;
    const std::string wrongCode = fmt::format("{:06}", (std::stoi(link.code()) + 1) % 1'000'000);
    const double start = Time::unscaledNow();
    int wrongAnswers = 0;
    int slowAnswers = 0;
    for (int number = 0; number < Doorman::kFirstLooks + 300; ++number) {
        const std::string address = fmt::format("127.3.{}.{}", number / 250, number % 250 + 1);
        const Json answer = SocketPhone(world, address.c_str()).Hello(99, "Eve", wrongCode);
        wrongAnswers += answer == Refused("code");
        slowAnswers += answer == Refused("slow");
        bystander->Pump();
    }
    const double elapsed = Time::unscaledNow() - start;
    EXPECT_GE(wrongAnswers, Doorman::kFirstLooks);
    EXPECT_LE(wrongAnswers, Doorman::kFirstLooks + Doorman::kShared.GuessesIn(elapsed));
    EXPECT_GT(slowAnswers, 0);
}

// A phone welcomed before finds room to come back when the link is full, and room for no more than its page, a
// reload and a second tab: not for a crowd of its own.
TEST_F(LinkServer, LetsAPhoneWelcomedBeforeBackButNotAsACrowd)
{
    ASSERT_EQ(SocketPhone(world, "127.0.0.40").Hello(5), kWelcome);
    RunFor(0.1s);
    std::list<SocketPhone> crowd;
    for (int person = 100; person < 227; ++person) {
        const std::string address = fmt::format("127.0.{}.1", person % 8 + 1);
        ASSERT_EQ(crowd.emplace_back(world, address.c_str()).Hello(person), kWelcome) << person;
    }
    ASSERT_EQ(SocketPhone(world, "127.0.0.41").Hello(6), Refused("busy"));
    std::list<SocketPhone> copies;
    EXPECT_EQ(copies.emplace_back(world, "127.0.0.41").Hello(5), kWelcome);
    EXPECT_EQ(copies.emplace_back(world, "127.0.0.42").Hello(5), kWelcome);
    EXPECT_EQ(copies.emplace_back(world, "127.0.0.41").Hello(5), kWelcome);
    EXPECT_EQ(copies.emplace_back(world, "127.0.0.41").Hello(5), Refused("busy"));

    // From one address with room of its own, the same token may of course come 16 times, as any phones may.
    std::list<SocketPhone> fromOne;
    crowd.clear();
    copies.clear();
    RunFor(0.1s);
    int welcomed = 0;
    for (int copy = 0; copy < 20; ++copy)
        welcomed += fromOne.emplace_back(world, "127.0.0.43").Hello(7) == kWelcome;
    EXPECT_EQ(welcomed, 16);
}

TEST_F(LinkServer, WaitsFiveSecondsForAHelloEvenFromAPeerThatPings)
{
    SocketPhone mute(world);
    SocketPhone pinger(world);
    ASSERT_TRUE(pinger.Upgrade());
    RunFor(4.5s, [&] { pinger.SendFrame("", SocketPhone::kPing); });
    EXPECT_FALSE(IsClosedAfter(0.1s, pinger));
    EXPECT_TRUE(IsClosedAfter(0.6s, pinger));
    EXPECT_TRUE(IsClosedAfter(0.1s, mute));
}

TEST_F(LinkServer, FindsASilentPhoneWithinFourSecondsButNotAfterItsOwnStall)
{
    SocketPhone phone(world);
    ASSERT_EQ(phone.Hello(2), kWelcome);
    world.RunFrame(20);
    EXPECT_FALSE(IsClosedAfter(10s, phone));
    RunFor(2s);
    EXPECT_THAT(left, IsEmpty());
    RunFor(2s);
    EXPECT_THAT(left, ElementsAre(joined.at(1)));
}

TEST_F(LinkServer, DropsBrokenFramesAndKeepsThePhone)
{
    SocketPhone phone(world);
    ASSERT_EQ(phone.Hello(2), kWelcome);
    const std::vector<std::string> rubbish = {"",
                                              R"({"id":56)",
                                              "[56]",
                                              "56",
                                              R"({"other":1})",
                                              R"({"id":1e999})",
                                              R"({"id":88.5})",
                                              R"({"profile":{"name":7}})",
                                              R"({"id":56,"deep":)" + std::string(2000, '[') + std::string(2000, ']') +
                                                  "}"};
    for (const std::string& frame : rubbish)
        phone.SendFrame(frame);
    EXPECT_TRUE(IsServed(phone));
    EXPECT_EQ(world.CountLogged("Dropped a frame"), 1);
    RunFor(1.1s);
    EXPECT_EQ(world.CountLogged(fmt::format("Dropped {} more frames from device", rubbish.size() - 1)), 1);

    // A phone that keeps it up is heard in one line a second.
    RunFor(5s, [&] { phone.SendFrame("56"); });
    EXPECT_TRUE(IsServed(phone));
    EXPECT_THAT(world.CountLogged("Dropped"), AllOf(Ge(6), Le(8)));
}

TEST_F(LinkServer, ClosesOnFramesThatNoPageSends)
{
    const auto messageOfSize = [](std::size_t size) { return R"({"id":1})" + std::string(size - 8, ' '); };
    bystander->SendFrame(messageOfSize(4096));
    EXPECT_EQ(bystander->Await()["id"], 1);

    const std::pair<std::string, SocketPhone::Opcode> cases[] = {{messageOfSize(4097), SocketPhone::kText},
                                                                 {messageOfSize(8), SocketPhone::kBinary},
                                                                 {"{\"id\":\"\xC3\x28\"}", SocketPhone::kText}};
    for (const auto& [payload, opcode] : cases) {
        SocketPhone phone(world);
        ASSERT_EQ(phone.Hello(2), kWelcome);
        phone.SendFrame(payload, opcode);
        EXPECT_TRUE(IsClosedAfter(0.2s, phone));
        EXPECT_THAT(phone.frames, IsEmpty());
    }
    RunFor(0.2s);
    EXPECT_THAT(left, SizeIs(3));
}

TEST_F(LinkServer, CutsOffAFloodButNotTwoBusyThumbs)
{
    // The last is an empty piece of a message that never ends, which every frame of it keeps open.
    for (const int opcode : {int{SocketPhone::kText}, int{SocketPhone::kPing}, 0}) {
        SocketPhone phone(world);
        ASSERT_EQ(phone.Hello(2), kWelcome);
        if (opcode == 0)
            phone.Write({"\x01\x80\0\0\0\0", 6});
        const auto sendEachFrame = [&](int count, Duration duration) {
            RunFor(duration, [&] {
                for (int i = 0; i < count; ++i)
                    if (opcode == 0)
                        phone.Write({"\x00\x80\0\0\0\0", 6});
                    else
                        phone.SendFrame(R"({"id":53})", static_cast<SocketPhone::Opcode>(opcode));
                phone.Pump();
            });
        };
        sendEachFrame(4, 20s);
        EXPECT_FALSE(phone.isClosed());
        sendEachFrame(100, 5s);
        EXPECT_TRUE(phone.isClosed());
    }
}

TEST_F(LinkServer, CutsOffAPhoneThatTalksButNeverReads)
{
    SocketPhone phone(world);
    ASSERT_EQ(phone.Hello(2), kWelcome);
    const Json bulky = {{"id", 50}, {"state", std::string(30'000, 'x')}};
    RunFor(20s, [&] {
        phone.SendFrame("", SocketPhone::kPong);
        if (left.empty())
            link.Message(joined.at(1), bulky);
    });
    EXPECT_THAT(left, ElementsAre(joined.at(1)));
}

TEST_F(LinkServer, IdleSocketsCannotCrowdOutPlayers)
{
    SocketPhone arriving(world);
    std::list<SocketPhone> crowd;
    for (int i = 0; i < 300; ++i) {
        crowd.emplace_back(world, "127.0.0.2");
        world.RunFrame(0.001);
    }
    Json answer;
    for (int person = 100; person < 120; ++person)
        answer = crowd.emplace_back(world, "127.0.0.2").Hello(person);
    EXPECT_EQ(answer, Refused("busy"));

    EXPECT_EQ(arriving.Hello(2), kWelcome);
    EXPECT_EQ(SocketPhone(world).Hello(3), kWelcome);
    crowd.front().Pump();
    EXPECT_TRUE(crowd.front().isClosed());
}

TEST_F(LinkServer, LetsTurnedAwayPhonesGoAndKeepsRoomForOnesWelcomedBefore)
{
    // The game tells a phone that there is no seat for it, and the link lets it go a moment later.
    SocketPhone turnedAway(world);
    ASSERT_EQ(turnedAway.Hello(2), kWelcome);
    link.Message(joined.at(1), {{"id", 66}});
    link.HangUpSoon(joined.at(1));
    EXPECT_FALSE(IsClosedAfter(0.5s, turnedAway));
    EXPECT_THAT(turnedAway.frames, ElementsAre(Json{{"id", 66}}));
    EXPECT_TRUE(IsClosedAfter(0.7s, turnedAway));

    std::optional<SocketPhone> seated(std::in_place, world);
    ASSERT_EQ(seated->Hello(3), kWelcome);
    seated.reset();
    RunFor(0.1s);
    ASSERT_THAT(left, SizeIs(2));

    // Eight addresses fill the room, with the bystander.
    std::list<SocketPhone> crowd;
    for (int person = 100; person < 227; ++person) {
        const std::string address = fmt::format("127.0.{}.1", person % 8 + 1);
        ASSERT_EQ(crowd.emplace_back(world, address.c_str()).Hello(person), kWelcome) << person;
    }
    EXPECT_EQ(SocketPhone(world, "127.0.0.20").Hello(4), Refused("busy"));
    EXPECT_EQ(SocketPhone(world, "127.0.0.20").Hello(3), kWelcome);
    EXPECT_EQ(SocketPhone(world, "127.0.1.1").Hello(2), kWelcome);
}

TEST_F(LinkServer, SaysWhyItCannotListen)
{
    const auto port = static_cast<std::uint16_t>(std::stoi(link.origin().substr(link.origin().rfind(':') + 1)));
    const std::pair<phonelink::Settings, const char*> cases[] = {
        {{.address = "127.0.0.1", .port = port}, "already in use"},
        {{.address = "my laptop"}, "ZUPLETS_ADDRESS"},
        {{.port = 0, .certificateFile = "none.pem", .keyFile = "none.key"}, "none.pem"}};
    for (const auto& [settings, words] : cases) {
        const phonelink::Settings& tried = settings;
        EXPECT_THAT([&] { phonelink::Client().Listen(tried); }, ThrowsMessage<std::runtime_error>(HasSubstr(words)));
    }
}

// A host on its scheme's own port is named without it, and a test may not take such a port, so this asks the rule.
TEST(LinkOrigin, TakesAPageNamedWithoutItsSchemesOwnPort)
{
    using phonelink::IsOurOrigin;
    EXPECT_TRUE(IsOurOrigin("http://127.0.0.1", "http://10.0.0.2:80", false, "127.0.0.1", true, 80));
    EXPECT_TRUE(IsOurOrigin("http://10.0.0.2", "http://10.0.0.2:80", false, "127.0.0.1", true, 80));
    EXPECT_TRUE(IsOurOrigin("HTTP://LOCALHOST:80", "http://10.0.0.2:80", false, "127.0.0.1", true, 80));
    EXPECT_TRUE(IsOurOrigin("https://10.0.0.2", "https://10.0.0.2:443", true, "10.0.0.2", false, 443));
    EXPECT_FALSE(IsOurOrigin("http://127.0.0.1:8080", "http://10.0.0.2:80", false, "127.0.0.1", true, 80));
    EXPECT_FALSE(IsOurOrigin("https://127.0.0.1", "http://10.0.0.2:80", false, "127.0.0.1", true, 80));
    EXPECT_FALSE(IsOurOrigin("http://localhost", "http://10.0.0.2:80", false, "10.0.0.2", false, 80));
    // Elsewhere the port is part of the name.
    EXPECT_FALSE(IsOurOrigin("http://127.0.0.1", "http://127.0.0.1:7420", false, "127.0.0.1", true, 7420));
    EXPECT_FALSE(IsOurOrigin("http://evil.example:7420", "http://127.0.0.1:7420", false, "127.0.0.1", true, 7420));
}

TEST(LinkOverTls, ServesThePageAndAdmitsPhones)
{
    TestWorld world;
    const TempFolder folder;
    const std::string command = fmt::format("cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
                                            "-nodes -subj /CN=localhost -keyout key.pem -out cert.pem 2>/dev/null",
                                            folder.path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    internal::CaptureStdout();
    ListenOnLoopback(folder.path() / "cert.pem", folder.path() / "key.pem");
    EXPECT_THAT(internal::GetCapturedStdout(), MatchesRegex("Join at https://127.0.0.1:[0-9]+/\\?code=[0-9]{6}\n"));

    EXPECT_THAT(SocketPhone(world).Get("/"), HasSubstr("200 OK"));
    EXPECT_EQ(SocketPhone(world).Hello(1), kWelcome);
    const std::string origin = Engine::Get<phonelink::Client>().origin();
    EXPECT_FALSE(SocketPhone(world).Upgrade("http" + origin.substr(origin.find(':'))));
}

}  // namespace
