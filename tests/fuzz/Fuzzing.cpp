/*
 * Hands each input from libFuzzer to TryInput, and ends the process when a rule is broken or an
 * error is logged that was not tolerated.
 */
#include "fuzz/Fuzzing.h"

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}

void Demand(bool condition, std::string_view rule)
{
    if (condition)
        return;
    fmt::print(stderr, "Finding: {}\n", rule);
    std::abort();
}

void DemandNoErrorsBut(std::initializer_list<std::string_view> tolerated)
{
    // The list's array ends with the call, hence the vector; the characters are not copied and
    // must outlive the sink, as literals do.
    Log::SetSink([texts = std::vector(tolerated)](LogLevel level, std::string_view line) {
        const auto isInLine = [line](std::string_view text) { return line.find(text) != line.npos; };
        Demand(level != LogLevel::Error || std::ranges::any_of(texts, isInLine), line);
    });
}

std::uint8_t TakeByte(std::string_view& input)
{
    if (input.empty())
        return 0;
    const auto byte = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    return byte;
}
