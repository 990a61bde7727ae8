// Preloads the skeletons that a battle is about to show, and releases them afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

class BattleCfg;
class ReportParser;

class Resource {
public:
    Resource(const ReportParser& parser, const BattleCfg& shows);

    // The combined skills load beside the models and are not waited for.
    void onBattleStart(const Callback<>& onResourceModelLoaded) const;
    void cleanBattleData() const;

private:
    std::vector<std::string> _models;
    std::vector<std::string> _skills;
};

}  // namespace cloudstep
