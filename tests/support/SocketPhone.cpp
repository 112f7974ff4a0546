/*
 * Speaks HTTP and WebSocket over a loopback socket. Both constructors connect and choose a
 * `letHostRun`: one runs frames of the test's world, the other sleeps while a separate process
 * works. `PumpUntil` alternates that with `Pump`, which gathers bytes in `input`. Until `Upgrade`
 * succeeds, `Get` takes those bytes as a response; after that, `TakeFrame` cuts them into frames
 * and `Await` hands out the text ones.
 */
#include "support/SocketPhone.h"

#include "phonelink/Client.h"
#include "phonelink/Settings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <thread>

namespace {

phonelink::Client& Link()
{
    return Engine::Get<phonelink::Client>();
}

std::string HostOf(const std::string& origin)
{
    return origin.substr(origin.rfind('/') + 1);
}

int Connect(const std::string& origin, const char* from)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    const auto port = static_cast<std::uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)));
    // Port 0 leaves the phone's own port to the system; only its address is fixed.
    const sockaddr_in local{AF_INET, 0, {inet_addr(from)}};
    const sockaddr_in remote{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(descriptor, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0)
        throw std::system_error(errno, std::generic_category(), "connecting to the link");
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Set only after `connect`, which may block: the system completes a loopback connection before
    // the host accepts it. From here on a read with nothing to give must return at once, since the
    // host may run on this same thread.
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
    return descriptor;
}

bool IsWholeResponse(const std::string& text)
{
    constexpr std::string_view kLengthField = "Content-Length: ";
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == text.npos)
        return false;
    const std::size_t field = text.find(kLengthField);
    // A missing field is `npos`, which also lies past the head, so a response without a length is
    // whole once its head is. With the head ending at 40 and a length of 5, it takes 49 bytes.
    return field > headEnd || text.size() >= headEnd + 4 + std::stoul(text.substr(field + kLengthField.size()));
}

}  // namespace

void ListenOnLoopback(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
{
    Link().Listen({.address = "127.0.0.1", .port = 0, .certificateFile = certificateFile, .keyFile = keyFile});
}

SocketPhone::SocketPhone(TestWorld& world, const char* address)
    : linkOrigin(Link().origin()), linkCode(Link().code()),
      // Short frames, so that a busy machine's delays do not run into the link's time-outs.
      letHostRun([&world] { world.RunFrame(0.001); }), descriptor(Connect(linkOrigin, address))
{
    if (!linkOrigin.starts_with("https"))
        return;
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // `SSL_new` takes its own reference to the context, so the local one may go when the
    // constructor ends.
    tls.reset(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), descriptor);
    // The handshake needs the host to answer, and the socket does not wait for it. Each unfinished
    // try is therefore followed by a frame of the world.
    EXPECT_TRUE(world.RunUntil([this] { return SSL_connect(tls.get()) == 1; }));
}

// The origin ends before the last slash, and the code starts after the last equals sign.
SocketPhone::SocketPhone(const std::string& joinUrl)
    : linkOrigin(joinUrl.substr(0, joinUrl.rfind('/'))), linkCode(joinUrl.substr(joinUrl.rfind('=') + 1)),
      letHostRun([] { std::this_thread::sleep_for(15ms); }), descriptor(Connect(linkOrigin, "127.0.0.1"))
{}

SocketPhone::~SocketPhone()
{
    close(descriptor);
}

std::string SocketPhone::Get(const std::string& target, const std::string& extraHeaders, std::string host)
{
    Write(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n{}\r\n", target, host.empty() ? HostOf(linkOrigin) : host,
                      extraHeaders));
    // When this gives up, the caller gets whatever part of the response has come, perhaps nothing.
    PumpUntil([this] { return IsWholeResponse(input); });
    return std::exchange(input, {});
}

bool SocketPhone::Upgrade(std::string origin, std::string host)
{
    const std::string headers = fmt::format("Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                                            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nOrigin: {}\r\n",
                                            origin.empty() ? linkOrigin : origin);
    // Still false while `Get` waits, so that `Pump` does not cut the response into frames.
    isWebSocket = Get("/link", headers, std::move(host)).starts_with("HTTP/1.1 101");
    return isWebSocket;
}

Json SocketPhone::Hello(int person, const std::string& name, std::string code)
{
    if (!Upgrade())
        return nullptr;
    const Json hello = {
        {"code", code.empty() ? linkCode : code}, {"token", fmt::format("{:032x}", person)}, {"name", name}};
    SendFrame(Json{{"hello", hello}}.dump());
    return Await();
}

void SocketPhone::Write(std::string_view bytes)
{
    if (tls)
        SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size()));
    else
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void SocketPhone::SendFrame(std::string_view payload, Opcode opcode)
{
    std::string frame{static_cast<char>(0x80 | opcode)};
    // The bit 0x80 says that a mask follows, as a client's frames need. From 126 bytes on, the
    // marker 126 (0xFE with that bit) comes before a size in two bytes, high byte first: 300
    // becomes 1 and 44.
    if (payload.size() < 126)
        frame += static_cast<char>(0x80 | payload.size());
    else
        frame += {'\xFE', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
    frame.append(4, '\0');  // a mask that changes nothing
    Write(frame.append(payload));
}

void SocketPhone::Pump()
{
    char bytes[4096];
    while (!closed) {
        // At the end of the stream `read` gives 0 and leaves `errno` alone, so an old EAGAIN would
        // make a closed connection look open.
        errno = 0;
        const auto count = tls ? SSL_read(tls.get(), bytes, sizeof bytes) : read(descriptor, bytes, sizeof bytes);
        if (count <= 0) {
            closed = errno != EAGAIN;
            break;
        }
        input.append(bytes, static_cast<std::size_t>(count));
    }
    // Runs even when the connection has just closed, so frames that came right before the end
    // still count.
    while (isWebSocket && TakeFrame()) {
    }
}

Json SocketPhone::Await()
{
    if (!PumpUntil([this] { return !frames.empty(); }))
        return nullptr;
    Json frame = std::move(frames.front());
    frames.pop_front();
    return frame;
}

bool SocketPhone::TakeFrame()
{
    const auto byte = [this](std::size_t index) -> std::size_t { return static_cast<std::uint8_t>(input[index]); };
    // A server's frames bear no mask, so the second byte is the size itself, or 126 when two more
    // bytes hold it.
    const std::size_t headSize = input.size() >= 2 && byte(1) == 126 ? 4 : 2;
    if (input.size() < headSize)
        return false;
    const std::size_t size = headSize == 4 ? byte(2) << 8 | byte(3) : byte(1);
    if (input.size() < headSize + size)
        return false;
    const std::string payload = input.substr(headSize, size);
    switch (byte(0) & 0x0F) {
    case kText: frames.push_back(Json::parse(payload)); break;
    case kPing: SendFrame(payload, kPong); break;
    case kClose: closed = true; break;
    }
    input.erase(0, headSize + size);
    return true;
}

bool SocketPhone::PumpUntil(const std::function<bool()>& condition)
{
    // With frames of 1 ms, 2000 rounds are 2 simulated seconds; with sleeps of 15 ms they are at
    // least 30 real ones.
    for (int frame = 0; frame < 2000 && !closed && !condition(); ++frame) {
        letHostRun();
        Pump();
    }
    // Asked again because the last round may have brought both the answer and the close.
    return condition();
}
