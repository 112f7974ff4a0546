#pragma once

#include <cstdlib>
#include <string>

/// A number from the environment, for making a test run longer.
inline int Setting(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}
