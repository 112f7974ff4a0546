#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/Component.h"

/// Stands a crowd on arcs around its object, which is to be at the world's origin, and turns everybody towards it.
class NewZupletDispositor final : public Component {
public:
    struct Ring {
        static void Describe(Fields<Ring>& fields);

        float radius = 0;
        int numZuplets = 2;  // places; at least two
    };

    using Zuplets = std::vector<Ref<SceneObject>>;

    static void Describe(Fields<NewZupletDispositor>& fields);

    /// Activates them too. They no longer wander.
    void DisposeZuplets(Zuplets zuplets);

    /// Ring by ring, in no order within a ring. The widest ring makes room for any number.
    std::vector<Vec3> GetAvailablePositions(int numZuplets) const;
    /// Takes out those that are in the best view, and gives them.
    std::vector<Vec3> GetIntoFOVPositions(std::vector<Vec3>& positions) const;
    std::vector<Vec3> GetIntoFOVPositions(const Zuplets& zuplets) const;
    /// Takes creatures from the front of the list until it or the places run out.
    void DisposeZupletsOnPositions(std::vector<Vec3> positions, Zuplets& zuplets) const;
    int GetNumTotalPositions() const;
    /// Of the first ring that so many leave empty, or else of the last.
    float RadiusBeyond(int numZuplets) const;

private:
    float ProbStayAtFront(ZupletShape shape) const;
    void Place(SceneObject& zuplet, Vec3 place) const;

    std::vector<Ring> rings;
    float angle = 180;                  // of each arc, which is centred on the object's backward axis
    Vec2 centerPositionsAngle{20, 45};  // the best view lies between these two arcs about the world's backward axis
    bool applyNoise = true;
    Vec2 noise{0.5f, 2};  // how far a creature stands in front of or behind its place
    float probSquareStayAtFront = 0.5f;
    float probTriStayAtFront = 0.2f;
    float probSphereStayAtFront = 0.8f;
};
