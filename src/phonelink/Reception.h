#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace phonelink {

/// A file of the controller page, or a generated one.
struct Resource {
    std::string type;
    std::string body;
};

/// Carries text frames to one phone.
using Outlet = std::function<void(const std::string& frame)>;

/// The side of the link that phones talk to, whether over a socket or from inside the process.
class Reception {
public:
    /// Answers a phone's first frame through `outlet`, and gives its device id unless it was refused.
    virtual std::optional<int> Admit(std::string_view hello, const std::string& address, Outlet outlet) = 0;
    virtual void Receive(int deviceId, std::string_view frame) = 0;
    virtual void Depart(int deviceId) = 0;
    virtual std::optional<Resource> Fetch(std::string_view target) const = 0;

protected:
    ~Reception() = default;
};

}  // namespace phonelink
