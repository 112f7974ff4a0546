#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// The log. An error means that code or content is at fault, and fails any test that does not expect it.
namespace Log {

using Sink = std::function<void(LogLevel level, std::string_view line)>;

/// Sends every line to `sink`; an empty one restores standard error.
void SetSink(Sink sink);
void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
