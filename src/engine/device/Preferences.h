#pragma once

#include <string>

/// Small values that outlast a run, in preferences.json in the data folder. Changes are written by the end of the
/// frame. A key that is missing, or holds the other type, gives the fallback.
namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, std::string fallback = {});
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, std::string value);
/// Writes the changes now. A failure is logged as a warning.
void Save();

}  // namespace Preferences
