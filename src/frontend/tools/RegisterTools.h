#pragma once

class Registry;

/// The components for test and showcase scenes. No shipped scene carries them.
void RegisterTools(Registry& registry);
