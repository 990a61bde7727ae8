/*
 * Number keys are read from the role model, while text keys live in a local JSON object that is
 * sent whole with each text write.
 */
#include "game/stores/role/user_var_delegate.h"

#include "game/stores/role/role_ctrl.h"

namespace cloudstep {

UserVarDelegate::UserVarDelegate() : _knowsServerCopy(model<RoleModel>().isGameSetupLoaded()) {
    const M_GameSetup::Setup* entry = model<RoleModel>().getGameSetupInfo(USER_COMM_KEY);
    if (!entry) return;
    // Text that does not parse, or is no object, leaves the empty object in place.
    const std::optional<Json> stored = Json::tryParse(entry->stringParam);
    if (stored && stored->isObject()) _userCommData = *stored;
}

Json UserVarDelegate::getVar(const VarKey& key) const {
    return key.number ? model<RoleModel>().getGameSetupValue(*key.number) : _userCommData[key.text];
}

void UserVarDelegate::setVar(const VarKey& key, const Json& value) {
    M_GameSetup::Setup entry{.setupKey = key.number.value_or(USER_COMM_KEY)};
    if (!key.number) {
        // The local copy changes first, so a text value reads back even when nothing can be sent.
        _userCommData.set(key.text, value);
        if (!_knowsServerCopy) return;
        entry.stringParam = _userCommData.dump();
    } else if (value.isArray()) {
        entry.extraParam = decode<std::vector<std::int64_t>>(value);
    } else {
        entry.setupParam = value.asInt64();
    }
    if (ctrl<RoleCtrl>().canSaveGameSetup()) ctrl<RoleCtrl>().reqSetGameSetup(entry);
}

}  // namespace cloudstep
