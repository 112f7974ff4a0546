/*
 * Passes each log line to one process-wide sink or, while none is set, to standard error with a
 * prefix for its severity.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {

Log::Sink& CurrentSink()
{
    // Made on first use, so statics elsewhere can log while they are still being constructed.
    static Log::Sink sink;
    return sink;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

}  // namespace

void Log::SetSink(Sink sink)
{
    CurrentSink() = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view line)
{
    if (CurrentSink())
        CurrentSink()(level, line);
    else
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    Write(level, fmt::vformat(format, args));
}
