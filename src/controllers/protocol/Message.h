#pragma once

#include "controllers/protocol/MsgTypes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class FieldCodec;
class MessageReader;
class MessageWriter;

/// Thrown for a message that does not hold what its record needs, or a record that does not fit a message.
struct MalformedMessage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A record that travels between the host and a controller: as JSON on the web, in binary on the local network.
class MessageBase {
public:
    virtual ~MessageBase() = default;

    virtual MsgTypes messageId() const = 0;

    /// Shows the codec each field in wire order. Both forms, in both directions, follow from this one list.
    virtual void Describe(FieldCodec&) {}

    void Deserialize(MessageReader& reader);
    void Serialize(MessageWriter& writer) const;

    /// `Describe` for a codec that only looks at the fields.
    void ShowTo(FieldCodec& writer) const { const_cast<MessageBase*>(this)->Describe(writer); }
};

template <MsgTypes Id>
struct Message : MessageBase {
    static constexpr MsgTypes id = Id;

    MsgTypes messageId() const final { return Id; }
};
