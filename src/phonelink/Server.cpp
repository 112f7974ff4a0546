// Everything that needs Beast is in this one file, because its headers take most of a minute to compile.
#include "phonelink/Server.h"

#include "phonelink/Origin.h"

#include "phonelink/Reception.h"
#include "phonelink/Settings.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <vector>

namespace phonelink {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket>;
using ErrorCode = beast::error_code;

constexpr std::size_t kMaxFrameBytes = 4096;
constexpr std::size_t kMaxUnsentBytes = 256 * 1024;
constexpr std::size_t kMaxVisitors = 128;  // sockets that are not admitted phones
constexpr double kHelloSeconds = 5;
constexpr double kIdleSeconds = 10;  // between a browser's requests
constexpr double kFarewellSeconds = 1;
constexpr double kPingSeconds = 0.5;
constexpr double kSilenceSeconds = 3.5;
// Two thumbs on a 120 Hz screen stay below the rate; the burst is what a Wi-Fi hiccup lets through in one go.
constexpr double kMessagesPerSecond = 300;
constexpr double kMessageBurst = 1000;
constexpr auto kPollBudget = std::chrono::milliseconds(4);

/// The stream under a WebSocket, counting what it reads. The WebSocket reads through the empty pieces of a message
/// without a word, so these bytes are how such pieces come to count against the peer's rate.
template <class Next>
class CountingStream {
public:
    using executor_type = typename Next::executor_type;
    using next_layer_type = Next;

    template <class... Arguments>
    explicit CountingStream(Arguments&&... arguments) : next(std::forward<Arguments>(arguments)...)
    {}

    executor_type get_executor() { return next.get_executor(); }
    Next& next_layer() { return next; }
    const Next& next_layer() const { return next; }
    std::size_t bytesRead() const { return *count; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler)
    {
        next.async_read_some(buffers, [count = count, handler = std::forward<Handler>(handler)](
                                          ErrorCode error, std::size_t bytes) mutable {
            *count += bytes;
            std::move(handler)(error, bytes);
        });
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler)
    {
        next.async_write_some(buffers, std::forward<Handler>(handler));
    }

    friend void teardown(beast::role_type role, CountingStream& stream, ErrorCode& error)
    {
        using websocket::teardown;
        teardown(role, stream.next, error);
    }

    template <class Handler>
    friend void async_teardown(beast::role_type role, CountingStream& stream, Handler&& handler)
    {
        using websocket::async_teardown;
        async_teardown(role, stream.next, std::forward<Handler>(handler));
    }

private:
    Next next;
    std::shared_ptr<std::size_t> count = std::make_shared<std::size_t>(0);  // outlives a pending read
};

/// What a peer's frame takes on the wire beyond its payload: two bytes, the length, and the mask.
std::size_t FrameOverhead(std::size_t payloadBytes)
{
    return payloadBytes < 126 ? 6 : 8;
}

/// One peer's socket and its limits, whatever runs over it.
class Connection {
public:
    Connection(Reception& reception, std::string address) : reception(reception), peerAddress(std::move(address)) {}
    virtual ~Connection() = default;

    const std::string& address() const { return peerAddress; }
    bool isClosed() const { return closed; }
    bool isVisitor() const { return !closed && !deviceId; }
    bool isDevice(int id) const { return deviceId == id; }

    virtual void Start() = 0;

    void Advance(double seconds)
    {
        allowance = std::min(kMessageBurst, allowance + seconds * kMessagesPerSecond);
        CountUnheardFrames();
        if (allowance < 0)
            Close();
        secondsLeft -= seconds;
        sincePing += seconds;
        if (secondsLeft <= 0) {
            Close();
        } else if (deviceId && sincePing >= kPingSeconds) {
            sincePing = 0;
            Ping();
        }
    }

    void Close()
    {
        if (std::exchange(closed, true))
            return;
        CloseSocket();
        if (deviceId)
            reception.Depart(*std::exchange(deviceId, std::nullopt));
    }

protected:
    virtual void Ping() = 0;
    virtual void CloseSocket() = 0;
    /// Since the connection was opened, in the WebSocket's own form.
    virtual std::size_t bytesRead() const = 0;

    /// From now on, the bytes that no heard frame accounts for count as the smallest frames that they could be.
    void StartCountingFrames()
    {
        accountedBytes = bytesRead();
        isCountingFrames = true;
    }
    void Account(std::size_t payloadBytes) { accountedBytes += payloadBytes + FrameOverhead(payloadBytes); }

    /// Whether to go on after an operation has completed.
    bool Survives(ErrorCode error)
    {
        if (error)
            Close();
        return !closed;
    }

    /// Counts a request or frame against the peer's rate, and tells whether to go on.
    bool Heard()
    {
        if (--allowance < 0)
            Close();
        if (deviceId)
            secondsLeft = kSilenceSeconds;
        return !closed;
    }

    Reception& reception;
    std::optional<int> deviceId;
    double secondsLeft = kHelloSeconds;

private:
    /// Bytes that have been read but not heard of are either a message still on its way in or pieces that nobody
    /// hears of. They are charged for as the smallest frames until they are heard of, and then given back.
    void CountUnheardFrames()
    {
        if (!isCountingFrames || closed)
            return;
        const std::size_t read = bytesRead();
        const std::size_t unheard = read > accountedBytes ? read - accountedBytes : 0;
        const auto frames = static_cast<double>(unheard / FrameOverhead(0));
        allowance = std::min(kMessageBurst, allowance - (frames - unheardFrames));
        unheardFrames = frames;
    }

    std::string peerAddress;
    std::size_t accountedBytes = 0;
    double unheardFrames = 0;  // charged for so far
    bool isCountingFrames = false;
    double allowance = kMessageBurst;
    double sincePing = 0;
    bool closed = false;
};

/// A connection over plain TCP or TLS. It answers HTTP requests until one of them upgrades it to a WebSocket.
template <class Stream>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    template <class... StreamArguments>
    StreamConnection(Reception& reception, std::string address, const std::string& shownOrigin,
                     StreamArguments&&... arguments)
        : Connection(reception, std::move(address)), shownOrigin(shownOrigin),
          socket(std::forward<StreamArguments>(arguments)...)
    {}

    void Start() override
    {
        if constexpr (kSecure)
            socket.next_layer().next_layer().async_handshake(asio::ssl::stream_base::server,
                                                             Then(&StreamConnection::ReadRequest));
        else
            ReadRequest();
    }

private:
    static constexpr bool kSecure = std::is_same_v<Stream, TlsStream>;

    /// Every operation shares this one handler type, which spares the compiler most of its work.
    struct Continuation {
        void operator()(ErrorCode error, std::size_t = 0) const
        {
            if (self->Survives(error))
                (*self.*next)();
        }

        std::shared_ptr<StreamConnection> self;
        void (StreamConnection::*next)();
    };

    Continuation Then(void (StreamConnection::*next)()) { return {this->shared_from_this(), next}; }

    void ReadRequest()
    {
        parser.emplace();
        http::async_read(socket.next_layer(), input, *parser, Then(&StreamConnection::OnRequest));
    }

    void OnRequest()
    {
        if (!Heard())
            return;
        secondsLeft = kIdleSeconds;
        const auto& request = parser->get();
        if (request.method() != http::verb::get)
            Decline(http::status::method_not_allowed);
        else if (request.target() == "/link" && websocket::is_upgrade(request))
            Upgrade();
        else if (auto resource = reception.Fetch(request.target()))
            Respond(http::status::ok, std::move(*resource));
        else
            Decline(http::status::not_found);
    }

    void Decline(http::status status) { Respond(status, {"text/plain", std::string(http::obsolete_reason(status))}); }

    void Respond(http::status status, Resource resource)
    {
        const auto& request = parser->get();
        response = {status, request.version(), std::move(resource.body)};
        response.set(http::field::content_type, resource.type);
        response.set(http::field::cache_control, "no-cache");
        response.set("X-Content-Type-Options", "nosniff");
        response.keep_alive(request.keep_alive() && request.method() == http::verb::get);
        response.prepare_payload();
        http::async_write(socket.next_layer(), response, Then(&StreamConnection::OnResponded));
    }

    void OnResponded()
    {
        if (response.keep_alive())
            ReadRequest();
        else
            Close();
    }

    /// Browsers always name the page that opens a WebSocket; a peer that names none is not a web page. The page must
    /// have come from an address that this host shows or was reached at: the request's own Host says nothing, since
    /// a stranger's page whose name has been pointed at this host sends its name there.
    bool ComesFromOurPage() const
    {
        const auto& request = parser->get();
        const auto origin = request.find(http::field::origin);
        if (origin == request.end())
            return true;
        ErrorCode error;
        const Tcp::endpoint local = beast::get_lowest_layer(socket).local_endpoint(error);
        if (error)
            return false;
        const asio::ip::address address = local.address();
        const std::string host = address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
        const auto value = origin->value();
        return IsOurOrigin({value.data(), value.size()}, shownOrigin, kSecure, host, address.is_loopback(),
                           local.port());
    }

    void Upgrade()
    {
        if (!ComesFromOurPage()) {
            Decline(http::status::forbidden);
            return;
        }
        secondsLeft = kHelloSeconds;
        input.clear();
        socket.read_message_max(kMaxFrameBytes);
        socket.auto_fragment(false);
        socket.control_callback([this](websocket::frame_type, beast::string_view payload) {
            Account(payload.size());
            Heard();
        });
        socket.async_accept(parser->get(), Then(&StreamConnection::OnAccepted));
    }

    void OnAccepted()
    {
        StartCountingFrames();
        ReadFrame();
    }

    void ReadFrame() { socket.async_read(input, Then(&StreamConnection::OnFrame)); }

    void OnFrame()
    {
        if (!socket.got_text())
            Close();
        Account(input.size());
        if (!Heard())
            return;
        // Read where it lies: the buffer keeps its storage from one frame to the next.
        const auto data = input.data();
        const std::string_view frame(static_cast<const char*>(data.data()), data.size());
        if (deviceId)
            reception.Receive(*deviceId, frame);
        else
            OnHello(frame);
        input.clear();
        if (deviceId)
            ReadFrame();
    }

    void OnHello(std::string_view hello)
    {
        deviceId = reception.Admit(hello, address(), [weak = this->weak_from_this()](const std::string& frame) {
            if (const auto self = weak.lock())
                self->Send(frame);
        });
        secondsLeft = deviceId ? kSilenceSeconds : kFarewellSeconds;
    }

    void Send(const std::string& frame)
    {
        unsentBytes += frame.size();
        if (unsentBytes > kMaxUnsentBytes)
            Close();
        if (isClosed())
            return;
        unsent.push_back(frame);
        if (unsent.size() == 1)
            WriteFrame();
    }

    void WriteFrame() { socket.async_write(asio::buffer(unsent.front()), Then(&StreamConnection::OnFrameWritten)); }

    void OnFrameWritten()
    {
        unsentBytes -= unsent.front().size();
        unsent.pop_front();
        if (!unsent.empty())
            WriteFrame();
        else if (!deviceId)  // that was the refusal
            socket.async_close(websocket::close_code::policy_error, Then(&StreamConnection::Close));
    }

    void Ping() override
    {
        if (!std::exchange(pinging, true))
            socket.async_ping({}, Then(&StreamConnection::OnPinged));
    }

    void OnPinged() { pinging = false; }

    void CloseSocket() override
    {
        ErrorCode ignored;
        beast::get_lowest_layer(socket).close(ignored);
    }

    const std::string& shownOrigin;  // the listener's, which outlives every connection
    std::size_t bytesRead() const override { return socket.next_layer().bytesRead(); }

    websocket::stream<CountingStream<Stream>, false> socket;
    beast::flat_buffer input;
    std::optional<http::request_parser<http::empty_body>> parser;
    http::response<http::string_body> response;
    std::deque<std::string> unsent;
    std::size_t unsentBytes = 0;
    bool pinging = false;
};

asio::ssl::context LoadCertificate(const Settings& settings)
{
    asio::ssl::context context(asio::ssl::context::tls_server);
    ErrorCode error;
    context.use_certificate_chain_file(settings.certificateFile, error);
    if (!error)
        context.use_private_key_file(settings.keyFile, asio::ssl::context::pem, error);
    if (error)
        throw std::runtime_error(
            fmt::format("Cannot serve HTTPS with the certificate {} and the key {} ({}). "
                        "Set ZUPLETS_TLS_CERT and ZUPLETS_TLS_KEY to a matching pair of PEM files.",
                        settings.certificateFile.string(), settings.keyFile.string(), error.message()));
    return context;
}

Tcp::endpoint EndpointOf(const Settings& settings)
{
    if (settings.address.empty())
        return {Tcp::v4(), settings.port};
    ErrorCode error;
    const auto address = asio::ip::make_address(settings.address, error);
    if (error)
        throw std::runtime_error(fmt::format("ZUPLETS_ADDRESS must be an IP address, not \"{}\"", settings.address));
    return {address, settings.port};
}

Tcp::acceptor OpenAcceptor(asio::io_context& io, const Tcp::endpoint& endpoint)
{
    try {
        return {io, endpoint};
    } catch (const boost::system::system_error& failure) {
        if (failure.code() == asio::error::address_in_use)
            throw std::runtime_error(fmt::format(
                "Port {} is already in use. Is the game running twice? Set ZUPLETS_PORT to use another port.",
                endpoint.port()));
        throw std::runtime_error(
            fmt::format("Cannot listen on {} port {} ({}). Choose others with ZUPLETS_ADDRESS and ZUPLETS_PORT.",
                        endpoint.address().to_string(), endpoint.port(), failure.code().message()));
    }
}

}  // namespace

class Server::Listener {
public:
    Listener(const Settings& settings, Reception& reception)
        : reception(reception), acceptor(OpenAcceptor(io, EndpointOf(settings)))
    {
        if (settings.secure())
            tls = LoadCertificate(settings);
    }

    std::uint16_t port() const { return acceptor.local_endpoint().port(); }
    void Show(std::string origin) { shownOrigin = std::move(origin); }

    void HangUp(int deviceId)
    {
        for (const auto& connection : connections)
            if (connection->isDevice(deviceId))
                connection->Close();
    }

    void Poll()
    {
        if (!accepting)
            Accept();
        // However much the peers send, the game gets its frame.
        const auto deadline = std::chrono::steady_clock::now() + kPollBudget;
        io.restart();
        while (io.poll_one() > 0 && std::chrono::steady_clock::now() < deadline) {
        }
        std::erase_if(connections, [](const auto& connection) { return connection->isClosed(); });
    }

    void Advance(double seconds)
    {
        for (const auto& connection : connections)
            connection->Advance(seconds);
    }

private:
    void Accept()
    {
        accepting = true;
        acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            accepting = false;
            if (error)  // out of descriptors, most likely: the next poll tries again
                return;
            Adopt(std::move(socket));
            Accept();
        });
    }

    void Adopt(Tcp::socket socket)
    {
        ErrorCode error;
        const std::string address = socket.remote_endpoint(error).address().to_string();
        if (error)
            return;
        socket.set_option(Tcp::no_delay(true), error);
        MakeRoomForVisitor();
        if (tls)
            connections.push_back(std::make_shared<StreamConnection<TlsStream>>(reception, address, shownOrigin,
                                                                                std::move(socket), *tls));
        else
            connections.push_back(
                std::make_shared<StreamConnection<Tcp::socket>>(reception, address, shownOrigin, std::move(socket)));
        connections.back()->Start();
    }

    /// At the limit, whoever holds the most sockets loses the oldest, so a newcomer always gets in.
    void MakeRoomForVisitor()
    {
        std::map<std::string_view, std::vector<Connection*>> visitorsByAddress;
        std::size_t visitors = 0;
        for (const auto& connection : connections) {
            if (connection->isVisitor()) {
                visitorsByAddress[connection->address()].push_back(connection.get());
                ++visitors;
            }
        }
        if (visitors < kMaxVisitors)
            return;
        const auto socketCount = [](const auto& entry) { return entry.second.size(); };
        std::ranges::max_element(visitorsByAddress, {}, socketCount)->second.front()->Close();
    }

    std::string shownOrigin;
    Reception& reception;
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    Tcp::acceptor acceptor;
    std::vector<std::shared_ptr<Connection>> connections;  // oldest first
    bool accepting = false;
};

Server::Server(const Settings& settings, Reception& reception)
    : listener(std::make_unique<Listener>(settings, reception))
{}

Server::~Server() = default;

std::uint16_t Server::port() const
{
    return listener->port();
}

void Server::Show(std::string origin)
{
    listener->Show(std::move(origin));
}

void Server::HangUp(int deviceId)
{
    listener->HangUp(deviceId);
}

void Server::Poll()
{
    listener->Poll();
}

void Server::Advance(double seconds)
{
    listener->Advance(seconds);
}

}  // namespace phonelink
