/*
 * Sends requests to a test server and checks what arrives at either end. A test sets the server's
 * answers by path, starts a request and then calls ServeUntil, which keeps the world and the
 * server going until a condition holds.
 */
#include "engine/net/Http.h"

#include "engine/net/HostAddress.h"
#include "support/TestHttpServer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

struct HttpTest : testing::Test {
    HttpRequest Finish(std::shared_ptr<const HttpRequest> request)
    {
        // Even a request that is bound to fail is not done when it is returned, so a caller can
        // wait for it in the same way.
        EXPECT_FALSE(request->isDone);
        EXPECT_TRUE(TestHttpServer::ServeUntil(world, [&] { return request->isDone; }));
        return *request;
    }

    TestWorld world;
    TestHttpServer& server = Engine::Get<TestHttpServer>();
};

// The url is taken by value because the coroutine keeps its parameters across the wait, where a
// reference could dangle. The body it writes to has to outlive the routine.
Routine CoDownload(std::string url, std::string* body)
{
    const auto request = Http::Get(url);
    co_await Http::WaitFor(request);
    *body = request->body;
}

TEST_F(HttpTest, ARoutineWaitsForBinaryBytesBehindARedirect)
{
    // The length of 3 keeps the zero byte, at which a plain C string would end.
    const std::string picture = std::string("\x89\0\xff", 3) + std::string(300000, 'x');
    server.answers["/old"] = {.status = 302, .headers = "Location: /picture\r\n"};
    server.answers["/picture"] = {.body = picture};

    std::string body;
    SceneObject::Create("Downloader")
        ->AddComponent<Component>()
        ->StartRoutine(CoDownload(server.address() + "/old", &body));

    ASSERT_TRUE(TestHttpServer::ServeUntil(world, [&] { return !body.empty(); }));
    EXPECT_TRUE(body == picture);
}

TEST_F(HttpTest, AFormArrivesEscapedAndInOrderThoughNobodyWaitsForIt)
{
    // The returned request is dropped at once, and the form has to be sent all the same.
    Http::PostForm(server.address() + "/collect", {{"z", "a b&c=d"}, {"empty", ""}, {"a", "é%20"}});

    ASSERT_TRUE(TestHttpServer::ServeUntil(world, [&] { return !server.requests.empty(); }));
    EXPECT_EQ(server.requests[0].method, "POST");
    // The é is two bytes in UTF-8. The percent sign is escaped as well, so %20 in the text becomes
    // %2520.
    EXPECT_EQ(server.requests[0].body, "z=a%20b%26c%3Dd&empty=&a=%C3%A9%2520");
}

TEST_F(HttpTest, FailuresEndTheRequestWithAReasonAndNoBody)
{
    TempFolder folder;
    folder.Write("secret", "secret");
    const std::string file = "file://" + (folder.path() / "secret").string();
    // The huge body has 5000 bytes against a limit of 4999. The redirect leads to a file that
    // exists, so a missing file cannot be what makes it fail.
    server.answers = {{"/missing", {.status = 404, .body = "no"}},
                      {"/huge", {.body = std::string(5000, 'x')}},
                      {"/silent", {.isWithheld = true}},
                      {"/escape", {.status = 302, .headers = "Location: " + file + "\r\n"}}};
    const struct {
        std::string url;
        HttpLimits limits;
        std::string reason;
    } cases[] = {
        {server.address() + "/missing", {}, "404"},
        {server.address() + "/huge", {.bytes = 4999}, "larger than"},
        {server.address() + "/silent", {.seconds = 0.05f}, "Timeout"},
        {server.address() + "/escape", {}, "protocol"},
        {file, {}, "protocol"},
        {"", {}, "URL"},
    };
    for (const auto& [url, limits, reason] : cases) {
        const HttpRequest result = Finish(Http::Get(url, limits));
        EXPECT_FALSE(result.succeeded()) << url;
        EXPECT_THAT(result.error, testing::HasSubstr(reason)) << url;
        EXPECT_EQ(result.body, "") << url;
    }
}

TEST(HostAddress, IsADottedAddress)
{
    EXPECT_THAT(HostAddress(), testing::MatchesRegex("[1-9][0-9]*(\\.[0-9]+){3}"));
}

}  // namespace
