/*
 * Sizes the floor to the crowd, divides it into bands and sets the creatures strolling. Init is a
 * chain whose order matters: the base class makes the creatures, their number sizes the grid, and
 * the scenery, the placement and the camera then build on that grid. Placement ends with a prewarm
 * that steps the creatures by hand, so that they are first seen in mid-stroll. Subclasses join in
 * through the virtual calls, of which OnHubInitialized is the last.
 */
#include "frontend/hub/HubZupletsMenu.h"

#include "creatures/generation/ZupletSkin.h"
#include "engine/animation/Animator.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "foundation/interpolation/RotationInterpolator.h"
#include "frontend/hub/HubScenario.h"
#include "frontend/hub/HubZupletsDispositor.h"
#include "frontend/hub/grid/TiledNavMesh.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"

namespace {

constexpr float kPrewarmRate = 60;  // steps a second

/// That shape's share of the rows, rounded down.
int RowsFor(ZupletShape shape, const HubZuplets::Skins& skins, int numRows)
{
    const auto count = std::ranges::count(skins, shape, &ZupletSkin::GetShape);
    // Multiplies before dividing, or the share would round down to zero: 3 spheres among 8
    // creatures on 14 rows give 42 / 8 = 5. The list must not be empty or hold null skins, which
    // the base class ensures by filling it.
    return static_cast<int>(count * numRows / std::ssize(skins));
}

}  // namespace

void AreaProbs::Describe(Fields<AreaProbs>& fields)
{
    fields.Add("backAreaProb", &AreaProbs::backAreaProb);
    fields.Add("middleAreaProb", &AreaProbs::middleAreaProb);
    fields.Add("frontAreaProb", &AreaProbs::frontAreaProb);
}

void HubZupletsMenu::Describe(Fields<HubZupletsMenu>& fields)
{
    fields.Inherit<HubZuplets>();
    fields.Add("navMesh", &HubZupletsMenu::navMesh);
    fields.Add("_minMaxZuplets", &HubZupletsMenu::_minMaxZuplets);
    fields.Add("_minMaxRows", &HubZupletsMenu::_minMaxRows);
    fields.Add("_minMaxColumns", &HubZupletsMenu::_minMaxColumns);
    fields.Add("_fogRangeStart", &HubZupletsMenu::_fogRangeStart);
    fields.Add("_fogRangeEnd", &HubZupletsMenu::_fogRangeEnd);
    fields.Add("squareAreaProbs", &HubZupletsMenu::squareAreaProbs);
    fields.Add("triangleAreaProbs", &HubZupletsMenu::triangleAreaProbs);
    fields.Add("sphereAreaProbs", &HubZupletsMenu::sphereAreaProbs);
    fields.Add("prewarmTime", &HubZupletsMenu::prewarmTime);
    fields.Operation("DisposeZuplets", &HubZupletsMenu::DisposeZuplets);
}

void HubZupletsMenu::OnActivate()
{
    _camera = Camera::main();
}

void HubZupletsMenu::Init()
{
    HubZuplets::Init();
    // With the default range, 27 creatures give 23 / 46 = 0.5. Nothing clamps this: 73 creatures
    // give 1.5, and the rows, columns and fog then go past their largest values in proportion.
    const float perc = (float(_skins.size()) - _minMaxZuplets.x) / (_minMaxZuplets.y - _minMaxZuplets.x);
    InitNavMesh(perc, _skins);
    InitScenario();
    DisposeZuplets();
    InitCamera(perc);

    Fog& fog = Atmosphere::current().fog;
    fog.start = EvaluateInRange(_fogRangeStart, perc);
    fog.end = EvaluateInRange(_fogRangeEnd, perc);
    OnHubInitialized();
}

void HubZupletsMenu::InitScenario()
{
    const Vec3 size = Vec3{float(navMesh->numColumns()), 0, float(navMesh->numRows())} * navMesh->tileSize();
    GetComponentInChildren<HubScenario>()->Init(navMesh->position(), size);
}

void HubZupletsMenu::InitNavMesh(float perc, const Skins& skins)
{
    // Rounds up, so a crowd just above the smallest already gets an extra row and column. Six
    // creatures give about 0.043, hence 12.5 rows and 21.2 columns, which become 13 and 22.
    InitNavMesh(CeilToInt(EvaluateInRange(_minMaxRows, perc)), CeilToInt(EvaluateInRange(_minMaxColumns, perc)), skins);
}

void HubZupletsMenu::InitNavMesh(int numRows, int numColumns, const Skins& skins)
{
    navMesh->Init(numRows, numColumns);

    int nextRow = 0;
    const auto addBand = [&](int rows, float AreaProbs::*band) {
        AddNavMeshArea(nextRow, rows, squareAreaProbs.*band, triangleAreaProbs.*band, sphereAreaProbs.*band);
        nextRow += rows;
    };
    // Bands are laid from row 0 at the front. With 18 rows and 10 creatures, of which 3 are
    // spheres and 4 squares, the front gets 5 rows and the middle 7. The back takes the remaining
    // 6, so the rows lost to rounding still belong to a band.
    addBand(RowsFor(ZupletShape::Sphere, skins, numRows), &AreaProbs::frontAreaProb);
    addBand(RowsFor(ZupletShape::Square, skins, numRows), &AreaProbs::middleAreaProb);
    addBand(numRows - nextRow, &AreaProbs::backAreaProb);
}

void HubZupletsMenu::AddNavMeshArea(int initRow, int numRows, float squareProb, float triangleProb, float sphereProb)
{
    // The order has to match the slots of the shapes, since the function below looks a weight up
    // by slot. It keeps its own copy because it outlives this call. A shape without a weight here
    // counts 1 in each band.
    const std::array weights{squareProb, triangleProb, sphereProb};
    ShapeArea& area = navMesh->_areas.emplace_back(
        [weights](ZupletShape shape) { return Slot(shape) < weights.size() ? weights[Slot(shape)] : 1.0f; });
    // A band of no rows still gets an area, but one without tiles, which the dispositor drops when
    // it is drawn.
    for (int i = initRow; i < initRow + numRows; ++i) {
        for (int j = 0; j < navMesh->numColumns(); ++j) {
            TiledNavMeshTile* tile = navMesh->GetTile(i, j);
            tile->_area = &area;
            area._freeTiles.push_back(tile);
        }
    }
}

void HubZupletsMenu::DisposeZuplets()
{
    HubZupletsDispositor::DisposeZuplets(_generatedZuplets, *navMesh);
    PrewarmZuplets();
}

void HubZupletsMenu::PrewarmZuplets()
{
    struct Stroller {
        Ref<TiledNavMeshAgent> agent;
        Ref<Animator> animator;
        Ref<RotationInterpolator> turner;
    };
    // Looked up once, since the loop below visits each creature 300 times with the default
    // prewarmTime of 5 seconds.
    std::vector<Stroller> strollers;
    for (const auto& zuplet : _generatedZuplets) {
        strollers.push_back({zuplet->GetComponent<TiledNavMeshAgent>(), zuplet->GetComponentInChildren<Animator>(),
                             zuplet->GetComponent<RotationInterpolator>()});
    }
    // Time is the outer loop, so the creatures go through the same moments together instead of one
    // finishing its stroll before the next begins. A prewarmTime of zero takes no step.
    for (int steps = CeilToInt(prewarmTime * kPrewarmRate); steps > 0; --steps) {
        for (const auto& [agent, animator, turner] : strollers) {
            agent->UpdateAgent(1 / kPrewarmRate);
            animator->Advance(1 / kPrewarmRate);
            turner->UpdateDelta(1 / kPrewarmRate);
        }
    }
}

int HubZupletsMenu::CompareObjDistToCamera(const SceneObject& obj1, const SceneObject& obj2) const
{
    const float first = Distance(obj1.position(), _camera->position());
    const float second = Distance(obj2.position(), _camera->position());
    // Distances of 8 and 3 give 0 - 1 = -1, and equal ones give 0, so sorting by this puts the
    // farthest first.
    return int(first < second) - int(first > second);
}

Routine HubZupletsMenu::CoDisappearZuplet(int /*zupletIdx*/, bool /*immediate*/, bool /*print*/)
{
    co_await NextFrame();
}
