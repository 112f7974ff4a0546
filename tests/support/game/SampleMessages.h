#pragma once

#include "engine/data/Json.h"

class RandomStream;

/// A well-formed message of every kind that carries members, for control 0, by name.
extern const Json kSamples;

/// One of the samples, most often with another id, a member missing or an odd value.
Json Rubbish(RandomStream& random);
