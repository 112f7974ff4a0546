/*
 * Declares the call that registers the video component; `Registry` may stay incomplete here.
 */
#pragma once

class Registry;

void RegisterVideo(Registry& registry);
