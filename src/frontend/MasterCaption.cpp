/*
 * Shows the master player's name in a caption, looked up afresh on activation and in every late
 * frame.
 */
#include "frontend/MasterCaption.h"

#include "controllers/ServerInputManager.h"
#include "engine/ui/UiText.h"

void MasterCaption::Describe(Fields<MasterCaption>& fields)
{
    fields.Add("caption", &MasterCaption::caption);
    fields.Add("text", &MasterCaption::text);
}

void MasterCaption::Refresh()
{
    const DevicePtr master = ServerInputManager::instance->master();
    // Without a master the caption is hidden and the text keeps its last name unseen.
    caption->SetActive(master != nullptr);
    if (master)
        text->SetParameter("NAME", master->playerProfile.playerName);
}
