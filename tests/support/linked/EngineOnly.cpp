/*
 * Adds no classes to the registry; a program links this definition or another, not both.
 */
#include "support/TestWorld.h"

void RegisterLinkedClasses(Registry&) {}
