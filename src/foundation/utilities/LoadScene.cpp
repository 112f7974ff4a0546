/*
 * Waits out the time first and the flag second, so a stopWait during the delay still counts.
 */
#include "foundation/utilities/LoadScene.h"

#include "engine/scene/Scenes.h"

void LoadScene::Describe(Fields<LoadScene>& fields)
{
    fields.Add("_sceneName", &LoadScene::_sceneName);
    fields.Add("_waitTime", &LoadScene::_waitTime);
    fields.Add("_waiting", &LoadScene::_waiting);
    fields.Operation("stopWait", &LoadScene::stopWait);
}

Routine LoadScene::CoLoad()
{
    co_await Seconds(_waitTime);
    co_await While([this] { return _waiting; });
    Scenes::Load(_sceneName);
}
