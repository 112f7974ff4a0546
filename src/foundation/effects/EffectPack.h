/*
 * Pairs effect resources with the number of copies to prepare; EffectsManager loads the list and
 * reports an entry that has no resource.
 */
#pragma once

#include "engine/scene/SceneObject.h"

/// A list of effects to keep ready.
class EffectPack final : public Asset {
public:
    struct Effect {
        static void Describe(Fields<Effect>& fields)
        {
            fields.Add("resource", &Effect::resource);
            fields.Add("numPoolesObjects", &Effect::numPoolesObjects);
        }

        Ref<SceneObject> resource;  // carries an Effect component
        // Zero or less leaves the effect known but without a pool, so launching it ends in an
        // error.
        int numPoolesObjects = 2;
    };

    static void Describe(Fields<EffectPack>& fields) { fields.Add("effectResources", &EffectPack::effectResources); }

    std::vector<Effect> effectResources;
};
