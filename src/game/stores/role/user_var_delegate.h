// Keeps the role's user variables on the server: each number key as a setup entry of its own, and all text keys
// together as the JSON text of one entry.
#pragma once

#include "runtime/variable.h"

namespace cloudstep {

class UserVarDelegate : public DelegateBase {
public:
    static constexpr int USER_COMM_KEY = 100;

    // Reads the text keys from the role model's setup entries.
    UserVarDelegate();

    Json getVar(const VarKey& key) const override;
    void setVar(const VarKey& key, const Json& value) override;

private:
    Json _userCommData = Json::object();
    // Without the server's text keys in hand, sending ours would erase them.
    bool _knowsServerCopy;
};

}  // namespace cloudstep
