/*
 * Holds the one connection setup that the server uses. It is built on first use and never changes
 * afterwards, and the channel numbers come from the same object as the configuration, so the two
 * always agree.
 */
#include "controllers/lan/NetworkConfig.h"

namespace {

struct Setup {
    // Must stay declared before `channelIds`, whose initialisers add the channels to it; members
    // are initialised in order of declaration.
    ConnectionConfig config{.channels = {},
                            .packetSize = 1024,
                            .fragmentSize = 512,
                            .initialBandwidth = 1'536'000,
                            .bandwidthPeakFactor = 1.5f,
                            .pingTimeout = 500,
                            .disconnectTimeout = 3200,
                            .minUpdateTimeout = 15,
                            .sendDelay = 10};
    /// By `NetworkChannelType`.
    std::array<int, 2> channelIds = {config.AddChannel(ChannelKind::ReliableFragmentedSequenced),
                                     config.AddChannel(ChannelKind::UnreliableSequenced)};
};

const Setup& SharedSetup()
{
    static const Setup setup;
    return setup;
}

}  // namespace

const ConnectionConfig& NetworkConfig::GetConfig()
{
    return SharedSetup().config;
}

int NetworkConfig::GetChannelId(NetworkChannelType channelType)
{
    // A type beyond the two entries throws `std::out_of_range`.
    return SharedSetup().channelIds.at(static_cast<std::size_t>(channelType));
}
