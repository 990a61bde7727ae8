// How the windows of equipment and daofa write their numbers. They round a ratio differently: 250 reads "3%" beside a
// star level, "2%" in a suit's bonus, and "2.5%" (attrValueText) where every hundredth counts.
#pragma once

#include <map>
#include <string>

#include "game/base/attr/attr.h"
#include "game/base/equip_config.h"

namespace cloudstep {

using AttrsByType = std::map<std::int64_t, Attr>;

// 0 for an attribute that is not there.
std::int64_t attrValueIn(const AttrsByType& attrs, int attrType);
std::vector<AttrPair> toAttrPairs(const AttrsByType& attrs);

// "1星2品".
std::string starText(const EquipUpStarRow& row);
// Hundredths of a per cent, exactly.
std::string percentText(std::int64_t hundredths);
// A value that is no ratio stays as it is.
std::string attrTextRoundedUp(const AttrPair& attr);
std::string attrTextCutOff(const AttrPair& attr);

// What stands on the button of a system that is still closed.
std::string openLevelText(SystemId system);

}  // namespace cloudstep
