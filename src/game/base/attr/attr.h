// Attributes by id and by name: looking them up, converting them and writing their values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/attr/attr_config.h"
#include "game/base/goods.h"
#include "pb/goods.h"

namespace cloudstep {

// The attributes that screens name by number.
namespace AttrId {
enum : int {
    attack = 101,
    defence = 102,
    hpmax = 104,
    neili = 105,
    attackBase = 201,
    defenceBase = 202,
    hpmaxBase = 203,
    attackRatio = 204,
    defenceRatio = 205,
    hpmaxRatio = 206,
};
}

// Values by attribute id.
using AttrSums = std::map<int, std::int64_t>;

// 0 for a name without a row.
int getAttrIdByEnumName(std::string_view enumName);
std::map<std::string, int> getAttrIdsMapByEnumNames(const std::vector<std::string>& enumNames);
int getAttackPtlId();
int getDefencePtlId();
int getHpmaxPtlId();

std::optional<std::int64_t> getAttrValue(int attrType, const std::vector<Attr>& attrs);
std::optional<std::int64_t> getAttrValueByEnumName(std::string_view enumName, const std::vector<Attr>& attrs);

// Empty for an id without a row.
std::string getAttrName(int attrType);
// "120", or "2.5%" for 250 of a ratio.
std::string attrValueText(int attrType, std::int64_t value);

// Potentials count as so much of another attribute.
bool isConvertAttr(int attrType);
AttrPair getAttrConvertValue(int attrType, std::int64_t value);
// Converted pairs add up; any other pair replaces what its attribute had.
std::vector<AttrPair> mergeAttrConvertByData(const std::vector<AttrPair>& pairs);

// The pairs of the first range that holds the level; empty when none does.
std::vector<AttrPair> attrsAtLevel(const std::vector<LevelAttrs>& ranges, std::int64_t level);
void addAttrs(AttrSums& sums, const std::vector<AttrPair>& pairs, std::int64_t times = 1);

}  // namespace cloudstep
