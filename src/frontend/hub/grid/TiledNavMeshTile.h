#pragma once

#include "creatures/generation/ZupletTypes.h"
#include "engine/scene/SceneObject.h"

class TiledNavMeshAgent;
class TiledNavMeshTile;

enum class TileState { Free, Booked };

/// A part of the grid that some kinds of walker like better than others.
template <class T>
class TiledNavMeshArea {
public:
    explicit TiledNavMeshArea(std::function<float(T)> evaluator) : probEvaluator(std::move(evaluator)) {}

    float Evaluate(T value) const { return probEvaluator(value); }
    /// The copy has its own list of the same tiles.
    std::unique_ptr<TiledNavMeshArea> Clone() const { return std::make_unique<TiledNavMeshArea>(*this); }

    std::vector<TiledNavMeshTile*> _freeTiles;

private:
    std::function<float(T)> probEvaluator;
};

using ShapeArea = TiledNavMeshArea<ZupletShape>;

/// One square of the hub's floor. It lives as long as its grid, which alone books and frees it.
class TiledNavMeshTile {
public:
    TiledNavMeshTile(int row, int column, Ref<SceneObject> grid);

    int r() const { return _r; }
    int c() const { return _c; }
    bool isFree() const { return _state == TileState::Free; }
    /// Empty when the tile is free, or was booked for nobody.
    const Ref<TiledNavMeshAgent>& agent() const { return _agent; }
    Ref<SceneObject> transform() const { return _trans; }
    Vec3 position() const { return _trans->position(); }
    void SetPosition(Vec3 position) { _trans->SetPosition(position); }
    /// In rows plus columns.
    int DistTo(const TiledNavMeshTile& otherTile) const;
    const std::string& ToString() const { return _toStr; }

    ShapeArea* _area = nullptr;

private:
    friend class TiledNavMesh;

    int _r;
    int _c;
    TileState _state = TileState::Free;
    Ref<TiledNavMeshAgent> _agent;
    std::string _toStr;
    Ref<SceneObject> _trans;
};

using TileList = std::vector<TiledNavMeshTile*>;
