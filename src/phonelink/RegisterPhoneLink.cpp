/*
 * Adds the link's one scene component, JoinCard, to the given registry.
 */
#include "phonelink/RegisterPhoneLink.h"

#include "engine/data/Registry.h"
#include "phonelink/JoinCard.h"

void phonelink::RegisterPhoneLink(Registry& registry)
{
    registry.Add<JoinCard>();
}
