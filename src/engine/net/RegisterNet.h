/*
 * Offers the registration of networking types while only naming the registry class.
 */
#pragma once

class Registry;

void RegisterNet(Registry& registry);
