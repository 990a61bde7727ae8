// The evil invasion's rewards: what a place may win and what the alliance may win today, or, once it is over, what
// the player won, to claim, and the alliance's spoils in the auction house.
#include <map>

#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/social/guild_auction/guild_auction_windows.h"
#include "game/social/guild_puppet/guild_puppet_ctrl.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr float kPuppetAwardPitch = 130;

class PopPuppetAward : public View<PuppetAwardArgs> {
    void initWidget() override {
        _pnlModelTemplate = widget("pnl_model");
        _cellGoodsTemplate = widget("cellGoods");
        ctrl<AuctionCtrl>().getAuctionInfo(AuctionConst::Typed2);
        const bool claim = args().mode == 2;
        widget("pnl_preview").setVisible(!claim);
        widget("txtTitle1").setVisible(!claim);
        widget("pnl_award").setVisible(claim);
        widget("txtTitle2").setVisible(claim);
        const PuppetModel& puppet = model<PuppetModel>();
        const PuppetData data = puppet.getPuppetData().value_or(PuppetData{});
        text("lbl_rank").setString(data.myRank.has() ? numberText(*data.myRank) : std::string("无"));
        text("lbl_int").setString(numberText(data.myPoint.orElse(0)));
        text("lbl_gRank").setString(data.myGuildRank.has() ? numberText(*data.myGuildRank) : std::string("无"));
        text("lbl_gInt").setString(numberText(puppet.getGuildRank()));
        if (claim) return;
        showRow(widget(widget("pnl_preview"), "pnl_up"), PuppetModel::getPuppetPsnAwardCfg());
        fillList(child<ListView>(widget("pnl_preview"), "ListView_1"), PuppetModel::getCurGuildRShowCfg());
    }

    void initEventFunc() override {
        onClick("btn_get", [this] {
            if (_claimLock.take()) ctrl<PuppetCtrl>().reqRoleRewards();
        });
        onClick("btn_toward", [this] {
            viewMgr().showUI(sys_auction);
            close();
        });
        if (args().mode != 2) return;
        refreshOn(model<PuppetModel>().EVENT_UPDATA_REWARD, model<AuctionModel>().EVENT_AUCTION_GET);
    }

    // In the claim mode, what the player won and the alliance's spoils; the preview is drawn once, at set-up.
    void redraw() override {
        if (args().mode != 2) return;
        const PuppetData data = model<PuppetModel>().getPuppetData().value_or(PuppetData{});
        Widget& panel = widget("pnl_award");
        showRow(widget(panel, "pnl_up"), toAmounts(*data.rewards));
        const GoodsAmounts spoils = puppetSpoils();
        fillList(child<ListView>(panel, "ListView_2"), spoils);
        widget("btn_toward").setVisible(!spoils.empty());
        widget("txtSpoilsNull").setVisible(spoils.empty());
        Widget& get = widget("btn_get");
        get.setEnabled(!data.getFlag);
        get.setBright(!data.getFlag);
    }

    // Side by side, centred as a group.
    void showRow(Widget& row, const GoodsAmounts& goods) {
        row.removeAllChildren();
        const float first =
            row.getContentSize().width / 2 - kPuppetAwardPitch * static_cast<float>(goods.size() - 1) / 2;
        for (size_t at = 0; at < goods.size(); ++at) {
            auto& cell = static_cast<ItemCell&>(_cellGoodsTemplate->cloneInto(row));
            cell.setVisible(true);
            cell.show(goods[at]);
            cell.setPosition(first + kPuppetAwardPitch * static_cast<float>(at), row.getContentSize().height / 2 + 12);
        }
    }

    // As long as its items, up to the frame's room: more scroll.
    void fillList(ListView& list, const GoodsAmounts& goods) {
        const float room = _rooms.try_emplace(&list, list.getContentSize().width).first->second;
        list.removeAllItems();
        for (const GoodsAmount& item : goods) {
            Widget& slot = list.pushBackClone(*_pnlModelTemplate);
            slot.setVisible(true);
            slot.get<ItemCell>("cell").show(item);
        }
        list.resetContentSize();
        if (list.getContentSize().width > room) list.setWidth(room);
    }

    PressLock _claimLock{*this, "claim", 1};
    std::map<const ListView*, float> _rooms;
    // Found before any copy is made: the copies bear their names.
    Weak<Widget> _cellGoodsTemplate;
    Weak<Widget> _pnlModelTemplate;
};

}  // namespace

VIEW_CLASS(pop_puppet_award, PopPuppetAward, {.desc = "邪灵入侵奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
