#pragma once

#include "creatures/CharacterState.h"

/// The virus's part in its own event: it jumps at the camera, hides, and comes back.
class VirusEventState : public CharacterState {};
