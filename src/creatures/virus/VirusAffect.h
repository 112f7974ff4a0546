#pragma once

#include "engine/scene/Component.h"

enum class virusInteraction { onDeath, onHammerDeath };

/// Marks a trigger that kills the viruses that touch it: a hazard, or the hammer in a Zuplet's hand.
class VirusAffect final : public Component {
public:
    static void Describe(Fields<VirusAffect>& fields) { fields.Add("interaction", &VirusAffect::interaction); }

    virusInteraction interaction = virusInteraction::onDeath;
};
