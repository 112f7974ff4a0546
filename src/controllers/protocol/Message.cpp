/*
 * Runs a record's `Describe` with a binary codec, whose full type is needed here for the
 * conversion to `FieldCodec`.
 */
#include "controllers/protocol/Message.h"

#include "controllers/protocol/BinaryForm.h"

void MessageBase::Deserialize(MessageReader& reader)
{
    Describe(reader);
}

void MessageBase::Serialize(MessageWriter& writer) const
{
    ShowTo(writer);
}
