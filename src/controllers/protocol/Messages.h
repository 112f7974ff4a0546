// Every record that travels between the host and a controller. docs/phone-messages.md tells who sends what, and when.
#pragma once

#include "controllers/protocol/DeviceMessages.h"
#include "controllers/protocol/InputMessages.h"
#include "controllers/protocol/MenuMessages.h"
#include "controllers/protocol/ScreenMessages.h"
#include "controllers/protocol/VirusMessages.h"
