// What the lineup's windows show of the disciple at a place: its record, its name and its skills.
#pragma once

#include <string>
#include <string_view>

#include "game/base/ids.h"
#include "pb/goods.h"

namespace cloudstep {

struct SkillRow;

// Null when nobody stands there; and when no grid holds that kind.
const Item* discipleAt(LineupPlace place);
const Item* fieldedDisciple(GoodsId goodsId);

// "某某+3"; the role's name for the leader.
std::string nameWithBreak(const Item& disciple);
// The grid's total, or the disciple's base value until the server has sent any; 0 for one that is missing.
std::int64_t gridAttr(LineupPlace place, std::string_view enumName);

// Skills at the level to which recasting has raised the disciple's exclusive equipment. Without a record, the first.
int spiritSkillOf(GoodsId goodsId, const Item* disciple);
int combinationSkillOf(GoodsId goodsId, const Item* disciple);

// The texts of a spirit skill. The leader's follow the road to immortality.
struct ShownSkill {
    const SkillRow* row = nullptr;
    std::string rangeDesc;
    std::string des;
};
ShownSkill shownSkill(int skillId);
ShownSkill spiritSkillAt(LineupPlace place);

// Rich text in which each 【name】 stands out.
std::string highlightSkillNames(std::string_view description);

}  // namespace cloudstep
