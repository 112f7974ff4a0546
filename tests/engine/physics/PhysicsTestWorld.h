/*
 * Gives physics tests a world that advances one physics step at a time and a component that
 * records triggers and contacts. The constructor makes TouchRecorder known and then adds the
 * objects from their text, after which a test calls Step and reads the results by name.
 */
#pragma once

#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

/// Writes down what its object is told: "+Name" for an enter and "-Name" for an exit.
class TouchRecorder final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { triggers.push_back("+" + other.name()); }
    // Trigger and contact stays go into one count, so a test that has both cannot tell them apart.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { triggers.push_back("-" + other.name()); }
    void OnContactEnter(const Contact& contact) override
    {
        contacts.push_back("+" + contact.other.name());
        // Holds the normal of the latest enter; stays and exits leave it as it is.
        normal = contact.normal;
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override { contacts.push_back("-" + contact.other.name()); }

    std::vector<std::string> triggers;
    std::vector<std::string> contacts;
    int stays = 0;
    Vec3 normal;
};

/// A world whose frames are exactly one physics step long.
class PhysicsTestWorld : public TestWorld {
public:
    explicit PhysicsTestWorld(std::string_view objects, std::uint64_t seed = 1) : TestWorld(Options(seed))
    {
        Add(objects);
    }

    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            RunFrame(kJustOverAStep);
    }

    RigidBody& Body(std::string_view name) const { return Get<RigidBody>(name); }
    TouchRecorder& Heard(std::string_view name) const { return Get<TouchRecorder>(name); }
    Vec3 Position(std::string_view name) const { return Object(name).position(); }

private:
    // Slightly more than the step of 0.02, so that rounding cannot leave a frame just short of a
    // step. The surplus of 0.000001 adds up to an extra step only after about 20000 frames.
    static constexpr double kJustOverAStep = 0.020001;

    // Static because it runs before the base class is built. The class has to be registered there,
    // since the objects' text may name it.
    static WorldOptions Options(std::uint64_t seed)
    {
        WorldOptions options;
        options.seed = seed;
        options.registerClasses = [](Registry& registry) { registry.Add<TouchRecorder>(); };
        return options;
    }
};
