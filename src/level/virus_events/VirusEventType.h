#pragma once

/// The challenge that an angry virus throws at the players' controllers.
enum class VirusEventType { None, VirusEventAccel, VirusEventTap, VirusEventVoxel };
