/*
 * Links the auction server with AuctionModel: answers and pushes are stored in the model, whose
 * events tell the windows. Two results go straight to the screen instead, the goods won by a bid
 * and the notice of being outbid. init() hooks up the pushes, and _listsAsked remembers which
 * kinds of list are still awaited.
 */
#include "game/social/guild_auction/guild_auction_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/social/guild_auction/guild_auction_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void AuctionCtrl::init() {
    addEvent(M_AuctionHouse::synItemInfo, [this](const AuctionChange& change) {
        if (!change.flagId.has()) return;
        // Must be read before the model takes the change, which replaces the leader that findLot()
        // reports. If the player 7 led and the push names 9, a later look would already say 9 and
        // no notice would show.
        const std::optional<AuctionItem> before = getModel().findLot(change.flagId);
        getModel().setNewItemInfo(change);
        // The player led the bidding and someone has bid over them.
        const std::int64_t me = model<RoleModel>().getRoleId().value();
        if (before && before->roleId == me && change.roleId.has() && change.roleId != me) {
            viewMgr().showUI(pop_auction_out_tips, {.data = *before});
        }
    });
    addEvent(M_AuctionHouse::onShow, [this](std::int64_t flag) { getModel().setOnSynShow(flag); });
}

void AuctionCtrl::getShow() {
    request(M_AuctionHouse::getShow, [this](std::int64_t flag) { getModel().setOnShow(flag); });
}

void AuctionCtrl::getAuctionInfo(int kind, bool ifIdle) {
    // Only idle asking gives way to a list on its way; a player's own request is sent regardless.
    if (ifIdle && _listsAsked.contains(kind)) return;
    _listsAsked.insert(kind);
    const auto onList = [this, kind](const M_AuctionHouse::Info& reply) {
        _listsAsked.erase(kind);
        getModel().setAuctionData(reply, kind);
    };
    const auto onRefused = [this, kind](ErrorCode code) {
        // A refusal clears the mark just as an answer does, or idle asking for this kind would
        // stay blocked.
        _listsAsked.erase(kind);
        showErrorMsg(code);
    };
    // A countdown's own asking goes on behind the player's back, without the spinner that would hold their taps.
    if (ifIdle) return requestQuietly(M_AuctionHouse::getAuctionInfo, kind, onList, onRefused);
    request(M_AuctionHouse::getAuctionInfo, kind, onList, onRefused);
}

void AuctionCtrl::reqAuction(const M_AuctionHouse::Bid& bid) {
    request(M_AuctionHouse::reqAuction, bid, [](const M_AuctionHouse::Won& won) {
        if (won.reward.has()) {
            viewMgr().showUI(pop_tips_goods, {.goodsId = won.reward->goodsId, .amount = won.reward->count});
        }
    });
}

void AuctionCtrl::getLogs(int kind) {
    request(M_AuctionHouse::getLogs, kind,
            [this](const M_AuctionHouse::Logs& reply) { getModel().setAuctionLog(reply); });
}

void AuctionCtrl::getAuctionPrice(std::int64_t flagId, Callback<> then) {
    request(M_AuctionHouse::getAuctionPrice, flagId, [this, then](std::int64_t price) {
        // Stored before the callback runs, so the callback can read it with getNowPrice().
        getModel().setNowPrice(price);
        if (then) then();
    });
}

}  // namespace cloudstep
