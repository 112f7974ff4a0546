/*
 * Turns the rings into a list of places, splits off those in the best view and fills these first,
 * then the others. The list runs ring by ring, and the choice of a place relies on that order: a
 * low index means an early ring, which counts as the front. Both passes take creatures from one
 * shared list, so the second continues where the first stopped.
 */
#include "frontend/rewards/NewZupletDispositor.h"

#include "creatures/generation/ProceduralBase.h"
#include "foundation/helpers/HArray.h"
#include "frontend/hub/grid/TiledNavMeshAgent.h"

void NewZupletDispositor::Ring::Describe(Fields<Ring>& fields)
{
    fields.Add("radius", &Ring::radius);
    fields.Add("numZuplets", &Ring::numZuplets);
}

void NewZupletDispositor::Describe(Fields<NewZupletDispositor>& fields)
{
    fields.Add("rings", &NewZupletDispositor::rings);
    fields.Add("angle", &NewZupletDispositor::angle);
    fields.Add("centerPositionsAngle", &NewZupletDispositor::centerPositionsAngle);
    fields.Add("applyNoise", &NewZupletDispositor::applyNoise);
    fields.Add("noise", &NewZupletDispositor::noise);
    fields.Add("probSquareStayAtFront", &NewZupletDispositor::probSquareStayAtFront);
    fields.Add("probTriStayAtFront", &NewZupletDispositor::probTriStayAtFront);
    fields.Add("probSphereStayAtFront", &NewZupletDispositor::probSphereStayAtFront);
}

void NewZupletDispositor::DisposeZuplets(Zuplets zuplets)
{
    std::vector<Vec3> positions = GetAvailablePositions(static_cast<int>(zuplets.size()));
    std::vector<Vec3> centre = GetIntoFOVPositions(positions);
    // Shuffled so that chance, not the order of the list, decides who gets the best view.
    HArray::Suffle(zuplets);
    DisposeZupletsOnPositions(std::move(centre), zuplets);
    DisposeZupletsOnPositions(std::move(positions), zuplets);
}

int NewZupletDispositor::GetNumTotalPositions() const
{
    int total = 0;
    for (const Ring& ring : rings)
        total += ring.numZuplets;
    return total;
}

float NewZupletDispositor::RadiusBeyond(int numZuplets) const
{
    float radius = 0;
    for (const Ring& ring : rings) {
        // With rings of 4 and 6 places, 3 creatures give the first radius, but 4 fill that ring
        // and give the second. Without rings the result is 0.
        radius = ring.radius;
        if (numZuplets <= 0)
            break;
        numZuplets -= ring.numZuplets;
    }
    return radius;
}

std::vector<Vec3> NewZupletDispositor::GetAvailablePositions(int numZuplets) const
{
    const auto widest = std::ranges::max_element(rings, {}, &Ring::radius);
    // With rings of 4 and 6 places and 13 creatures, 3 are left over, so the widest ring is
    // divided into 9 places.
    const int extra = std::max(0, numZuplets - GetNumTotalPositions());

    std::vector<Vec3> positions;
    for (const Ring& ring : rings) {
        const std::size_t first = positions.size();
        const int places = ring.numZuplets + (&ring == &*widest ? extra : 0);
        for (int j = 0; j < places && std::ssize(positions) < numZuplets; ++j) {
            // Five places on an arc of 180 degrees get yaws of -90, -45, 0, 45 and 90. The
            // division is by places - 1, which is why a ring needs at least two.
            const float yaw = angle * (InverseLerp(0, float(places - 1), float(j)) - 0.5f);
            positions.push_back(position() + rotation() * Quat::Euler(0, yaw, 0) * Vec3{0, 0, -ring.radius});
        }
        // Only this ring's part is shuffled, since mixing the rings would lose the order from
        // front to back.
        auto ofThisRing = std::span(positions).subspan(first);
        HArray::Suffle(ofThisRing);
    }
    return positions;
}

std::vector<Vec3> NewZupletDispositor::GetIntoFOVPositions(std::vector<Vec3>& positions) const
{
    const auto isInView = [this](Vec3 place) {
        // The angle to one side is doubled to give a whole arc. With limits of 20 and 45, places
        // from 10 to 22.5 degrees off the axis pass on either side, and one right on the axis does
        // not.
        const float arc = 2 * Angle(place, -Vec3::Forward());
        return arc >= centerPositionsAngle.x && arc <= centerPositionsAngle.y;
    };
    std::vector<Vec3> inView;
    std::ranges::copy_if(positions, std::back_inserter(inView), isInView);
    std::erase_if(positions, isInView);
    return inView;
}

std::vector<Vec3> NewZupletDispositor::GetIntoFOVPositions(const Zuplets& zuplets) const
{
    std::vector<Vec3> positions = GetAvailablePositions(static_cast<int>(zuplets.size()));
    return GetIntoFOVPositions(positions);
}

void NewZupletDispositor::DisposeZupletsOnPositions(std::vector<Vec3> positions, Zuplets& zuplets) const
{
    Log::Info("Disposing {} zuplets in {} positions", zuplets.size(), positions.size());
    while (!zuplets.empty() && !positions.empty()) {
        SceneObject& zuplet = *zuplets.front();
        zuplets.erase(zuplets.begin());

        const ZupletShape shape = zuplet.GetComponentInChildren<ProceduralBase>(Search::All)->shape();
        // With 10 places and a draw of 0.75, a probability of 0.5 leaves 0.25 and picks index 2,
        // while 0.2 leaves 0.55 and picks index 5. A draw below the probability clamps to 0, the
        // frontmost place left.
        const float howFarBack = Clamp01(Random::Value() - ProbStayAtFront(shape));
        const int count = static_cast<int>(positions.size());
        // A result of 1 would give an index one past the end, hence the limit of count - 1.
        const auto place = positions.begin() + std::min(count - 1, FloorToInt(howFarBack * float(count)));
        Place(zuplet, *place);
        positions.erase(place);
    }
}

float NewZupletDispositor::ProbStayAtFront(ZupletShape shape) const
{
    // The entries have to stay in the order of Slot.
    return std::array{probSquareStayAtFront, probTriStayAtFront, probSphereStayAtFront}.at(Slot(shape));
}

void NewZupletDispositor::Place(SceneObject& zuplet, Vec3 place) const
{
    // The origin has no direction to move along or to face from, so the creature is neither moved
    // nor activated here, though it has left the list.
    if (place == Vec3::Zero()) {
        Log::Error("There are more zuplets than positions! You need to add more rings!");
        return;
    }
    if (applyNoise) {
        const float length = Random::Range(noise.x, noise.y);
        // Moves along the line from the world's origin: a place 5 away with a length of 1 ends up
        // 6 or 4 away, with even chances.
        place += place.normalized() * (Random::Value() < 0.5f ? length : -length);
    }
    zuplet.SetPosition(place);
    zuplet.LookAt(position().WithY(0));
    Destroy(zuplet.GetComponent<TiledNavMeshAgent>());
    zuplet.SetActive(true);
}
