#pragma once

#include "controllers/local/InputDevice.h"
#include "controllers/local/PadMapping.h"
#include "engine/data/Asset.h"

namespace Vantor::RizadirUvovi::InputMapping {

/// Says which pad button, key and gesture of the host device stands for each action.
class InputMap final : public Asset {
public:
    struct ActionInput {
        static void Describe(Fields<ActionInput>& fields);

        InputAction _action = InputAction::Accept;
        std::string xbox;  // a name of `XBOXPadMapping::Buttons`
        std::string ps4;   // a name of `DS4PadMapping::Buttons`
        KeyCode _keyCode = KeyCode::None;
        InputDevice::DeviceInput _deviceQuadrant = InputDevice::DeviceInput::None;
    };

    /// Buttons and a key that go together, as a guide for whoever fills in the rows.
    struct ActionInputPreset {
        std::string_view _name;
        XBOXPadMapping::Buttons _xboxButton;
        DS4PadMapping::Buttons _DS4Button;
        KeyCode _keyCode;
    };

    static constexpr ActionInputPreset _presetCross{"CROSS-XBOXA-Space", XboxButton::A, Ds4Button::CROSS,
                                                    KeyCode::Space};
    static constexpr ActionInputPreset _presetSquare{"SQUARE-XBOXX-A", XboxButton::X, Ds4Button::SQUARE, KeyCode::A};
    static constexpr ActionInputPreset _presetTriangle{"TRIANGLE-XBOXY-S", XboxButton::Y, Ds4Button::TRIANGLE,
                                                       KeyCode::S};
    static constexpr ActionInputPreset _presetCircle{"CIRCLE-XBOXB-D", XboxButton::B, Ds4Button::CIRCLE, KeyCode::D};
    static constexpr std::array _presets{_presetCross, _presetSquare, _presetTriangle, _presetCircle};

    static void Describe(Fields<InputMap>& fields);

    /// A later row for the same action replaces an earlier one.
    std::vector<ActionInput> _inputs;
};

}  // namespace Vantor::RizadirUvovi::InputMapping
