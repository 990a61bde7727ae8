// Values that belong to no feature and last for the run, such as the switches of the developer keys.
#pragma once

#include <map>
#include <string>

#include "game/base/ctrl_base.h"

namespace cloudstep {

class GlobalValueCtrl : public CtrlBase {
public:
    void recordValue(const std::string& key, int value) { _globalValue[key] = value; }
    // 0 for a key that was never recorded.
    int getValue(const std::string& key) const {
        const auto found = _globalValue.find(key);
        return found == _globalValue.end() ? 0 : found->second;
    }

private:
    std::map<std::string, int> _globalValue;
};

}  // namespace cloudstep
