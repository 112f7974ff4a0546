#pragma once

#include "engine/scene/Component.h"

// Notes that a level keeps on how a piece was put together. They do nothing while the game runs.

/// A trap made of a row of pieces.
class TrapConfigLongBase : public Component {
public:
    enum class TrapSkin { Sport, Arcade, Relax, Art };

    static void Describe(Fields<TrapConfigLongBase>& fields);

    int numberOfPieces = 2;
    float distance = 1;
    TrapSkin skin = TrapSkin::Sport;
    Ref<SceneObject> piecesParent;
    std::vector<Ref<SceneObject>> startPieceTemplates, midPieceTemplates, endPieceTemplates;
};

/// A row of pistons with the paths that they carry.
class TrapConfigLongPiston final : public TrapConfigLongBase {
public:
    enum class PistonPathType { Small, Large };

    static void Describe(Fields<TrapConfigLongPiston>& fields);

    Ref<SceneObject> firstPathParent, secondPathParent;
    bool useSecondPath = true;
    Ref<SceneObject> largePathTemplate, smallPathTemplate;
    std::vector<PistonPathType> pathTypes;
    std::vector<float> rotations;
};

/// The kill volumes around a level.
class DeathBoundingBox final : public Component {
public:
    static void Describe(Fields<DeathBoundingBox>& fields);

    Ref<SceneObject> deathTriggerTemplate;
    int XWidth = 30;
    int ZWidth = 30;
    int YHeight = 20;
    int colliderWidth = 4;
};
