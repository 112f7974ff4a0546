// The real phone link with no game behind it, for the browser tests. It prints each event as a line of JSON, sends
// each line {"to":deviceId,"message":{...}} that it reads, and ends when its standard input closes.
#include "engine/core/Log.h"
#include "engine/data/ContentRoots.h"
#include "phonelink/Client.h"
#include "phonelink/Settings.h"

#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

namespace {

using phonelink::Client;

void Print(const Json& event)
{
    std::cout << event.dump() << std::endl;
}

void PrintEvents(Client& link)
{
    link.onConnect.Subscribe([&link](int id) {
        Print({{"connect", id}, {"uid", link.GetUID(id)}, {"name", link.GetNickname(id)}});
    });
    link.onDisconnect.Subscribe([](int id) { Print({{"disconnect", id}}); });
    link.onDeviceProfileChange.Subscribe([&link](int id) { Print({{"profile", id}, {"name", link.GetNickname(id)}}); });
    link.onMessage.Subscribe([](int id, const Json& message) { Print({{"from", id}, {"message", message}}); });
}

/// Waits a moment for standard input and appends what came. False once it has closed.
bool ReadInput(std::string& input)
{
    constexpr int kWaitMilliseconds = 4;
    pollfd source{STDIN_FILENO, POLLIN, 0};
    if (poll(&source, 1, kWaitMilliseconds) <= 0)
        return true;
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0)
        input.append(bytes, static_cast<std::size_t>(count));
    return count > 0;
}

void SendWholeLines(Client& link, std::string& input)
{
    for (std::size_t end = input.find('\n'); end != input.npos; end = input.find('\n')) {
        const Json order = Json::parse(input.substr(0, end));
        input.erase(0, end + 1);
        link.Message(order.at("to").get<int>(), order.at("message"));
    }
}

}  // namespace

int main()
try {
    Engine engine({.contentRoots = DefaultContentRoots()});
    Client& link = Engine::Get<Client>();
    PrintEvents(link);
    link.Listen(phonelink::Settings::FromEnvironment());

    auto lastFrame = std::chrono::steady_clock::now();
    for (std::string input; ReadInput(input);) {
        SendWholeLines(link, input);
        const auto now = std::chrono::steady_clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    }
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return 1;
}
