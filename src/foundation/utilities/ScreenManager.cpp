/*
 * Compares the screen's size with the last one each frame and raises an event with the new size on
 * a difference.
 */
#include "foundation/utilities/ScreenManager.h"

#include "engine/render/Screen.h"

void ScreenManager::Describe(Fields<ScreenManager>& fields)
{
    fields.Add("_referenceScale", &ScreenManager::_referenceScale);
}

void ScreenManager::NoticeChange()
{
    // The exchange stores the new size before the event goes out, so listeners that call
    // resolutionFactor() already get the new factor.
    if (std::exchange(currSize, Screen::size()) != Screen::size())
        onScreenResolutionChangedDelegate(currSize.x, currSize.y);
}
