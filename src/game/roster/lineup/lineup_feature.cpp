#include "game/base/enter_game.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_taps.h"
#include "game/roster/lineup/lineup_reddots.h"
#include "game/roster/lineup/lineup_tips.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/lineup/worn_gear.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void addLineupWindows() {
    addWindow<sys_lineup>({.desc = "阵容", .file = "lineup/sys_lineup", .wtype = VC::SYSTEM, .wneed = VC::BOTTON});
    addWindow<pop_lineup_add>({.desc = "选择道友", .file = "lineup/pop_lineup_add", .wtype = VC::POPUP});
    addWindow<pop_lineup_embattle>({.desc = "布阵", .file = "lineup/pop_lineup_embattle", .wtype = VC::POPUP});
    addWindow<pop_argue_embattle>({.desc = "战前布阵", .file = "lineup/pop_argue_embattle", .wtype = VC::POPUP});
    addWindow<pop_lineup_role>(
        {.desc = "道友属性", .file = "lineup/pop_lineup_role", .wtype = VC::POPUP, .close = true});

    constexpr std::string_view details = "lineup/pop_lineup_details";
    addWindow<pop_lineup_details>({.desc = "上阵道友详情", .file = details, .wtype = VC::POPUP});
    addWindow<pop_lineup_tips>({.desc = "道友详情", .file = details, .wtype = VC::POPUP, .close = true});
    addWindow<pop_lineup_yuanfen_tips>({.desc = "缘分道友详情", .file = details, .wtype = VC::POPUP});
    addWindow<pop_lineup_combine>(
        {.desc = "激活合璧", .file = "lineup/pop_lineup_combine", .wtype = VC::POPUP, .close = true, .maskText = 0.1F});
}

}  // namespace

void installLineup() {
    registerCtrl<LineupCtrl>("lineup");
    registerCtrl("lineupTips", [] { watchLineupTips(); });
    service<BagHooks>().isWornEquip = [](ItemId itemId) { return findWearer(Gear::equip, itemId).has_value(); };
    installLineupRedDots();
    addLoad(LoadStep::lineup, [] { ctrl<LineupCtrl>().reqLineupGrids(); });
    addLineupWindows();
    addItemTap(GoodsType::DISCIPLE, [](GoodsId goodsId) { viewMgr().showUI(pop_lineup_tips, {.goodsId = goodsId}); });
}

}  // namespace cloudstep
