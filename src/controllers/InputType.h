#pragma once

/// What the players hold. `Network` is phones, whether in a browser or on the local network.
enum class InputType { KeyPad, Network, Touch };
