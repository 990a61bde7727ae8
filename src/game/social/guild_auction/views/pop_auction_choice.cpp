// The category of lots that the auction house shows.
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/social/guild_auction/guild_auction_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopAuctionChoice : public View<> {
    void initEventFunc() override {
        // The numbers are the marks filterLots() takes: 5 keeps every lot, the others are compared
        // with a row's marknum. Mark 6, the player's own bids, has no button here.
        for (const auto& [name, mark] : {std::pair<const char*, int>{"btnDaoYou", 1},
                                         {"btnFuWen", 2},
                                         {"btnXianMing", 3},
                                         {"btnDaoFa", 4},
                                         {"btnAll", 5},
                                         {"btnTiShen", 7},
                                         {"btnEquip", 8}}) {
            onClick(name, [this, mark] {
                // The choice takes effect even when no lot passes: the filter is set and its event
                // fired, and the tip only explains the empty list. The window closes either way.
                if (!model<AuctionModel>().chooseScreen(mark, model<RoleModel>().getRoleId().value())) {
                    viewMgr().showTip("当前分类没有拍卖物品");
                }
                close();
            });
        }
    }
};

}  // namespace

VIEW_CLASS(pop_auction_choice, PopAuctionChoice,
           {.desc = "拍品分类", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
