#include "game/base/enter_game.h"
#include "game/base/windows/shop_windows.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/sougod_ctrl.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

// Answers whether the card's dot changed.
bool updateCardDot(std::string_view card, SOUGODID kind, Amount enoughTickets) {
    const int dot = redDots().idOf(card, "pnlMain");
    const Amount tickets = SougodModel::getResNum(SougodModel::getTenSubscription(kind).goodsId);
    const bool lit = SougodModel::isFreeDue(kind) || tickets >= enoughTickets;
    if (lit == redDots().isLit(dot)) return false;
    redDots().setRedDot(dot, lit);
    return true;
}

void sougodRd() {
    if (!RedDotModel::openVisible("btnJishi", sys_shop_hall)) return;
    const bool lowChanged = updateCardDot(unit_sougod_item1, SOUGODID::ONE, 10);
    const bool highChanged = updateCardDot(unit_sougod_item2, SOUGODID::TEN, 1);
    if (lowChanged || highChanged) redDots().sendUpEvent();
}

void installRedDots() {
    redDotRules().startUp.add(StartRule::sougodRd, [] { sougodRd(); });
    redDotRules().goods.add(GoodsRule::sougodRd, [] { sougodRd(); });
    redDotRules().watch([] {
        model<SougodModel>().EVENT_COUNT_CHANGE.subscribe([] { sougodRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            if (info.numberType == NumberType::NUM_SOUGOD1 || info.numberType == NumberType::NUM_SOUGOD2) sougodRd();
        });
    });
}

WindowRow screenRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::SYSTEM, .wneed = VC::TOP};
}

}  // namespace

void installSougod() {
    registerCtrl<SougodCtrl>("sougod");
    addLoad(LoadStep::sougod, [] { ctrl<SougodCtrl>().reqSearchgodInfo(); });
    installRedDots();

    addWindow<unit_sougod>({.desc = "搜神", .file = "sougod/unit_sougod"});
    addWindow<unit_sougod_item1>({.desc = "低级搜神入口", .file = "sougod/unit_sougod_item1"});
    addWindow<unit_sougod_item2>({.desc = "高级搜神入口", .file = "sougod/unit_sougod_item2"});
    addWindow<sys_sougod_lottery_one>(screenRow("低级搜神界面", "sougod/sys_sougod_lottery_one"));
    addWindow<sys_sougod_lottery_ten>(screenRow("高级搜神界面", "sougod/sys_sougod_lottery_ten"));
    addWindow<sys_sougod_one>(screenRow("低级搜神界面一次", "sougod/sys_sougod_one"));
    addWindow<sys_sougod_ten>(screenRow("高级搜神界面一次", "sougod/sys_sougod_ten"));
    addWindow<sys_sougod_bonus>(screenRow("道友预览", "sougod/sys_sougod_bonus"));
    addWindow<unit_sougod_bonus_cell>({.desc = "道友预览行", .file = "sougod/unit_sougod_bonus_cell"});

    addWindow<pop_sougod_get_one>({.desc = "搜神结果", .file = "sougod/pop_sougod_get_one", .wtype = VC::POPUP});
    addWindow<pop_sougod_get_ten>({.desc = "十连搜神结果", .file = "sougod/pop_sougod_get_ten", .wtype = VC::POPUP});
    addWindow<pop_sougod_person>({.desc = "道友登场", .file = "sougod/pop_sougod_person", .wtype = VC::POPUP});
    addWindow<pop_sougod_hexagram>(
        {.desc = "卦象", .file = "sougod/pop_sougod_hexagram", .wtype = VC::POPUP, .open = VC::TOBIG});
}

}  // namespace cloudstep
