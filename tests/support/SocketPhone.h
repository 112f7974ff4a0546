#pragma once

#include "engine/data/Json.h"
#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

struct ssl_st;

/// Opens the world's link on a free loopback port.
void ListenOnLoopback(const std::filesystem::path& certificateFile = {}, const std::filesystem::path& keyFile = {});

/// A peer on a real socket to the world's link. It speaks just enough HTTP and WebSocket to behave or misbehave,
/// and runs the world's frames while it waits. It reads, and answers pings, only when told to `Pump`.
class SocketPhone {
public:
    enum Opcode : std::uint8_t { kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

    /// `address` is the loopback address that it comes from.
    explicit SocketPhone(TestWorld& world, const char* address = "127.0.0.1");
    /// To a host in another process, by the address that it printed. This one waits in real time.
    explicit SocketPhone(const std::string& joinUrl);
    SocketPhone(const SocketPhone&) = delete;
    ~SocketPhone();

    /// The whole response, head and body. The Host is the link's unless given another.
    std::string Get(const std::string& target, const std::string& extraHeaders = "", std::string host = "");
    /// Claims to come from the link's own page unless given another origin. False when turned away.
    bool Upgrade(std::string origin = "", std::string host = "");
    /// Upgrades, says hello and gives the answer. The same `person` is the same token.
    Json Hello(int person, const std::string& name = "Ann", std::string code = "");

    void Write(std::string_view bytes);
    void SendFrame(std::string_view payload, Opcode opcode = kText);
    void Pump();

    /// The next text frame; null when none comes.
    Json Await();
    /// As of the last `Pump`.
    bool isClosed() const { return closed; }

    /// The text frames that have been read and not awaited.
    std::deque<Json> frames;

private:
    bool TakeFrame();
    bool PumpUntil(const std::function<bool()>& condition);

    std::string linkOrigin;
    std::string linkCode;
    std::function<void()> letHostRun;
    int descriptor;
    std::shared_ptr<ssl_st> tls;
    std::string input;
    bool isWebSocket = false;
    bool closed = false;
};
