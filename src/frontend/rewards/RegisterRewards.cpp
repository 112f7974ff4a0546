/*
 * Adds the component types of the reward scene to the registry it is given, one call per type.
 */
#include "frontend/rewards/RegisterRewards.h"

#include "engine/data/Registry.h"
#include "frontend/rewards/HubNewZuplet.h"
#include "frontend/rewards/NewSticker.h"
#include "frontend/rewards/NewZuplet.h"
#include "frontend/rewards/NewZupletCamera.h"
#include "frontend/rewards/NewZupletDispositor.h"
#include "frontend/rewards/NewZupletUI.h"
#include "frontend/rewards/NewZupletWelcome.h"
#include "frontend/rewards/RewardsScene.h"

void RegisterRewards(Registry& registry)
{
    registry.Add<HubNewZuplet>();
    registry.Add<NewSticker>();
    registry.Add<NewZuplet>();
    // No header above bears this type's name, so its definition arrives through one of the others;
    // keep that in mind when trimming the includes.
    registry.Add<NewZupletPod>();
    registry.Add<NewZupletCamera>();
    registry.Add<NewZupletDispositor>();
    registry.Add<NewZupletUI>();
    registry.Add<NewZupletWelcome>();
    registry.Add<RewardsScene>();
}
