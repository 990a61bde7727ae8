// The protected store for passwords. This base has nowhere safe to put them, so it keeps none.
#pragma once

#include <string>

namespace cloudstep {

class Keyring {
public:
    virtual ~Keyring() = default;

    // Empty when none is kept.
    virtual std::string password(const std::string& /*account*/) { return {}; }
    virtual void keepPassword(const std::string& /*account*/, const std::string& /*password*/) {}
};

// The desktop's secret service. Where none runs, or the system lacks its library, it keeps nothing either.
class DesktopKeyring : public Keyring {
public:
    std::string password(const std::string& account) override;
    void keepPassword(const std::string& account, const std::string& password) override;
};

}  // namespace cloudstep
