#include "engine/input/AxisTable.h"

void AxisTable::Entry::Describe(Fields<Entry>& fields)
{
    fields.Add("axis", &Entry::axis);
    fields.Add("deadZone", &Entry::deadZone);
    fields.Add("scale", &Entry::scale);
    fields.Add("offset", &Entry::offset);
}

float AxisTable::Entry::ValueOn(std::span<const std::array<float, kAxesPerPad>> pads) const
{
    float furthest = 0;
    for (const auto& pad : pads)
        if (const float value = pad[static_cast<std::size_t>(axis)]; std::abs(value) > std::abs(furthest))
            furthest = value;
    return Sign(furthest) * InverseLerp(deadZone, 1, std::abs(furthest)) * scale + offset;
}

void AxisTable::Describe(Fields<AxisTable>& fields)
{
    fields.Add("axes", &AxisTable::axes);
}

float AxisTable::ValueOf(std::string_view axisName, const InputState& state) const
{
    std::span<const std::array<float, kAxesPerPad>> pads = state.padAxes;
    std::string_view stem = axisName;
    if (const int pad = stem.empty() ? -1 : stem.back() - '1'; pad >= 0 && pad < kPadCount) {
        pads = pads.subspan(pad, 1);
        stem.remove_suffix(1);
    }
    const auto found = axes.find(stem);
    if (found == axes.end()) {
        Log::Error("{}: there is no axis named '{}'", DebugName(), axisName);
        return 0;
    }
    return found->second.ValueOn(pads);
}
