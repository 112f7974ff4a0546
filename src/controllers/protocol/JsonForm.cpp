/*
 * Converts records to and from JSON by running their own `Describe` with a codec that maps each
 * field name to an object member. `WriteJson` sets the id and then lets the writer add the fields.
 * For input, `ReadMessageId` gives the id by which a caller can choose the record type, and
 * `ReadJson` fills that record without comparing ids. Members are looked up by name, so their
 * order does not matter and extra ones are ignored. Both codecs only refer to the JSON object,
 * which has to outlive them.
 */
#include "controllers/protocol/JsonForm.h"

#include "controllers/protocol/FieldCodec.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Takes mutable references because readers share the interface, but never changes a field.
// `ShowTo` relies on this when it casts away const.
class JsonWriter final : public FieldCodec {
public:
    explicit JsonWriter(Json& message) : message(message) {}

    bool isBinary() const override { return false; }
    void Field(const char* name, bool& value) override { message[name] = value; }
    void Field(const char* name, std::int16_t& value) override { message[name] = value; }
    void Field(const char* name, int& value) override { message[name] = value; }
    void Field(const char* name, std::int64_t& value) override { message[name] = value; }
    void Field(const char* name, float& value) override { message[name] = value; }
    void Field(const char* name, std::string& value) override { message[name] = value; }
    void Field(const char* name, std::vector<int>& value) override { message[name] = value; }
    void Field(const char* name, std::vector<std::uint8_t>&) override { Reject(name, "has no JSON form"); }

    void Field(const char* name, Color& value) override
    {
        // Builds two hex digits per channel in the order r, g, b, a, after clamping to 0..1. For
        // example, {1, 0.5, 0, 1} gives 255, 128, 0, 255 and so "FF8000FF".
        std::string digits;
        for (const float channel : {value.r, value.g, value.b, value.a})
            digits += fmt::format("{:02X}", std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
        message[name] = digits;
    }

private:
    Json& message;
};

class JsonReader final : public FieldCodec {
public:
    explicit JsonReader(const Json& message) : message(message) {}

    bool isBinary() const override { return false; }
    void Field(const char* name, bool& value) override { value = Member(name, &Json::is_boolean).get<bool>(); }
    void Field(const char* name, std::int16_t& value) override { value = Whole<std::int16_t>(name, Number(name)); }
    void Field(const char* name, int& value) override { value = Whole<int>(name, Number(name)); }
    void Field(const char* name, std::int64_t& value) override { value = Whole<std::int64_t>(name, Number(name)); }
    void Field(const char* name, std::string& value) override { Member(name, &Json::is_string).get_to(value); }
    void Field(const char* name, std::vector<std::uint8_t>&) override { Reject(name, "has no JSON form"); }

    void WholeOnTheWeb(const char* name, float& value) override
    {
        value = static_cast<float>(Whole<int>(name, Number(name)));
    }

    void Field(const char* name, float& value) override
    {
        const double number = Number(name);
        // The check precedes the cast because converting a double beyond the float range is
        // undefined behaviour.
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
            Reject(name, "is out of range");
        value = static_cast<float>(number);
    }

    void Field(const char* name, Color& value) override
    {
        const auto digits = Member(name, &Json::is_string).get<std::string_view>();
        std::uint32_t rgba = 0;
        // `from_chars` stops at the first character that is not a hex digit, so its end pointer is
        // compared too: "FF80ZZFF" has the right size but stops after four digits. Eight hex
        // digits always fit 32 bits.
        if (digits.size() != 8 || std::from_chars(digits.begin(), digits.end(), rgba, 16).ptr != digits.end())
            Reject(name, "is not a colour");
        // Shifts one byte down and scales it to 0..1: in "FF8000FF" the shift by 16 yields 0x80,
        // thus 128 / 255, or about 0.502.
        const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
        value = {channel(24), channel(16), channel(8), channel(0)};
    }

    void Field(const char* name, std::vector<int>& value) override
    {
        // The message replaces earlier contents instead of adding to them. If an element is
        // rejected, those before it stay in the vector.
        value.clear();
        for (const Json& element : Member(name, &Json::is_array)) {
            if (!element.is_number())
                Reject(name, "has the wrong type");
            value.push_back(Whole<int>(name, element.get<double>()));
        }
    }

private:
    // Checks presence and type before a caller converts the value, so a bad message ends in
    // `MalformedMessage` rather than in the library's own exception. `find` also returns the end
    // for a value that is not an object, which then counts as a missing member.
    const Json& Member(const char* name, bool (Json::*hasRightType)() const) const
    {
        const auto member = message.find(name);
        if (member == message.end())
            Reject(name, "is missing");
        if (!(*member.*hasRightType)())
            Reject(name, "has the wrong type");
        return *member;
    }

    // Integers pass through a double as well, so 3.0 suits an integer field as much as 3; whole
    // numbers are exact up to 2^53.
    double Number(const char* name) const { return Member(name, &Json::is_number).get<double>(); }

    /// Rounds half to even.
    template <class Integer>
    static Integer Whole(const char* name, double number)
    {
        // Derived from the minimum, a power of two that a double holds exactly, which the largest
        // 64-bit integer is not. The upper bound is therefore exclusive. For 16 bits it is 32768:
        // 32767.4 rounds to 32767 and passes, while 32767.5 rounds to 32768 and is rejected.
        constexpr double kLimit = -static_cast<double>(std::numeric_limits<Integer>::min());
        const double rounded = std::nearbyint(number);
        if (!std::isfinite(rounded) || rounded < -kLimit || rounded >= kLimit)
            Reject(name, "is out of range");
        return static_cast<Integer>(rounded);
    }

    const Json& message;
};

}  // namespace

Json WriteJson(const MessageBase& record)
{
    Json message;
    // Shares the object with the fields, so a record field named "id" would replace it.
    message["id"] = static_cast<std::int16_t>(record.messageId());
    JsonWriter writer(message);
    record.ShowTo(writer);
    return message;
}

MsgTypes ReadMessageId(const Json& message)
{
    std::int16_t id = 0;
    JsonReader(message).Field("id", id);
    // The cast does not check that the number names an enumerator, so callers have to expect ids
    // that match no record.
    return static_cast<MsgTypes>(id);
}

void ReadJson(const Json& message, MessageBase& record)
{
    JsonReader reader(message);
    // Fields are assigned one by one, so after an exception the record keeps the values read
    // before the rejected one.
    record.Describe(reader);
}
