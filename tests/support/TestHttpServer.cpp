/*
 * Answers HTTP requests from within the engine's frames, with no thread of its own. `BeginFrame`
 * accepts the connections that are waiting, then gives each open one a turn in `Serve`. That reads
 * until the request is whole, records it in `requests` and queues the reply found in `answers`. No
 * socket blocks, so a request or a reply may take several frames.
 */
#include "support/TestHttpServer.h"

#include "support/TestWorld.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace {

std::optional<TestHttpServer::Request> ParseIfComplete(const std::string& text)
{
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return std::nullopt;

    TestHttpServer::Request request{.body = text.substr(headEnd + 4)};
    const std::size_t length = text.find(kLengthHeader);
    // Both `npos` and a match inside the body fail `length < headEnd`, so a request without a
    // length is complete as soon as its head is.
    if (length < headEnd && request.body.size() < std::stoul(text.substr(length + kLengthHeader.size())))
        return std::nullopt;
    std::istringstream(text) >> request.method >> request.path;
    return request;
}

}  // namespace

TestHttpServer::TestHttpServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
{
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    // The port in `local` is 0, which asks the system for a free one. `getsockname` must follow
    // `bind`, as it writes the port that was given back into `local`.
    if (bind(listener, generic, size) != 0 || listen(listener, 64) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("the test's web server cannot listen");
    port = ntohs(local.sin_port);
}

TestHttpServer::~TestHttpServer()
{
    for (const Connection& connection : connections)
        close(connection.socket);
    close(listener);
}

std::string TestHttpServer::address() const
{
    return fmt::format("http://127.0.0.1:{}", port);
}

bool TestHttpServer::ServeUntil(TestWorld& world, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        world.RunFrame();
    return condition();
}

void TestHttpServer::BeginFrame()
{
    for (int accepted; (accepted = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        connections.push_back({accepted});
    for (Connection& connection : connections)
        Serve(connection);
}

void TestHttpServer::Serve(Connection& connection)
{
    if (!connection.hasRequest) {
        char block[4096];
        for (ssize_t count; (count = read(connection.socket, block, sizeof block)) > 0;)
            connection.received.append(block, count);
        const auto request = ParseIfComplete(connection.received);
        if (!request)
            return;
        connection.hasRequest = true;
        requests.push_back(*request);
        // Chosen once, when the request is whole, so later changes to `answers` do not reach it.
        // The key is the full target, query included. A withheld answer leaves `unsent` empty and
        // the connection waiting.
        if (const Answer& answer = answers[request->path]; !answer.isWithheld) {
            connection.unsent = fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                            answer.status, answer.body.size(), answer.headers, answer.body);
        }
    }
    if (!connection.unsent.empty()) {
        const ssize_t sent = send(connection.socket, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
        // `send` may take only a part, and gives -1 when the socket's buffer is full. The `max`
        // then erases nothing, and the rest waits for the next frame.
        connection.unsent.erase(0, std::max<ssize_t>(sent, 0));
    }
}
