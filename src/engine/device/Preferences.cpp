#include "engine/device/Preferences.h"

#include "engine/device/DataFolder.h"

#include <nlohmann/json.hpp>

namespace {

class PreferenceStore final : public System {
public:
    PreferenceStore()
    {
        try {
            if (const auto text = ReadWholeFile(file))
                values = nlohmann::json::parse(*text).get<nlohmann::json::object_t>();
        } catch (const std::exception& error) {
            Log::Warning("Starting with empty preferences, since {} is unreadable: {}", file.string(), error.what());
        }
    }

    ~PreferenceStore() override { Save(); }

    void EndFrame() override { Save(); }

    /// Null when the key is missing.
    nlohmann::json Get(const std::string& key) const { return values.value(key, nlohmann::json()); }

    void Set(const std::string& key, nlohmann::json value)
    {
        hasChanged |= values[key] != value;
        values[key] = std::move(value);
    }

    void Save()
    {
        if (!std::exchange(hasChanged, false))
            return;
        try {
            WriteFileAtomically(file, values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        } catch (const std::exception& error) {
            Log::Warning("The preferences were not saved: {}", error.what());
        }
    }

private:
    const std::filesystem::path file = DataFolder::path() / "preferences.json";
    nlohmann::json values = nlohmann::json::object();
    bool hasChanged = false;
};

PreferenceStore& Store()
{
    return Engine::Get<PreferenceStore>();
}

}  // namespace

namespace Preferences {

bool Has(const std::string& key)
{
    return !Store().Get(key).is_null();
}

int GetInt(const std::string& key, int fallback)
{
    const nlohmann::json value = Store().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, std::string fallback)
{
    const nlohmann::json value = Store().Get(key);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

void SetInt(const std::string& key, int value)
{
    Store().Set(key, value);
}
void SetString(const std::string& key, std::string value)
{
    Store().Set(key, std::move(value));
}
void Save()
{
    Store().Save();
}

}  // namespace Preferences
