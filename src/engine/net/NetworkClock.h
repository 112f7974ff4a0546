#pragma once

/// Puts ENet on the engine's real-time clock, so that its time-outs can be stepped like everything else.
/// Call it before a host is serviced or flushed.
void SyncNetworkClock();
