/*
 * Loads the day's tranches and finds the one for a given hour. The search relies on the order and
 * the non-empty list that reading establishes.
 */
#include "frontend/hub/DayNightTranches.h"

#include "engine/render/Material.h"

void TimeTranche::Describe(Fields<TimeTranche>& fields)
{
    fields.Add("name", &TimeTranche::name);
    fields.Add("start", &TimeTranche::start);
    fields.Add("materialColor", &TimeTranche::materialColor);
    fields.Add("shadowColor", &TimeTranche::shadowColor);
    fields.Add("lightColor", &TimeTranche::lightColor);
    fields.Add("fogColor", &TimeTranche::fogColor);
    fields.Add("dirLightRotation", &TimeTranche::dirLightRotation);
    fields.Add("dirLightIntensity", &TimeTranche::dirLightIntensity);
    fields.Add("ambientSky", &TimeTranche::ambientSky);
    fields.Add("ambientGround", &TimeTranche::ambientGround);
    fields.Add("sky", &TimeTranche::sky);
    fields.Add("backParticles", &TimeTranche::backParticles);
    fields.Add("floorParticles", &TimeTranche::floorParticles);
}

void DayNightTranches::Describe(Fields<DayNightTranches>& fields)
{
    fields.Add("timeTranches", &DayNightTranches::timeTranches);
}

void DayNightTranches::Read(const DataNode& node)
{
    Asset::Read(node);
    if (timeTranches.empty())
        node.Fail("expected at least one of timeTranches");
    // Tranches with equal starts keep the order in which they were listed.
    std::ranges::stable_sort(timeTranches, {}, &TimeTranche::start);
}

int DayNightTranches::GetTimeTrancheIdx(int hour) const
{
    // Before the first start, the last tranche still runs on from the evening before.
    if (hour < timeTranches.front().start)
        return static_cast<int>(timeTranches.size()) - 1;
    // With starts at 6, 12 and 20, hour 12 finds index 1 and gives 0, while 13 finds 2 and gives
    // 1. Hour 6 would give -1, hence the max.
    const auto later = std::ranges::lower_bound(timeTranches, hour, {}, &TimeTranche::start);
    return std::max(static_cast<int>(later - timeTranches.begin()) - 1, 0);
}
