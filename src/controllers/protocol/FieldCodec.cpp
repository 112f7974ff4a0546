/*
 * Breaks vectors into single floats and turns a rejected field into an exception that names it.
 */
#include "controllers/protocol/FieldCodec.h"

#include <fmt/core.h>

void FieldCodec::Field(const char* name, Vec3& value)
{
    // The coordinates share one name, so only their order tells them apart.
    for (float* coordinate : {&value.x, &value.y, &value.z})
        Field(name, *coordinate);
}

void FieldCodec::Field(const char* name, Vec4& value)
{
    for (float* coordinate : {&value.x, &value.y, &value.z, &value.w})
        Field(name, *coordinate);
}

void FieldCodec::Reject(const char* name, const char* complaint)
{
    throw MalformedMessage(fmt::format("\"{}\" {}", name, complaint));
}
