/*
 * Finds the stop that a collider touching the platform's volume belongs to and announces it, and
 * describes the platform's parts as fields.
 */
#include "traps/elevator/ElevatorPlatform.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "traps/elevator/RailLink.h"

void RailLinkDetector::OnTriggerEnter(Collider& other)
{
    // The collider may sit on a child object of the stop, hence the search through the parents.
    onEnterRailLinkEvent(other.GetComponentInParents<RailLink>());
}

void RailLinkDetector::OnTriggerExit(Collider& other)
{
    onExitRailLinkEvent(other.GetComponentInParents<RailLink>());
}

void ElevatorPlatform::Describe(Fields<ElevatorPlatform>& fields)
{
    fields.Add("body", &ElevatorPlatform::body);
    fields.Add("snapDetector", &ElevatorPlatform::snapDetector);
    fields.Add("railLinkDetector", &ElevatorPlatform::railLinkDetector);
}
