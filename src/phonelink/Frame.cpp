#include "phonelink/Frame.h"

#include <nlohmann/json.hpp>

namespace phonelink {

Json ParseFrame(std::string_view text)
{
    constexpr int kMaxDepth = 8;
    bool tooDeep = false;
    const auto keepShallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    Json frame = Json::parse(text, keepShallow, /*allow_exceptions=*/false);
    return frame.is_object() && !tooDeep ? std::move(frame) : Json();
}

std::optional<std::string> FindText(const Json& frame, std::string_view section, std::string_view key)
{
    const auto members = frame.find(section);
    if (members == frame.end())
        return std::nullopt;
    const auto value = members->find(key);
    if (value == members->end() || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

}  // namespace phonelink
