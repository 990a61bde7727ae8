#include "game/base/enter_game.h"
#include "game/base/windows/shop_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_reddots.h"
#include "game/stores/open/jump_model.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installShop() {
    registerCtrl<ShopCtrl>("shop");
    addLoad(LoadStep::shop, [] { ctrl<ShopCtrl>().reqDataMail(); });
    installShopRedDots();

    addWindow<sys_shop_hall>({.desc = "商店", .file = "shop/sys_shop_hall", .wtype = VC::SYSTEM, .noreport = true});
    addWindow<unit_shop_mall>({.desc = "商城", .file = "shop/unit_shop_mall"});
    addWindow<pop_good_buy>({.desc = "购买道具", .file = "shop/pop_good_buy", .wtype = VC::POPUP, .open = VC::TOBIG});
    addWindow<pop_noenough_tips>(
        {.desc = "货币不足", .file = "shop/pop_noenough_tips", .wtype = VC::POPUP, .open = VC::TOBIG});
    model<JumpModel>().addJumpTarget(sys_shop_hall, [](const JumpParam& param) {
        return ShopHallArgs{.index = param.index ? static_cast<HallTab>(param.index) : HallTab::draw};
    });

    addWindow<unit_shop_spiderman>({.desc = "寻仙", .file = "shop/unit_shop_spiderman"});
    addWindow<sys_spiderman_one>({.desc = "百里寻侠", .file = "shop/sys_spiderman_one", .wtype = VC::SYSTEM});
    addWindow<sys_spiderman_ten>({.desc = "万里寻宗", .file = "shop/sys_spiderman_ten", .wtype = VC::SYSTEM});
    addWindow<sys_spiderman_bonus>({.desc = "赠品一览", .file = "shop/sys_spiderman_bonus", .wtype = VC::SYSTEM});
    addWindow<unit_spiderman_bonus_cell>({.desc = "赠品", .file = "shop/unit_spiderman_bonus_cell"});
}

}  // namespace cloudstep
