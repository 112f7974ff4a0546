#pragma once

#include <cstdint>
#include <memory>

namespace phonelink {

class Reception;
struct Settings;

/// Serves the controller page over HTTP and carries the phones' frames over WebSockets. It has no thread and no
/// clock of its own, and it sees to it that a misbehaving peer loses nothing but its own connection.
class Server {
public:
    /// Throws, with a message for the person at the host, when it cannot listen.
    Server(const Settings& settings, Reception& reception);
    ~Server();

    std::uint16_t port() const;
    /// The address that players are shown, such as "http://192.168.1.20:7420", from which the page may open a link.
    void Show(std::string origin);

    /// Closes the socket of that admitted phone, if it is still open.
    void HangUp(int deviceId);

    /// Does the socket work that is ready, without waiting.
    void Poll();
    /// Lets time pass for pings, time-outs and rate limits.
    void Advance(double seconds);

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace phonelink
