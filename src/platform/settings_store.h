// SettingsStore: small values that belong to the device and survive restarts. Every change is
// saved at once. A file that cannot be understood is set aside as "<file>.corrupt".
#pragma once

#include <string>
#include <string_view>

#include "platform/json.h"

namespace cloudstep {

class Files;

class SettingsStore {
public:
    // Keeps its values in settings.json in the data folder.
    SettingsStore();

    // A key that is absent, or holds another kind of value, gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    double getReal(std::string_view key, double fallback = 0) const;

    void setString(std::string_view key, std::string_view value) { store(key, value); }
    void setBool(std::string_view key, bool value) { store(key, value); }
    void setReal(std::string_view key, double value) { store(key, value); }
    // Sets each member of the object and saves once, as each save waits for the disk.
    void setAll(const Json& values);
    void remove(std::string_view key);

private:
    void store(std::string_view key, Json value);
    void save() const;

    Files& _files;
    std::string _path;
    Json _values = Json::object();
};

SettingsStore& settingsStore();

}  // namespace cloudstep
