/*
 * Registers the shop's controller, its loading step, its red dots and the jump to the hall.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/shop_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_reddots.h"
#include "game/stores/open/jump_ctrl.h"

namespace cloudstep {

void installShop() {
    registerCtrl<ShopCtrl>("shop");
    addLoad({.name = "shop", .rank = 220}, [] { ctrl<ShopCtrl>().reqDataMail(); });
    installShopRedDots();

    ctrl<JumpCtrl>().addJumpTarget(sys_shop_hall, [](const JumpParam& param) {
        // A jump without an index, that is 0, opens the draw tab.
        return ShopHallArgs{.index = param.index ? static_cast<HallTab>(param.index) : HallTab::draw};
    });
}

}  // namespace cloudstep
