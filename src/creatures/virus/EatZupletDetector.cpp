/*
 * Reports Zuplets that enter the trigger to the virus, except powered-up ones and the one reported
 * last.
 */
#include "creatures/virus/EatZupletDetector.h"

#include "creatures/virus/VirusPS4.h"
#include "creatures/zuplet/ZupletPS4.h"
#include "engine/physics/Collider.h"

void EatZupletDetector::Describe(Fields<EatZupletDetector>& fields)
{
    fields.Add("virusPS4", &EatZupletDetector::virusPS4);
}

void EatZupletDetector::OnTriggerEnter(Collider& other)
{
    const Ref<ZupletPS4> zuplet = other.GetComponent<ZupletPS4>();
    // Entries by A, A, B, A give three reports: A, B, A. One turned away for its power-up is not
    // remembered.
    if (!zuplet || zuplet == _lastZuplet || zuplet->IsPowerUpAtive())
        return;
    virusPS4->OnZupletDetectedByEatTrigger(*zuplet);
    _lastZuplet = zuplet;
}
