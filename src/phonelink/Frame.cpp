#include "phonelink/Frame.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>

namespace phonelink {
namespace {

/// Walks a frame's text alongside a document read before. It goes on only while it is sure that a fresh reading
/// would give the same member here, of the same type, and gives up at anything else: another key, type or length,
/// an escape or a byte outside printable ASCII in a text, a number of more than 18 digits or out of a double's range.
/// A walk that does not write tells whether one that writes would get to the end.
template <bool kWrites>
class Walk {
public:
    explicit Walk(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    bool Frame(Json& document)
    {
        SkipSpace();
        if (!Object(document))
            return false;
        SkipSpace();
        return at == end;
    }

private:
    bool Value(Json& kept)
    {
        SkipSpace();
        if (at == end)
            return false;
        switch (*at) {
        case '{': return Object(kept);
        case '[': return Array(kept);
        case '"': return Text(kept);
        case 't': return Literal("true") && Boolean(kept, true);
        case 'f': return Literal("false") && Boolean(kept, false);
        case 'n': return Literal("null") && kept.is_null();
        default: return Number(kept);
        }
    }

    bool Object(Json& kept)
    {
        return kept.is_object() && Sequence(kept.get_ref<Json::object_t&>(), '{', '}', [this](auto& member) {
                   std::string_view key;
                   SkipSpace();
                   if (!Quoted(key) || key != member.first)
                       return false;
                   SkipSpace();
                   return Take(':') && Value(member.second);
               });
    }

    bool Array(Json& kept)
    {
        return kept.is_array() &&
               Sequence(kept.get_ref<Json::array_t&>(), '[', ']', [this](Json& element) { return Value(element); });
    }

    /// The items between brackets, as many as the kept list has, each read by `readOne`, with commas between them.
    template <class Items, class ReadOne>
    bool Sequence(Items& items, char open, char close, const ReadOne& readOne)
    {
        if (!Take(open))
            return false;
        SkipSpace();
        if (Take(close))
            return items.empty();
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (!readOne(*item))
                return false;
            SkipSpace();
            if (!Take(std::next(item) == items.end() ? close : ','))
                return false;
        }
        return !items.empty();
    }

    bool Text(Json& kept)
    {
        std::string_view text;
        if (!Quoted(text) || !kept.is_string())
            return false;
        auto& value = kept.get_ref<std::string&>();
        // Within its capacity it takes no new storage.
        if (text.size() > value.capacity())
            return false;
        if constexpr (kWrites)
            value.assign(text);
        return true;
    }

    bool Boolean(Json& kept, bool value)
    {
        if (!kept.is_boolean())
            return false;
        if constexpr (kWrites)
            kept.get_ref<bool&>() = value;
        return true;
    }

    /// Only what JSON calls a number: no plus sign, no leading zero, digits on both sides of the point.
    bool Number(Json& kept)
    {
        const char* start = at;
        const bool isNegative = Take('-');
        const char* digits = at;
        if (Take('0')) {
        } else if (at != end && *at >= '1' && *at <= '9') {
            SkipDigits();
        } else {
            return false;
        }
        const auto digitCount = at - digits;
        bool isWhole = true;
        if (Take('.')) {
            isWhole = false;
            if (!SkipDigits())
                return false;
        }
        if (Take('e') || Take('E')) {
            isWhole = false;
            if (!Take('+'))
                Take('-');
            if (!SkipDigits())
                return false;
        }
        if (isWhole) {
            // Eighteen digits always fit; longer ones may become a double, which the full reading decides.
            if (digitCount > 18)
                return false;
            std::uint64_t magnitude = 0;
            for (const char* digit = digits; digit != at; ++digit)
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(*digit - '0');
            if (isNegative) {
                if (!kept.is_number_integer() || kept.is_number_unsigned())
                    return false;
                if constexpr (kWrites)
                    kept.get_ref<Json::number_integer_t&>() = -static_cast<Json::number_integer_t>(magnitude);
            } else {
                if (!kept.is_number_unsigned())
                    return false;
                if constexpr (kWrites)
                    kept.get_ref<Json::number_unsigned_t&>() = magnitude;
            }
            return true;
        }
        if (!kept.is_number_float())
            return false;
        // Correctly rounded, as the full reading is; out of range is left to it.
        double value = 0;
        const auto [last, error] = std::from_chars(start, at, value);
        if (error != std::errc() || last != at)
            return false;
        if constexpr (kWrites)
            kept.get_ref<Json::number_float_t&>() = value;
        return true;
    }

    bool Quoted(std::string_view& text)
    {
        if (!Take('"'))
            return false;
        const char* start = at;
        for (; at != end && *at != '"'; ++at)
            if (*at == '\\' || static_cast<unsigned char>(*at) < 0x20 || static_cast<unsigned char>(*at) > 0x7F)
                return false;
        if (at == end)
            return false;
        text = {start, static_cast<std::size_t>(at - start)};
        ++at;
        return true;
    }

    bool Literal(std::string_view word)
    {
        if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    }

    bool Take(char c)
    {
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }

    bool SkipDigits()
    {
        const char* start = at;
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        return at != start;
    }

    void SkipSpace()
    {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    }

    const char* at;
    const char* end;
};

}  // namespace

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

bool RereadFrame(std::string_view text, Json& document)
{
    // The first walk only looks, so that a document it gives up on is left whole.
    if (!Walk<false>(text).Frame(document))
        return false;
    Walk<true>(text).Frame(document);
    return true;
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
