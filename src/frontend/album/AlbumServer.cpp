#include "frontend/album/AlbumServer.h"

#include "controllers/protocol/MenuMessages.h"
#include "frontend/menu/ZupletsMenu.h"

#include <nlohmann/json.hpp>

void AlbumServer::Describe(Fields<AlbumServer>& fields)
{
    fields.Add("zupletsMenu", &AlbumServer::zupletsMenu);
}

void AlbumServer::OnOptionSelected(const MsgOptionSelected& msg)
{
    if (static_cast<AlbumOption>(msg.option) == AlbumOption::BackToMenu)
        zupletsMenu->BackToMenu();
}

Json AlbumServer::GetState()
{
    return Json::object();
}
