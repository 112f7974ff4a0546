/*
 * Turns nodes of content data into numbers, enumerators, colours, vectors, rotations, curves and
 * gradients. Each `Read` picks a form by whether the node is text or a list, and many accept a
 * short form, such as one number for a whole vector. The parsing rests on `ParseWhole`, and
 * whatever does not fit goes to the node's `Fail`, which does not return.
 */
#include "engine/data/Codecs.h"

#include <fmt/format.h>

#include <charconv>

namespace detail {
namespace {

// Succeeds only if the number takes up the whole text, so `12px`, an empty text and surrounding
// spaces are all refused. `base` is left out for floating-point numbers.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& number, Base... base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

float ReadFloat(const DataNode& node)
{
    return static_cast<float>(ReadNumber(node));
}

template <class V>
void ReadFloats(V& value, const DataNode& node)
{
    std::array<float, detail::FloatsCodec<V>::kCount> floats;
    if (node.isList()) {
        ExpectItemCount(node, floats.size());
        std::ranges::transform(node.items(), floats.begin(), ReadFloat);
    } else {
        // One number fills every component: `2` read as a `Vec3` gives (2, 2, 2).
        floats.fill(ReadFloat(node));
    }
    // Needs `V` to consist of exactly `kCount` floats, in the order in which the list gives them.
    value = std::bit_cast<V>(floats);
}

Color ReadColorText(const DataNode& node)
{
    std::string_view text = node.text();
    if (text == "white")
        return Color::White();
    if (text == "black")
        return Color::Black();
    if (text == "clear")
        return Color::Clear();
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t bits = 0;
    // The length is checked as well, since `ParseWhole` alone would take a shorter text such as
    // `FFF` for a small number.
    if ((text.size() != 6 && text.size() != 8) || !ParseWhole(text, bits, 16))
        node.Fail(fmt::format("expected a colour such as E69F00, found \"{}\"", node.text()));
    // With eight digits the last two are the alpha: `E69F0080` gives the colour E69F00 and 128 /
    // 255, about 0.5.
    return text.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

template <class Keys>
void ExpectOrderOfTime(const Keys& keys, const DataNode& node)
{
    // Equal times pass; only a step backwards is refused.
    if (!std::ranges::is_sorted(keys, {}, &Keys::value_type::time))
        node.Fail("keys must be in order of time");
}

// Reads the keys first and fills in missing tangents afterwards, since a slope needs both
// neighbours.
Curve ReadCurveKeys(const DataNode& node)
{
    Curve curve;
    for (const DataNode& item : node.items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4)
            item.Fail("expected a key [time, value], with up to two tangents");
        curve.keys.push_back({numbers[0], numbers[1]});
        // A third number alone serves as both tangents; with four, each side has its own.
        if (numbers.size() > 2)
            curve.keys.back() = {numbers[0], numbers[1], numbers[2], numbers.back()};
    }
    ExpectOrderOfTime(curve.keys, node);

    // Looks at the item as written, because a key in `curve` no longer shows whether its tangents
    // were given. Item and key share an index, as each item adds one key.
    const auto lacksTangents = [&](std::size_t i) { return node.items()[i].items().size() == 2; };
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Curve::Key& last = curve.keys[i - 1];
        Curve::Key& next = curve.keys[i];
        // The slope of the straight line between the two keys, so that keys without tangents are
        // joined by straight segments: [0, 0] and [2, 1] get 0.5. The outer sides of the first and
        // last key are left alone.
        const float slope = Curve::Linear(last.time, last.value, next.time, next.value).keys[0].outTangent;
        if (lacksTangents(i - 1))
            last.outTangent = slope;
        if (lacksTangents(i))
            next.inTangent = slope;
    }
    return curve;
}

}  // namespace

// Takes decimal or, after `0x`, hexadecimal digits. A number too large for 64 bits fails as not
// being a whole number, before the range is looked at; both ends of the range are allowed.
std::int64_t ReadInteger(const DataNode& node, std::int64_t min, std::int64_t max)
{
    const std::string_view text = node.text();
    std::int64_t number = 0;
    if (!(text.starts_with("0x") ? ParseWhole(text.substr(2), number, 16) : ParseWhole(text, number, 10)))
        node.Fail(fmt::format("expected a whole number, found \"{}\"", text));
    if (number < min || number > max)
        node.Fail(fmt::format("{} is outside {} to {}", number, min, max));
    return number;
}

double ReadNumber(const DataNode& node)
{
    double number = 0;
    // `from_chars` accepts `nan`, which would slip through later comparisons such as the check for
    // keys in order.
    if (!ParseWhole(node.text(), number) || std::isnan(number))
        node.Fail(fmt::format("expected a number, found \"{}\"", node.text()));
    return number;
}

int ReadEnumerator(const DataNode& node, std::span<const Enumerator> enumerators)
{
    // Gathered only for the error message, which is reached once every name has been compared.
    std::vector<std::string_view> names;
    for (const auto& [value, name] : enumerators) {
        if (name == node.text())
            return value;
        names.push_back(name);
    }
    node.Fail(fmt::format("unknown enumerator \"{}\"; expected one of {}", node.text(), fmt::join(names, ", ")));
}

void ExpectItemCount(const DataNode& node, std::size_t count)
{
    if (node.items().size() != count)
        node.Fail(fmt::format("expected {} items, found {}", count, node.items().size()));
}

template <class V>
void FloatsCodec<V>::Read(V& value, const DataNode& node, SceneObject*)
{
    ReadFloats(value, node);
}

// Colours have forms of their own: text is a name or hex digits, and three items leave the alpha
// at its default. Any other list must have one item for each float of a `Color`.
template <>
void FloatsCodec<Color>::Read(Color& value, const DataNode& node, SceneObject*)
{
    if (!node.isList()) {
        value = ReadColorText(node);
    } else if (node.items().size() == 3) {
        const auto rgb = node.As<Vec3>();
        value = {rgb.x, rgb.y, rgb.z};
    } else {
        ReadFloats(value, node);
    }
}

// The body of `Read` is visible only in this file, so each further type that uses the general
// version needs a line here.
template struct FloatsCodec<float>;
template struct FloatsCodec<Vec2>;
template struct FloatsCodec<Vec3>;
template struct FloatsCodec<Vec4>;
template struct FloatsCodec<Rect>;

template <>
void PlainCodec<double>::Read(double& value, const DataNode& node, SceneObject*)
{
    value = ReadNumber(node);
}

template <>
void PlainCodec<bool>::Read(bool& value, const DataNode& node, SceneObject*)
{
    if (node.text() != "true" && node.text() != "false")
        node.Fail(fmt::format("expected true or false, found \"{}\"", node.text()));
    value = node.text() == "true";
}

template <>
void PlainCodec<std::string>::Read(std::string& value, const DataNode& node, SceneObject*)
{
    value = node.isNull() ? std::string() : node.text();
}

template <>
void PlainCodec<DataNode>::Read(DataNode& value, const DataNode& node, SceneObject*)
{
    value = node;
}

template <>
void PlainCodec<Quat>::Read(Quat& value, const DataNode& node, SceneObject*)
{
    // A single number is a turn about the y axis: `90` reads as the Euler angles (0, 90, 0).
    value = Quat::Euler(node.isList() ? node.As<Vec3>() : Vec3{0, ReadFloat(node), 0});
}

template <>
void PlainCodec<Curve>::Read(Curve& value, const DataNode& node, SceneObject*)
{
    // Text that is neither of the two words must be a number, which gives a curve of that constant
    // value.
    if (!node.isText())
        value = ReadCurveKeys(node);
    else if (node.text() == "linear")
        value = Curve::Linear(0, 0, 1, 1);
    else if (node.text() == "easeInOut")
        value = Curve::EaseInOut(0, 0, 1, 1);
    else
        value = Curve::Constant(ReadFloat(node));
}

template <>
void PlainCodec<Gradient>::Read(Gradient& value, const DataNode& node, SceneObject*)
{
    // The value may already hold keys, and those read are appended.
    value.keys.clear();
    if (node.isText()) {
        // A lone colour becomes one key at time 0.
        value.keys.push_back({0, node.As<Color>()});
        return;
    }
    for (const DataNode& key : node.items()) {
        ExpectItemCount(key, 2);
        value.keys.push_back({ReadFloat(key.items()[0]), key.items()[1].As<Color>()});
    }
    ExpectOrderOfTime(value.keys, node);
}

}  // namespace detail
