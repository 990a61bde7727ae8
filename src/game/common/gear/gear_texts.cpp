/*
 * Looks up attributes and writes gear numbers as text. Ratios are stored in hundredths of a per
 * cent, and the config table decides which attributes are ratios; the two attrText functions
 * differ only in how they drop the hundredths.
 */
#include "game/common/gear/gear_texts.h"

#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

bool isRatio(int attrType) {
    // A type that the table does not know counts as no ratio, so its value is written as a plain
    // number.
    const AttrDefineRow* row = config<AttrDefineRow>().find(attrType);
    return row && row->isRatio;
}

}  // namespace

std::int64_t attrValueIn(const AttrsByType& attrs, int attrType) {
    const auto found = attrs.find(attrType);
    return found == attrs.end() ? 0 : *found->second.attrValue;
}

std::vector<AttrPair> toAttrPairs(const AttrsByType& attrs) {
    std::vector<AttrPair> pairs;
    for (const auto& [attrType, attr] : attrs) pairs.push_back({static_cast<int>(attrType), attr.attrValue});
    return pairs;
}

std::string percentText(std::int64_t hundredths) {
    return fillText("$1%", static_cast<double>(hundredths) / 100);
}

std::string attrTextRoundedUp(const AttrPair& attr) {
    if (!isRatio(attr.attrType)) return numberText(attr.attrValue);
    // Only a positive remainder adds one: 200 stays "2%" and 201 becomes "3%".
    return fmt::format("{}%", attr.attrValue / 100 + (attr.attrValue % 100 > 0 ? 1 : 0));
}

std::string attrTextCutOff(const AttrPair& attr) {
    return isRatio(attr.attrType) ? fmt::format("{}%", attr.attrValue / 100) : numberText(attr.attrValue);
}

std::string openLevelText(SystemId system) {
    const std::optional<int> level = OpenModel::getSystemOpenLv(system);
    return level ? fmt::format("{}级开启", *level) : "即将开启";
}

std::string starText(const EquipUpStarRow& row) {
    return fmt::format("{}星{}品", row.star, row.stage);
}

}  // namespace cloudstep
