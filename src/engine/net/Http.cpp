/*
 * Runs web requests side by side through libcurl's multi interface. `Http::Get` and
 * `Http::PostForm` have the engine's `HttpClient` add a `Transfer`, which shares an `HttpRequest`
 * with the caller. `BeginFrame` moves the transfers on, and a finished one writes its outcome into
 * that request and is erased. Nothing is sent before the next `BeginFrame`, and a routine in
 * `WaitFor` goes on once `isDone` is set.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <list>

namespace {

constexpr const char* kProtocols = "http,https";
// A `long`, because `curl_easy_setopt` is variadic and reads exactly that type.
constexpr long kMaxRedirects = 5;

/// One request under way.
class Transfer {
public:
    Transfer(CURLM* client, const std::string& url, const std::optional<std::string>& form, HttpLimits limits)
        : multi(client), maxBytes(limits.bytes)
    {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // libcurl takes 0 as no time-out at all, so a limit that rounds to 0 becomes 1 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(limits.seconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out would wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl holds on to `this`, so a transfer must not move: copying is deleted, and
        // `std::list` keeps its elements in place.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An empty form still makes a POST. libcurl copies the text, so the caller's string may
        // go.
        if (form)
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str());
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // The handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    bool Is(const CURL* handle) const { return easy == handle; }

    void Finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->status = static_cast<int>(status);
        request->isDone = true;
        // The write error comes from `Receive` refusing a block. The status is kept after a
        // failure too: a 404 leaves 404, an error and an empty body.
        if (result == CURLE_WRITE_ERROR)
            request->error = fmt::format("The answer is larger than {} bytes", maxBytes);
        else if (result != CURLE_OK)
            request->error = curl_easy_strerror(result);
        else if (status >= 400)
            request->error = fmt::format("HTTP status {}", status);
        else
            request->body = std::move(received);
    }

    const std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Tested before appending, so no more than `maxBytes` is ever held: with a limit of 10 and
        // 8 received, a block of 3 is refused. Returning less than `count` makes libcurl abort.
        if (transfer.received.size() + count > transfer.maxBytes)
            return 0;
        transfer.received.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::size_t maxBytes;
    std::string received;
};

class HttpClient final : public System {
public:
    std::shared_ptr<const HttpRequest> Start(const std::string& url, const std::optional<std::string>& form,
                                             HttpLimits limits)
    {
        return transfers.emplace_back(multi.get(), url, form, limits).request;
    }

    void BeginFrame() override
    {
        if (transfers.empty())
            return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            const auto ended = std::ranges::find_if(
                transfers, [&](const Transfer& transfer) { return transfer.Is(message->easy_handle); });
            // The result is read before the erase, because removing the handle invalidates the
            // message.
            ended->Finish(message->data.result);
            transfers.erase(ended);
        }
    }

private:
    // Declared before `transfers` and so destroyed after them, as their destructors still use it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::list<Transfer> transfers;
};

}  // namespace

namespace Http {

std::shared_ptr<const HttpRequest> Get(const std::string& url, HttpLimits limits)
{
    return Engine::Get<HttpClient>().Start(url, std::nullopt, limits);
}

std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const Form& form, HttpLimits limits)
{
    std::string body;
    // Each pair adds at least "=", so only the first goes without "&": a with "x y" and b with
    // "1&2" become a=x%20y&b=1%262.
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    return Engine::Get<HttpClient>().Start(url, body, limits);
}

// Takes the pointer by value, so that the routine's own copy keeps the request alive between
// frames.
Routine WaitFor(std::shared_ptr<const HttpRequest> request)
{
    co_await Until([&] { return request->isDone; });
}

std::string Escape(std::string_view text)
{
    // A length of 0 would make libcurl look for a terminating null, which a view need not have.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace Http
