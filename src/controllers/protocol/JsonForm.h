// The form in which records travel on the web: one object with the member "id" and a member for each field.
#pragma once

#include "controllers/protocol/Message.h"
#include "engine/data/Json.h"

Json WriteJson(const MessageBase& record);

// The readers throw `MalformedMessage` for a member that is missing, of another type, or out of its field's range.

MsgTypes ReadMessageId(const Json& message);
void ReadJson(const Json& message, MessageBase& record);

template <class Record>
Record ReadJson(const Json& message)
{
    Record record;
    ReadJson(message, record);
    return record;
}
