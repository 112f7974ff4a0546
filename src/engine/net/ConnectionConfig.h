#pragma once

#include <vector>

/// Both kinds keep their messages in order.
enum class ChannelKind {
    ReliableFragmentedSequenced,  // everything arrives, whatever its size
    UnreliableSequenced,          // what is lost or overtaken stays away
};

/// What a `NetworkServer` and its clients have to agree on.
struct ConnectionConfig {
    /// Gives the new channel's id.
    int AddChannel(ChannelKind kind)
    {
        channels.push_back(kind);
        return static_cast<int>(channels.size()) - 1;
    }

    std::vector<ChannelKind> channels;

    // Bytes.
    unsigned packetSize = 1400;
    unsigned fragmentSize = 1024;   // a longer message travels in pieces
    unsigned initialBandwidth = 0;  // a second, outgoing; 0 for no limit
    float bandwidthPeakFactor = 1;  // by how much that may be exceeded

    // Milliseconds.
    unsigned pingTimeout = 500;         // of silence until a client is asked whether it is there
    unsigned disconnectTimeout = 5000;  // without an answer until it is given up
    unsigned minUpdateTimeout = 0;      // between two looks at the socket
    unsigned sendDelay = 0;             // between two batches of outgoing messages
};
