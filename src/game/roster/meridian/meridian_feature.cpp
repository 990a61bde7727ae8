#include "game/base/disciple/meridian_hooks.h"
#include "game/base/enter_game.h"
#include "game/base/windows/meridian_windows.h"
#include "game/inventory/bag/fast_use.h"
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/roster/recycle/recycle_model.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

std::optional<MeridianNode> nodeAt(int node) {
    if (!MeridianModel::getNodeById(node)) return std::nullopt;
    const MeridianPlace place = MeridianModel::getMeridianStr(node);
    return MeridianNode{place.levelName, place.meridianName, place.acupoint, place.index};
}

// What opening a disciple's nodes and learning its skills has cost, for its rebirth.
GoodsAmounts spentOn(const Item& disciple) {
    const MeridianRecord record = model<MeridianModel>().getMeridianInfoByDiscId(disciple.itemId);
    GoodsAmounts spent;
    if (!config<MeridianLevelRow>().find(static_cast<int>(record.level))) return spent;
    const GoodsId soul = MeridianModel::soulOf(disciple.itemId);
    for (const MeridianNodeRow* node = MeridianModel::getNodeById(MeridianConst::BaseNode);
         node && node->id <= record.node;
         node = node->nextNode ? MeridianModel::getNodeById(*node->nextNode) : nullptr) {
        spent.push_back(node->consume);
        if (soul) spent.push_back({soul, node->soul});
    }
    for (const M_Meridian::Skill& skill : record.skillList) {
        for (int id = static_cast<int>(skill.skillId); const MeridianSkillRow* row = MeridianModel::getSKillConf(id);
             --id) {
            spent.push_back(row->consume);
        }
    }
    return spent;
}

}  // namespace

void installMeridian() {
    registerCtrl<MeridianCtrl>("meridian");
    addLoad(LoadStep::meridian, [] { ctrl<MeridianCtrl>().getData(); });
    service<MeridianHooks>().getMeridianLevelByDiscId = [](ItemId disciple) {
        return model<MeridianModel>().getMeridianLevelByDiscId(disciple);
    };
    service<LineupHooks>().checkRedPoint = [](ItemId disciple) {
        return model<MeridianModel>().checkRedPoint(disciple);
    };
    MeridianFacts& facts = service<MeridianFacts>();
    facts.current = [](ItemId disciple) {
        return nodeAt(static_cast<int>(model<MeridianModel>().getMeridianInfoByDiscId(disciple).node));
    };
    facts.next = [](ItemId disciple) -> std::optional<MeridianNode> {
        const MeridianNodeRow* next =
            MeridianModel::getNextNode(static_cast<int>(model<MeridianModel>().getMeridianInfoByDiscId(disciple).node));
        return next ? nodeAt(next->id) : std::nullopt;
    };
    facts.show = [](ItemId disciple) { viewMgr().showUI(sys_meridian_main, {.itemId = disciple}); };
    model<RecycleModel>().addDiscipleRefund(spentOn);
}

}  // namespace cloudstep
