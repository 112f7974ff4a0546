#pragma once

#include "engine/data/Asset.h"
#include "engine/input/InputState.h"

/// Gives the pads' sticks and triggers the names that the game asks for. A name by itself reads whichever pad is pushed
/// furthest; with a digit from 1 to 8 appended it reads that pad alone.
class AxisTable final : public Asset {
public:
    static void Describe(Fields<AxisTable>& fields);

    /// An unknown name is an error, and reads 0.
    float ValueOf(std::string_view axisName, const InputState& state) const;

private:
    struct Entry {
        static void Describe(Fields<Entry>& fields);
        float ValueOn(std::span<const std::array<float, kAxesPerPad>> pads) const;

        PadAxis axis = PadAxis::LeftX;
        float deadZone = 0.2f;
        float scale = 1;
        float offset = 0;
    };

    std::map<std::string, Entry, std::less<>> axes;
};
