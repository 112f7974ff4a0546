/*
 * Tests the line of sight to each Zuplet in the volume and reports those that no obstacle hides.
 * Nothing is remembered between physics steps, so a visible Zuplet is reported again and again.
 * Leaving the volume is reported separately and without a sight test.
 */
#include "creatures/virus/snot/VirusSnotZupletDetector.h"

#include "creatures/virus/snot/VirusSnot.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void VirusSnotZupletDetector::Describe(Fields<VirusSnotZupletDetector>& fields)
{
    fields.Add("virusSnot", &VirusSnotZupletDetector::virusSnot);
    fields.Add("lineSightOrig", &VirusSnotZupletDetector::lineSightOrig);
    fields.Add("lineSightTargetOffset", &VirusSnotZupletDetector::lineSightTargetOffset);
    fields.Add("obstacleLayerMask", &VirusSnotZupletDetector::obstacleLayerMask);
}

void VirusSnotZupletDetector::OnTriggerStay(Collider& other)
{
    const Ref<ZupletPS4> zuplet = other.GetComponent<ZupletPS4>();
    if (!zuplet)
        return;
    // The offset is added in world axes and does not turn with the virus.
    const Vec3 origin = virusSnot->position() + lineSightOrig;
    const Vec3 sight = zuplet->position() + lineSightTargetOffset - origin;
    // The ray ends at the target, so a wall behind the Zuplet does not count. If both stand level
    // and 4 apart, with equal offsets, it is 4 long.
    if (!Physics::CastRay(origin, sight, sight.length(), obstacleLayerMask))
        onZupletDetectedEvent(*zuplet);
}

void VirusSnotZupletDetector::OnTriggerExit(Collider& other)
{
    // A Zuplet that steps behind a wall inside the volume does not cause this event; its sightings
    // just cease.
    onZupletOutOfSightEvent(other.GetComponent<ZupletPS4>());
}
