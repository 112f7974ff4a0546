/*
 * Declares the single call through which the frontend's types get registered.
 */
#pragma once

class Registry;

void RegisterFrontend(Registry& registry);
