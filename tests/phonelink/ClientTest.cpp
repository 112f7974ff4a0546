/*
 * Drives the phone link with simulated phones in a test world and checks what the game hears, what
 * reaches a phone and what lands on the disk. The fixture turns the link's events into short
 * strings in one shared list, so a test compares their kind, order and contents at once. Events
 * are raised only while the world runs a frame, so a test acts first and then collects with
 * HeardInNextFrame. The tests of frame reading, nicknames and settings call the link's functions
 * directly, without the fixture.
 */
#include "phonelink/Client.h"
#include "engine/render/Texture.h"
#include "phonelink/Frame.h"
#include "phonelink/Nickname.h"
#include "phonelink/Settings.h"
#include "support/TestPhone.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace {

using namespace testing;
namespace fs = std::filesystem;

class LinkClient : public Test {
protected:
    void SetUp() override
    {
        // The handlers look the nickname up while the event is being raised, so "-Ann" also shows
        // that a name can still be read as its phone leaves.
        link.onConnect.Subscribe([this](int id) { heard.push_back("+" + link.GetNickname(id)); });
        link.onDisconnect.Subscribe([this](int id) { heard.push_back("-" + link.GetNickname(id)); });
        link.onDeviceProfileChange.Subscribe([this](int id) { heard.push_back("=" + link.GetNickname(id)); });
        link.onMessage.Subscribe(
            [this](int id, const Json& data) { heard.push_back(link.GetNickname(id) + data.dump()); });
        link.onPersistentDataLoaded.Subscribe([this](const Json& data) { heard.push_back(data.dump()); });
        link.onPersistentDataStored.Subscribe([this](const std::string& uid) { heard.push_back("stored " + uid); });
        link.onAdComplete.Subscribe([this](bool wasShown) { heard.push_back(wasShown ? "advert" : "no advert"); });
        // Both storage calls throw until the first frame has run, so without the RunFrame below
        // the storage tests would fail at their first call.
        EXPECT_ANY_THROW(link.RequestPersistentData());
        EXPECT_ANY_THROW(link.StorePersistentData("b64", "early"));
        world.RunFrame();
    }

    // Takes the list as well as returning it, so the next call starts empty and sees the events of
    // its own frame alone.
    std::vector<std::string> HeardInNextFrame()
    {
        EXPECT_THAT(heard, IsEmpty()) << "an event was raised outside a frame";
        world.RunFrame();
        return std::exchange(heard, {});
    }

    static std::string TextOf(const fs::path& file)
    {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // The order of these members matters: the world has to exist before the client is looked up in
    // the engine and before the data folder is asked for the file's path.
    TestWorld world;
    phonelink::Client& link = Engine::Get<phonelink::Client>();
    const fs::path file = world.dataFolder() / "platform.json";
    std::vector<std::string> heard;
};

TEST_F(LinkClient, TellsAWholeVisitInOrderEvenWithinOneFrame)
{
    // Arrival, message and departure all happen before a frame runs, so the link has to queue them
    // and may not skip a visit that is already over.
    TestPhone phone("Ann");
    phone.Send(88);
    phone.Leave();
    link.ShowAd();
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("+Ann", R"(Ann{"id":88})", "-Ann", "no advert"));

    phone.Join();
    // The \n is a JSON escape, so the name arrives with a line break in it, which is cleaned away.
    // Joining again raises events in the same frame, hence Contains.
    phone.SendFrame(R"({"profile":{"name":"Bo\nb"}})");
    EXPECT_THAT(HeardInNextFrame(), Contains("=Bob"));

    // Three renames within a frame raise one event, by which time the last name holds.
    for (const char* name : {"Cy", "Dee", "Eve"})
        phone.Send(Json{{"profile", {{"name", name}}}});
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("=Eve"));
}

/// The kind of every value in order, which tells an integer from a float of the same value.
std::string KindsOf(const Json& value)
{
    // With nlohmann's numbering of types, {"a":1,"b":[0.5]} gives "bgch": object, unsigned, array,
    // float. Comparing dumps would not be enough, since -0 is read as a signed integer and prints
    // as 0, just like an unsigned zero.
    std::string kinds(1, static_cast<char>('a' + static_cast<int>(value.type())));
    if (value.is_structured())
        for (const Json& member : value)
            kinds += KindsOf(member);
    return kinds;
}

TEST_F(LinkClient, HearsEachFrameAsAFreshReadingWouldWhateverCameBefore)
{
    TestPhone phone("Ann");
    HeardInNextFrame();
    std::vector<Json> messages;
    link.onMessage.Subscribe([&](int, const Json& message) { messages.push_back(message); });

    // Sent again after frames of other shapes and after broken ones, to show that none of them
    // leaves a trace in a later reading.
    const std::string wheel = R"({"id":56,"controlIndex":0,"seqNumber":1,"delta":0.5,"pressed":true,"name":"ab"})";
    // The name is pasted in unescaped, so a case can hold a raw control character, a broken byte
    // or a JSON escape. Doubled braces are fmt's way of writing one.
    const auto Named = [](std::string_view name) {
        return fmt::format(R"({{"id":56,"controlIndex":1,"seqNumber":2,"delta":0.5,"pressed":true,"name":"{}"}})",
                           name);
    };
    const std::string deep = R"({"id":56,"d":[[[[[[[1]]]]]]]})";
    // One array deeper than the frame above, which puts the two on either side of the nesting
    // limit.
    const std::string tooDeep = R"({"id":56,"d":[[[[[[[[1]]]]]]]]})";
    // One after another from the same phone, each read with the documents of those before it at hand.
    const std::pair<std::string, bool> frames[] = {
        {wheel, true},
        {R"({"id":56,"controlIndex":1,"seqNumber":2,"delta":-1.25,"pressed":false,"name":"cd"})", true},
        {" {\"id\" : 56 ,\n\"controlIndex\":2,\"seqNumber\":3,\"delta\":2E-3,\"pressed\":true,\"name\":\"\"} ", true},
        {R"({"id":56,"controlIndex":3,"seqNumber":4,"delta":0.5,"pressed":true,"name":"ab","more":null})", true},
        {R"({"id":56,"controlIndex":4,"seqNumber":5,"delta":0.5,"pressed":true})", true},
        {R"({"controlIndex":5,"id":56,"seqNumber":6,"delta":0.5,"pressed":true,"name":"ab"})", true},
        {R"({"id":56,"controlIndex":6,"seqNumber":7,"delta":1,"pressed":true,"name":"ab"})", true},
        {R"({"id":56,"controlIndex":-7,"seqNumber":8,"delta":-1,"pressed":true,"name":"ab"})", true},
        {R"({"id":56,"controlIndex":8,"seqNumber":9,"delta":"1","pressed":1,"name":true})", true},
        {R"({"id":56,"controlIndex":9,"seqNumber":123456789012345678901,"delta":-0,"pressed":true,"name":"ab"})", true},
        {wheel, true},
        {R"({"id":56,"controlIndex":10,"seqNumber":11,"delta":1e999,"pressed":true,"name":"ab"})", false},
        {R"({"id":56,"controlIndex":11,"seqNumber":12,"delta":0.5,"pressed":true,"name":"ab")", false},
        {R"({"id":56,"controlIndex":12,"seqNumber":013,"delta":0.5,"pressed":true,"name":"ab"})", false},
        {R"({"id":56,"controlIndex":13,"seqNumber":14,"delta":0.5,"pressed":true,"name":"ab"}x)", false},
        {R"({"id":56,"controlIndex":14,"seqNumber":15,"delta":0.5,"pressed":tru,"name":"ab"})", false},
        {Named("a\x01"), false},
        {Named(R"(a\"b\\\u00e9\n)"), true},
        {Named("é🙂"), true},
        {Named("a \xff"), false},
        {Named("longer than it was before"), true},
        {Named("shorter"), true},
        {wheel, true},
        {deep, true},
        {R"({"id":56,"d":[[[[[[[2]]]]]]]})", true},
        {tooDeep, false},
        {R"({"id":56,"d":[[[[[[[3,4]]]]]]]})", true},
        {R"({"id":56,"d":[[[[[[[]]]]]]]})", true},
        {std::string(R"({"id":56,"d":[[[[[[[5]]]]]]]})") + '\0' + "after", true},
        {"[56]", false},
        {"56", false},
    };
    int dropped = 0;
    for (const auto& [frame, isHeard] : frames) {
        phone.SendFrame(frame);
        HeardInNextFrame();
        SCOPED_TRACE(frame);
        if (!isHeard) {
            // The list was emptied after the last frame that was heard, so anything in it now
            // would come from this one.
            EXPECT_THAT(messages, IsEmpty());
            ++dropped;
            continue;
        }
        ASSERT_THAT(messages, SizeIs(1));
        // The parser takes a null character for the end of its input, so the frame with text after
        // one counts as ending there.
        const Json fresh = Json::parse(frame);
        EXPECT_EQ(messages[0].dump(), fresh.dump());
        EXPECT_EQ(KindsOf(messages[0]), KindsOf(fresh));
        messages.clear();
    }
    // Further drops are summed up in a line about once a second, so some time has to pass before
    // it is logged.
    for (int frame = 0; frame < 61; ++frame)
        world.RunFrame();
    EXPECT_EQ(world.CountLogged("Dropped"), 2) << "a line for the first, and one counting the rest";
    // Ten frames in the table are marked false. The first has a line to itself, so this one must
    // say "Dropped 9 more".
    EXPECT_EQ(world.CountLogged(fmt::format("Dropped {} more", dropped - 1)), 1);
    HeardInNextFrame();

    // Several reports of one shape in a frame are heard each with its own values.
    for (int seq = 0; seq < 6; ++seq)
        phone.SendFrame(fmt::format(R"({{"id":56,"seqNumber":{},"name":"n{}"}})", seq, seq));
    HeardInNextFrame();
    // Were the six read into one document that is shared until the events are raised, all of them
    // would show seq 5.
    ASSERT_THAT(messages, SizeIs(6));
    for (int seq = 0; seq < 6; ++seq)
        EXPECT_EQ(messages[seq].dump(), fmt::format(R"({{"id":56,"seqNumber":{},"name":"n{}"}})", seq, seq));
}

TEST(LinkFrame, ReadsInPlaceOnlyWhatHasTheSameShapeAndLeavesTheRestAlone)
{
    // The kinds here are unsigned, boolean, string and float, which is why 7 can replace the 1 in
    // place but 7.5 and -7 cannot. False does not mean that a text is invalid: one with another
    // key is good JSON that needs a full parse.
    const Json before = Json::parse(R"({"a":1,"b":[true,"xy"],"c":-2.5})");
    const std::pair<const char*, bool> cases[] = {
        {R"({"a":7,"b":[false,"z"],"c":3e2})", true},
        {R"({"a":7,"b":[false,"z"],"c":3e2,"d":0})", false},
        {R"({"a":7,"b":[false,"z"]})", false},
        {R"({"a":7,"b":[false,"z","w"],"c":3e2})", false},
        {R"({"b":[false,"z"],"a":7,"c":3e2})", false},
        {R"({"a":7.5,"b":[false,"z"],"c":3e2})", false},
        {R"({"a":-7,"b":[false,"z"],"c":3e2})", false},
        {R"({"a":7,"b":[false,"a long text that needs more room"],"c":3e2})", false},
        {R"({"a":7,"b":[false,"\u0041"],"c":3e2})", false},
        {R"({"a":7,"b":[false,"z"],"c":3e2} [])", false},
    };
    for (const auto& [text, isInPlace] : cases) {
        SCOPED_TRACE(text);
        Json document = before;
        EXPECT_EQ(phonelink::RereadFrame(text, document), isInPlace);
        // A mismatch may show up late, as when "c" is missing after "a" and "b" have matched. Even
        // then the document must be as it was, without the values read so far.
        EXPECT_EQ(document.dump(), isInPlace ? Json::parse(text).dump() : before.dump());
    }
}

TEST_F(LinkClient, APersonKeepsUserIdAndPictureButNeverADeviceId)
{
    TestPhone ann("Ann");
    const TestPhone bob("Bob");
    const std::string uid = ann.uid();
    // Kept from before the second Join, which gives the phone a new device id.
    const int oldDevice = ann.deviceId();
    const std::string picture = link.GetProfilePicture(oldDevice, 256);
    ann.Join();

    EXPECT_EQ(ann.uid(), uid);
    EXPECT_NE(bob.uid(), uid);
    EXPECT_THAT(uid, Not(HasSubstr("00000000"))) << "the token shows through";
    EXPECT_EQ(link.GetProfilePicture(ann.deviceId(), 256), picture);
    EXPECT_EQ(link.LoadPicture(picture)->width(), 256);
    EXPECT_EQ(link.LoadPicture("http://elsewhere.example/a.svg"), nullptr);

    // A message to the old id is lost, not passed on to the device the person has now.
    link.Message(oldDevice, {{"id", 62}});
    link.Message(ann.deviceId(), {{"id", 63}});
    world.RunFrame();
    EXPECT_THAT(ann.TakeIds(), ElementsAre(63));
}

TEST_F(LinkClient, AnswersOnAFirstRunAndKeepsWhatIsStored)
{
    link.RequestPersistentData();
    link.StorePersistentData("b64", "first");
    link.StorePersistentData("b64", "QUJD");
    link.RequestPersistentData();
    // The answers come in the order of the calls, and the second request already sees the later of
    // the two stores.
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("{}", "stored host", "stored host", R"({"host":{"b64":"QUJD"}})"));
    EXPECT_EQ(TextOf(file), R"({"host":{"b64":"QUJD"}})");
}

TEST_F(LinkClient, SetsEachUnreadableFileAside)
{
    fs::create_directories(world.dataFolder());
    int number = 0;
    // Cut short, empty, not an object, and an object whose host is not one.
    for (const char* text : {R"({"host":{"b64":"QU)", "", "[]", R"({"host":7})"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the link reads it.
        std::ofstream(file) << text;
        link.RequestPersistentData();
        link.StorePersistentData("b64", "new");
        link.FinishStoring();
        EXPECT_THAT(HeardInNextFrame(), ElementsAre("{}", "stored host"));
        // The number rises with each bad file, so one set aside earlier is not overwritten.
        const fs::path aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
        EXPECT_TRUE(fs::exists(aside));
        EXPECT_EQ(TextOf(aside), text);
    }
}

TEST_F(LinkClient, AFailedWriteKeepsTheOldDataAndIsNotReportedAsStored)
{
    link.StorePersistentData("b64", "old");
    link.FinishStoring();
    // As if the disk filled up half way through the file.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, as an ordinary process could not raise
    // it again.
    const rlimit tiny{8, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with an error
    // that the link can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    link.StorePersistentData("b64", "new");
    // Waits for the write to be tried, which might otherwise happen after the limit is lifted
    // again.
    link.FinishStoring();
    setrlimit(RLIMIT_FSIZE, &usual);
    link.RequestPersistentData();
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("stored host", R"({"host":{"b64":"old"}})"));
    EXPECT_EQ(world.CountLogged("Could not write"), 1);
}

TEST_F(LinkClient, ReadsAStoreAtOnceAndTellsOfItOnceItIsOnTheDisk)
{
    // Large enough that a write takes longer than a read, so that a load which did not wait would find the old data.
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        const std::string value(1 << 20, letter);
        link.StorePersistentData("b64", value);
        link.RequestPersistentData();
        const std::vector<std::string> next = HeardInNextFrame();
        // The store is reported before the data, although both come in one frame. The wildcard
        // leaves the megabyte of text to the next line.
        ASSERT_THAT(next, ElementsAre("stored host", _));
        EXPECT_EQ(Json::parse(next[1])["host"]["b64"], value);
    }
    link.StorePersistentData("b64", "last");
    link.FinishStoring();
    // FinishStoring puts the data on the disk but raises no event; that still waits for the next
    // frame.
    EXPECT_EQ(TextOf(file), R"({"host":{"b64":"last"}})");
    EXPECT_THAT(HeardInNextFrame(), ElementsAre("stored host"));
}

TEST(Nickname, IsCutToSixteenPrintableCharacters)
{
    // Length counts characters, not bytes: fifteen two-byte letters and one four-byte emoji are
    // kept, the second emoji is cut. Control characters and malformed UTF-8 are dropped, markup
    // stays, and a name with nothing left becomes "Player". Some literals are split because a hex
    // escape would otherwise take the B after it as another digit.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>Ann</b>", "<b>Ann</b>"},
        {"ééééééééééééééé🙂🙂", "ééééééééééééééé🙂"},
        {"A\x1B[0m\tB\x7F\xC2\x85", "A[0mB"},
        {"A\xE2\x80\xAE"
         "B",
         "AB"},
        {"A\xFF\xC0\xAF\xED\xA0\x80"
         "B\xE2\x82",
         "AB"},
        {"  \n", "Player"},
    };
    for (const auto& [sent, shown] : cases)
        EXPECT_EQ(phonelink::CleanNickname(sent), shown);
}

TEST(LinkSettings, ComeFromTheEnvironment)
{
    // In a child process, which keeps the variables from the other tests.
    const auto printSettings = [](const char* port) {
        setenv("ZUPLETS_PORT", port, 1);
        setenv("LC_ALL", "pt_BR.UTF-8", 1);
        // EXPECT_EXIT matches what the child writes to stderr, so a failure's text has to be
        // caught and printed there.
        try {
            const auto settings = phonelink::Settings::FromEnvironment();
            fmt::print(stderr, "port {} in {}.", settings.port, settings.language);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}", failure.what());
        }
        std::_Exit(0);
    };
    // An empty variable counts as unset and gives the usual port, while 70000 lies above 65535,
    // the highest there is.
    EXPECT_EXIT(printSettings(""), ExitedWithCode(0), "port 7420 in pt-BR\\.");
    EXPECT_EXIT(printSettings("70000"), ExitedWithCode(0), "ZUPLETS_PORT must be");
}

}  // namespace
