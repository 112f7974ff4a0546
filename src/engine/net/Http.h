#pragma once

#include "engine/scene/Routine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The outcome of a web request, filled in at the start of some later frame.
struct HttpRequest {
    bool succeeded() const { return isDone && error.empty(); }

    bool isDone = false;
    /// Why it failed: a refused address, the network, a limit, or a status of 400 and up.
    std::string error;
    int status = 0;
    std::string body;  // empty after a failure
};

struct HttpLimits {
    float seconds = 15;  // on the wall clock
    std::size_t bytes = 8 << 20;
};

/// Web requests that never block a frame, over http and https only. A request goes on when its result is dropped.
///
///     const auto request = Http::Get(address);
///     co_await Http::WaitFor(request);
namespace Http {

using Form = std::vector<std::pair<std::string, std::string>>;

std::shared_ptr<const HttpRequest> Get(const std::string& url, HttpLimits limits = {});
/// Escapes the names and values, and sends them in order.
std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const Form& form, HttpLimits limits = {});
Routine WaitFor(std::shared_ptr<const HttpRequest> request);

/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Http
