// Variable: small remembered values. System variables belong to the device. User variables belong to
// one role on one server: on the device until the game is entered, then with a delegate.
//
//     variables().setUserVar("speed", 2);
//     int speed = variables().getUserVar("speed").asInt(1);   // a value never set is null
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace cloudstep {

// A text or a whole number.
struct VarKey {
    VarKey(int number) : number(number), text(std::to_string(number)) {}
    VarKey(std::string text) : text(std::move(text)) {}
    VarKey(std::string_view text) : text(text) {}
    VarKey(const char* text) : text(text) {}

    std::optional<int> number;
    std::string text;
};

// Takes over all reads and writes of the user variables.
class DelegateBase {
public:
    virtual ~DelegateBase() = default;
    virtual Json getVar(const VarKey& key) const = 0;
    virtual void setVar(const VarKey& key, const Json& value) = 0;
};

// One map of values, kept as JSON text under one key of the settings store.
class VarBase {
public:
    void load(std::string keyStore);
    void setDelegate(std::unique_ptr<DelegateBase> delegate) { _delegate = std::move(delegate); }

    Json get(const VarKey& key) const;
    // A variable can be set but not removed: null throws.
    void set(const VarKey& key, const Json& value);

private:
    std::string _keyStore;
    Json _data;
    std::unique_ptr<DelegateBase> _delegate;
};

class Variable {
public:
    Variable();

    Json getSysVar(const VarKey& key) const { return _sysObj.get(key); }
    void setSysVar(const VarKey& key, const Json& value) { _sysObj.set(key, value); }

    // The role id, "_" and the server id. Before it is set, using a user variable is a fault.
    void setUserStoreKey(std::string key);
    Json getUserVar(const VarKey& key) const;
    void setUserVar(const VarKey& key, const Json& value);
    void setDelegate(std::unique_ptr<DelegateBase> delegate) { _userObj.setDelegate(std::move(delegate)); }

private:
    bool checkUserReady() const;

    VarBase _sysObj;
    VarBase _userObj;
    bool _userInited = false;
};

Variable& variables();

}  // namespace cloudstep
