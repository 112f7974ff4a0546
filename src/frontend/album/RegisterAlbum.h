/*
 * Declares the call that registers the album's types.
 */
#pragma once

class Registry;

void RegisterAlbum(Registry& registry);
