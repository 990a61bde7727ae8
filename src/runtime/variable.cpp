/*
 * Keeps each group of variables as one JSON object in memory and writes the whole object back to
 * the settings store on each set. Variable holds two such groups: the system one is loaded on
 * construction, the user one only once setUserStoreKey() has named its key. With a delegate, reads
 * and writes bypass both the object and the store.
 */
#include "runtime/variable.h"

#include "platform/fault.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "runtime/log.h"

namespace cloudstep {

// Text that parses but is no object, such as "[1,2]", counts as unreadable too: the group starts
// empty. The delegate is left as it was.
void VarBase::load(std::string keyStore) {
    _keyStore = std::move(keyStore);
    const std::string text = settingsStore().getString(_keyStore);
    const auto stored = Json::tryParse(text, _keyStore);
    _data = stored && stored->isObject() ? *stored : Json::object();
    if (text.empty() || (stored && stored->isObject())) return;
    // The next write would replace the text, so it is kept beside.
    settingsStore().setString(_keyStore + ".corrupt", text);
    log4sys.warn("the variables under {} could not be read and were set aside", _keyStore);
}

Json VarBase::get(const VarKey& key) const {
    if (_keyStore.empty()) fail("var key not exist");
    return _delegate ? _delegate->getVar(key) : _data[key.text];
}

// The checks come before the delegate, so it is never handed a null, nor asked before load() has
// given a key.
void VarBase::set(const VarKey& key, const Json& value) {
    if (_keyStore.empty()) fail("var key not exist");
    if (value.isNull()) fail("the variable {} needs a value", key.text);
    if (_delegate) return _delegate->setVar(key, value);
    _data.set(key.text, value);
    settingsStore().setString(_keyStore, _data.dump());
}

Variable::Variable() {
    _sysObj.load("DEFAULT_SYSTEM_KEY");
}

// A later call swaps in the values of the new key.
void Variable::setUserStoreKey(std::string key) {
    _userInited = true;
    _userObj.load(std::move(key));
}

Json Variable::getUserVar(const VarKey& key) const {
    return checkUserReady() ? _userObj.get(key) : Json();
}

void Variable::setUserVar(const VarKey& key, const Json& value) {
    if (checkUserReady()) _userObj.set(key, value);
}

// Until the user key is set, a read gives null and a write is dropped, each with a fault reported.
bool Variable::checkUserReady() const {
    if (!_userInited) reportFault("not login cann't use uservar!");
    return _userInited;
}

Variable& variables() {
    return service<Variable>();
}

}  // namespace cloudstep
