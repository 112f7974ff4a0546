#include "level/virus_events/ServerVirusEventsManager.h"

#include "controllers/ServerInputManager.h"

void ServerVirusEventsManager::Describe(Fields<ServerVirusEventsManager>& fields)
{
    fields.Add("serverInputManager", &ServerVirusEventsManager::serverInputManager);
}

void ServerVirusEventsManager::ConnectPlayer()
{
    if (actualVirusEvent != VirusEventType::None)
        StartRoutine(SendVirusEvent(actualVirusEvent, actualLifeToAdd));
}

void ServerVirusEventsManager::ForceVirusEventsFinish(bool /*bStopVirusPostProcess*/)
{
    if (std::exchange(actualVirusEvent, VirusEventType::None) == VirusEventType::None)
        return;
    virusesPs4.clear();
    onVirusEventFinishEvent();
}
