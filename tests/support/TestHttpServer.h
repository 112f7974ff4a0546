#pragma once

#include "engine/scene/Engine.h"

#include <functional>
#include <list>
#include <map>

class TestWorld;

/// A web server on the loopback interface. It lives in the test's own thread: `Engine::Get<TestHttpServer>()` starts
/// it, and it serves as frames run.
class TestHttpServer final : public System {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    struct Answer {
        int status = 200;
        std::string body;
        std::string headers;  // whole lines
        bool isWithheld = false;
    };

    TestHttpServer();
    ~TestHttpServer() override;

    /// "http://127.0.0.1:port".
    std::string address() const;
    /// Runs frames for as long as the sockets need, since simulated time says nothing about them. False on giving up.
    [[nodiscard]] static bool ServeUntil(TestWorld& world, const std::function<bool()>& condition);

    void BeginFrame() override;

    /// By path. Any other path gets an empty 200.
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

private:
    struct Connection {
        int socket;
        std::string received;
        std::string unsent;
        bool hasRequest = false;
    };

    void Serve(Connection& connection);

    int listener;
    int port = 0;
    std::list<Connection> connections;
};
