/*
 * Logs an error inside a colour tag, dropping alpha and clamping each channel so that it fits two
 * hex digits: 0.8 becomes 204, written CC.
 */
#include "foundation/helpers/HDebug.h"

#include "engine/core/Log.h"

void HDebug::LogErrorColor(std::string_view msg, Color color)
{
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    Log::Error("<color='#{:02X}{:02X}{:02X}'>{}</color>", byte(color.r), byte(color.g), byte(color.b), msg);
}
