// Whatever a browser can send, into the running game. Each line is a byte that says what it is, and the text.
#include "fuzz/Fuzzing.h"
#include "fuzz/KeptWorld.h"
#include "party/MonkeyParty.h"
#include "phonelink/Client.h"

#include <sstream>

namespace {

constexpr int kInputsPerFrame = 5;
constexpr int kInputsPerScreen = 500;
constexpr int kInputsPerHost = 100 * kInputsPerScreen;

void SayHello(std::string hello, int visitor)
{
    auto& link = Engine::Get<phonelink::Client>();
    constexpr std::string_view kPlaceholder = "CODE";
    if (const std::size_t at = hello.find(kPlaceholder); at != hello.npos)
        hello.replace(at, kPlaceholder.size(), link.code());
    // From ever new addresses, or the wrong codes would soon shut the door.
    if (const auto device = link.Admit(hello, std::to_string(visitor), [](const std::string&) {}))
        link.Depart(*device);
}

}  // namespace

void TryInput(std::string_view input)
{
    static int count = 0;
    static Tally tally;
    if (count % kInputsPerHost == 0) {
        RenewWorld<MonkeyParty>(count, MonkeyParty::Progress::AllButTheCredits, tally);
        // A flood of button presses takes every channel, and the sounds beyond are left out.
        DemandNoErrorsBut({"not enough sfx channels"});
    }
    MonkeyParty& party = *KeptWorld<MonkeyParty>();
    if (count++ % kInputsPerScreen == 0)
        party.MoveOn();

    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);) {
        std::string_view text = line;
        switch (const std::uint8_t kind = TakeByte(text)) {
        case 'H': SayHello(std::string(text), count); break;
        case 'G': Engine::Get<phonelink::Client>().Fetch(text); break;
        default: party.phone(kind % 2).SendFrame(text);
        }
    }
    // Hands the messages to the game, at a fraction of the cost of a frame.
    Engine::Get<phonelink::Client>().BeginFrame();
    if (count % kInputsPerFrame == 0)
        party.Idle();
}
