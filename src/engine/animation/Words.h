#pragma once

#include "engine/data/DataNode.h"

/// Reads one of the short phrases that animation content is written in, such as "idle if not walk", word by word.
class Words {
public:
    /// Mistakes are reported at the line of `source`.
    Words(std::string_view text, DataNode source);

    bool empty() const { return rest.empty(); }
    std::string_view remainder() const { return rest; }
    std::string_view Peek() const { return rest.substr(0, rest.find(' ')); }
    std::string_view Take();
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    float TakeNumber();
    /// Seconds, or per cent of `length`.
    float TakeTime(float length);
    void ExpectEnd() const;

private:
    void SkipSpaces();

    std::string_view rest;
    DataNode source;
};

/// The items of a list, or anything else as a list of one.
std::span<const DataNode> OneOrMany(const DataNode& node);
