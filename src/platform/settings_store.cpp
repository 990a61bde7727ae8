/*
 * Reads a JSON object from disk once, answers from memory, and writes the whole object back after
 * a change. store(), setAll() and remove() first check that something differs, so repeating a
 * value costs no write. Trouble with the file goes to reportFault(), and the values in memory stay
 * in use.
 */
#include "platform/settings_store.h"

#include <fmt/format.h>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {

// _path is built from _files, so the header must declare _files first.
SettingsStore::SettingsStore() : _files(files()), _path(_files.dataDir() + "settings.json") {
    if (!_files.exists(_path)) return;
    // Valid JSON that is no object, such as a list, counts as unreadable too.
    if (const auto stored = Json::tryParse(_files.read(_path).value_or("")); stored && stored->isObject()) {
        _values = *stored;
        return;
    }
    std::string aside = _path + ".corrupt";
    // Tries settings.json.corrupt, then .corrupt2, .corrupt3 and so on, so that files set aside
    // earlier are kept.
    for (int copy = 2; _files.exists(aside); ++copy) aside = fmt::format("{}.corrupt{}", _path, copy);
    _files.rename(_path, aside);
    reportFault(fmt::format("the settings could not be read and were set aside as {}", aside));
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.find(key);
    return value && value->isString() ? value->asString() : std::string(fallback);
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    const Json* value = _values.find(key);
    return value && value->isBool() ? value->asBool() : fallback;
}

double SettingsStore::getReal(std::string_view key, double fallback) const {
    const Json* value = _values.find(key);
    return value && value->isNumber() ? value->asDouble() : fallback;
}

void SettingsStore::remove(std::string_view key) {
    if (!_values.has(key)) return;
    _values.erase(key);
    save();
}

void SettingsStore::store(std::string_view key, Json value) {
    if (_values[key] == value) return;
    _values.set(key, std::move(value));
    save();
}

void SettingsStore::setAll(const Json& values) {
    bool changed = false;
    for (const Json& value : values) {
        if (_values[value.key()] == value) continue;
        _values.set(value.key(), value);
        changed = true;
    }
    if (changed) save();
}

void SettingsStore::save() const {
    // After a failed write the change remains in _values, so the next save that succeeds includes
    // it.
    if (!_files.write(_path, _values.dump())) reportFault(fmt::format("the settings could not be saved to {}", _path));
}

SettingsStore& settingsStore() {
    return service<SettingsStore>();
}

}  // namespace cloudstep
