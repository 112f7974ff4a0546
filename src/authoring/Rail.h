#pragma once

#include "engine/scene/Expander.h"

/// Lays an elevator's rail from a list of stops: the track, the linked stops, and the waypoints where walkways join
/// them. docs/traps.md has the format.
class Rail final : public Expander {
public:
    struct Stop {
        static void Describe(Fields<Stop>& fields);

        Vec3 at;
        /// The names of the waypoints to put on its -x and +x sides; none where it is empty.
        std::string before, beyond;
    };

    static void Describe(Fields<Rail>& fields);

    void Expand() override;

private:
    /// The way from the first stop to the last. Fails unless all lie in order on one axis.
    Vec3 CheckedDirection() const;
    void AddStop(std::size_t index);
    void AddLanding(const std::string& name, Vec3 at);
    void AddTrack(Vec3 direction);
    void PlacePlatform(Vec3 direction);

    std::vector<Stop> stops;
    int start = 0;  // the stop at which the platform waits
    Ref<SceneObject> platform;
};
