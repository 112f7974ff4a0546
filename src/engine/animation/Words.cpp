/*
 * Splits a phrase into words at spaces. Spaces are skipped on construction and after each word
 * taken, so the rest starts with a word or is empty. It only views the text, which must outlive
 * it.
 */
#include "engine/animation/Words.h"

#include "engine/data/Codecs.h"

#include <fmt/core.h>

Words::Words(std::string_view text, DataNode source) : rest(text), source(std::move(source))
{
    SkipSpaces();
}

std::string_view Words::Take()
{
    if (empty())
        source.Fail("the phrase ends too early");
    const std::string_view word = Peek();
    rest.remove_prefix(word.size());
    SkipSpaces();
    return word;
}

bool Words::Accept(std::string_view word)
{
    if (Peek() != word)
        return false;
    Take();
    return true;
}

float Words::TakeNumber()
{
    return source.MakeText(std::string(Take())).As<float>();
}

float Words::TakeTime(float length)
{
    // "50%" of a length of 2 gives 1; without the sign, length is ignored.
    if (!Peek().ends_with('%'))
        return TakeNumber();
    const std::string_view word = Take();
    return source.MakeText(std::string(word.substr(0, word.size() - 1))).As<float>() / 100.0f * length;
}

void Words::ExpectEnd() const
{
    if (!empty())
        source.Fail(fmt::format("unexpected '{}'", rest));
}

void Words::SkipSpaces()
{
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
}

std::span<const DataNode> OneOrMany(const DataNode& node)
{
    // The span may point at the node itself, so a temporary must not be kept this way.
    return node.isList() || node.isNull() ? node.items() : std::span(&node, 1);
}
