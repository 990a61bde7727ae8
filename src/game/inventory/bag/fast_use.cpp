/*
 * Decides which records a level-up item may be spent on and words the before and after of spending
 * it. Candidates for a kind are gathered first and then put through canRaise, and hasFastUseTarget
 * asks that same filtered list, so the entry check and the list agree on all but the leader. The
 * preview in getFastUseStep does not test eligibility itself and expects a target that has passed.
 * Nothing is cached here: levels, lineup and meridian nodes are read afresh on each call.
 */
#include "game/inventory/bag/fast_use.h"

#include <algorithm>

#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/exclusive/quench_rules.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr int kTopStarLevel = 50;
constexpr int kFastUsePurple = 4;

// The `||` binds tighter than the `?:`, so the leader and those above purple need a recast first,
// exact purple needs none, and lower qualities are refused. With recastLv 0, quality 5 fails,
// quality 4 passes and quality 3 fails.
bool canQuench(const DiscipleData& disciple) {
    if (disciple.quenchLv >= QuenchLadder::topLevel()) return false;
    return disciple.isLeading || disciple.quality > kFastUsePurple ? disciple.recastLv > 0
                                                                   : disciple.quality == kFastUsePurple;
}

// The cost stored at a level is the cost of leaving it, so a missing row or an empty cost means
// there is no next level.
bool canEnlighten(const Item& daofa) {
    const DaofaLevelRow* level = config<DaofaLevelRow>().find(*daofa.daofaData.level);
    return level && level->exp[1].has_value();
}

Items lineupDisciplesFastUse() {
    Items disciples;
    for (const LineupGrid& grid : model<LineupModel>().grids()) {
        // Grids whose id leads to no record are skipped, so the result may be shorter than the
        // lineup.
        if (const Item* disciple = model<BagModel>().getGoodsInfoByItemId(grid.discItemId))
            disciples.push_back(disciple);
    }
    return disciples;
}

Items candidatesOf(FastUseType kind) {
    switch (kind) {
        case FastUseType::exp:
        case FastUseType::meridian: return model<DiscipleModel>().getDiscipleSortList().list;
        case FastUseType::equipQH:
        case FastUseType::equipSX: return model<BagModel>().getEquipsByType(EquipSelection::SEL_EQUIP);
        // Quench levels are kept in DiscipleData, so this kind lists disciples although it
        // concerns equipment.
        case FastUseType::equipZS: return lineupDisciplesFastUse();
        case FastUseType::daofa: return DaofaModel::getDaofaBagList();
    }
    return {};
}

FastUseStep nextLevel(std::string title, std::int64_t level) {
    return {std::move(title), numberText(level), numberText(level + 1)};
}

std::string nodeText(const std::optional<MeridianNode>& node) {
    return node ? fillText("$1$2($3/30)", node->levelName, node->meridianName, node->index) : "0重";
}

std::string starTextFastUse(const Item& equip, std::int64_t starLv) {
    const EquipUpStarRow* row = EquipModel::getEquipStarConf(starLv, config<GoodsRow>().at(equip.goodsId).upstarId);
    return row ? fillText("$1星$2品", row->star, row->stage) : "";
}

}  // namespace

// The level bounds are strict: at role level 30 a disciple of 29 passes and one of 30 does not,
// while equipment may be strengthened from 59 but not from 60.
bool canRaise(FastUseType kind, const Item& target, int roleLevel) {
    const DiscipleData& disciple = target.discipleData;
    const EquipData& equip = target.equipData;
    switch (kind) {
        case FastUseType::exp: return target.discipleData.has() && !disciple.isLeading && disciple.level < roleLevel;
        case FastUseType::meridian: return service<MeridianFacts>().next(target.itemId).has_value();
        case FastUseType::equipQH: return target.equipData.has() && equip.level < 2 * roleLevel;
        case FastUseType::equipSX: return equip.starLv.has() && equip.starLv < kTopStarLevel;
        case FastUseType::equipZS: return canQuench(disciple);
        case FastUseType::daofa: return target.daofaData.has() && canEnlighten(target);
    }
    return false;
}

Items getFastUseTargets(FastUseType kind) {
    Items targets = candidatesOf(kind);
    const int roleLevel = model<RoleModel>().getLv();
    std::erase_if(targets, [&](const Item* target) { return !canRaise(kind, *target, roleLevel); });
    return targets;
}

bool hasFastUseTarget(FastUseType kind) {
    // canRaise turns the leader away for exp, so his level is compared separately; for other kinds
    // the pointer stays null and the filtered list decides.
    const Item* leader = kind == FastUseType::exp ? model<BagModel>().getLeaderData() : nullptr;
    if (leader && leader->discipleData.level < model<RoleModel>().getLv()) return true;
    return !getFastUseTargets(kind).empty();
}

FastUseStep getFastUseStep(FastUseType kind, const Item& target) {
    const MeridianFacts& meridians = service<MeridianFacts>();
    const EquipData& equip = target.equipData;
    switch (kind) {
        case FastUseType::exp: return nextLevel("道友等级:", target.discipleData.level);
        case FastUseType::meridian:
            return {"", nodeText(meridians.current(target.itemId)), nodeText(meridians.next(target.itemId))};
        case FastUseType::equipQH:
            // Strengthening jumps straight to the cap instead of one level up: equipment at 12
            // with role level 30 shows 12 and 60.
            return {"强化等级:", numberText(*equip.level), numberText(model<RoleModel>().getLv() * 2)};
        case FastUseType::equipSX:
            return {"升星品阶:", starTextFastUse(target, equip.starLv), starTextFastUse(target, equip.starLv + 1)};
        case FastUseType::equipZS: return nextLevel("淬炼等级:", target.discipleData.quenchLv);
        case FastUseType::daofa: return nextLevel("顿悟等级:", target.daofaData.level);
    }
    return {};
}

}  // namespace cloudstep
