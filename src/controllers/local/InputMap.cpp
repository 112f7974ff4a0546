/*
 * Registers the fields of the map and its rows by name; a renamed member must keep its string for
 * existing data to match.
 */
#include "controllers/local/InputMap.h"

void InputMap::ActionInput::Describe(Fields<ActionInput>& fields)
{
    fields.Add("_action", &ActionInput::_action);
    fields.Add("xbox", &ActionInput::xbox);
    fields.Add("ps4", &ActionInput::ps4);
    fields.Add("_keyCode", &ActionInput::_keyCode);
    fields.Add("_deviceQuadrant", &ActionInput::_deviceQuadrant);
}

void InputMap::Describe(Fields<InputMap>& fields)
{
    fields.Add("_inputs", &InputMap::_inputs);
}
