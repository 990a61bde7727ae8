// The notice that another player has bid over the player's bid on a lot.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/social/guild_auction/guild_auction_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The lot arrives as a window argument, and the text is built once from it when the window is set
// up.
class PopAuctionOutTips : public View<AuctionOutArgs> {
    void initWidget() override {
        const AuctionItemRow* row = auctionRow(args().data.confId);
        // A lot without a config row gives an empty name, and missing goods fall back to the
        // colour of quality 1, so the notice still opens.
        const GoodsRow* goods = row ? getGoodsCfgById(row->item) : nullptr;
        const std::string name = row ? getGoodsName(row->item) : std::string();
        // The name goes into markup, so it is escaped; a "<" in it would otherwise be read as a
        // tag.
        child<RichText>("txtDesc").setString(
            fillText("上仙，您在拍卖行竞拍的<font color=$1>$2</font>价格被超过了，赶紧去看看吧！",
                     QualityNoOutline16Color(goods ? goods->quality : 1), escapeText(name)));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            close();
            // The auction house is opened only if it is not already showing, so no second one is
            // stacked on it.
            if (!viewMgr().findShowUI(sys_auction.name)) viewMgr().showUI(sys_auction);
        });
    }
};

}  // namespace

VIEW_CLASS(pop_auction_out_tips, PopAuctionOutTips,
           {.desc = "竞拍提醒", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
