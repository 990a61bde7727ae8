// A banquet: the player's seat and a guest's, chosen among the friends; a banquet wine spent to feast that friend;
// the card of the feasts that friends invite the player to; and the feast's end, tapped for its rewards.
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/brewery/brewery_rules.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kInvitationEffect = 5107;

using NiangjiuBanquetFriend = M_Relation::Friend;

// The quality of the disciple in the first grid, whose colour the player's name takes.
int firstGridQuality() {
    // An empty place, a grid without a disciple and a disciple that the bag doesn't hold all give
    // quality 1.
    const LineupGrid* grid = model<LineupModel>().gridAt(LineupPlace{1});
    if (!grid || !grid->discItemId.has()) return 1;
    const Item* item = model<BagModel>().getGoodsInfoByItemId(*grid->discItemId);
    return item ? model<BagModel>().getGoodsQuality(item->goodsId) : 1;
}

// Two roads lead to the same card. For a banquet of the player's own, chooseGuest() offers
// friends, chosen() keeps one in _guest, and hold() sends the request and comes back in onHeld().
// For an invitation, btnPost sends the request and comes back in onJoined(). Both call showJoin(),
// which keeps the rewards until takeRewards() shows them on a tap. The locks keep a second request
// of the same kind from going out before the first is answered.
class SysNiangjiuBanquet : public View<> {
    void initWidget() override {
        // Asked for here, again when the number of waiting invitations rises, and again after each
        // banquet held, so that the model which guestOrder() is given has been brought up to date.
        ctrl<BrewliquorCtrl>().reqGetEntertainRole();
        Text& own = text("txtName1");
        own.setString(model<RoleModel>().getName());
        own.setTextColor(getColorByQuality(firstGridQuality()));
        child<HeadCell>("head1").showRole();
        widget("head2").setVisible(false);
        // One beat takes 0.8 seconds, 0.4 up to 1.2 times the size and 0.4 back, and repeats
        // without end.
        widget("imgSeat2")
            .runAction(act::repeatForever(act::sequence(act::scaleTo(0.4, 1.2F), act::scaleTo(0.4, 1.0F))));
        playEffect(kInvitationEffect, {.parent = &widget("nodePostEffect"), .loop = true});
        widget("pnlJoin").setVisible(false);
        showWine();
        showPost();
    }

    void initEventFunc() override {
        onClick("btnItem2", [this] { chooseGuest(); });
        onClick("btnSure", [this] { hold(); });
        onClick("btnPost", [this] {
            // The lock is given back by onJoined() or by the second callback, whichever comes;
            // until then further taps are dropped.
            if (!_joinLock.take()) return;
            ctrl<BrewliquorCtrl>().reqPartygoing(guard([this](const PartyJoined& party) { onJoined(party); }),
                                                 guard([this] { _joinLock.release(); }));
        });
        // The dark ground around the card only keeps taps from the screen beneath.
        onClick("pnlJoinCard", [this] { takeRewards(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1015}}); });
        BrewliquorModel& brewery = model<BrewliquorModel>();
        addModelEvent(brewery.EVENT_FEAST_INFO, [this](Amount waiting) {
            // A new invitation: its host now stands among those who feasted the player.
            if (waiting > _waiting) ctrl<BrewliquorCtrl>().reqGetEntertainRole();
            // Has to come after the comparison above, because it overwrites _waiting. A count
            // going from 2 to 3 asks for the list again; going from 3 to 2, it only redraws.
            showPost();
        });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) { showWine(); });
    }

    // Gives 0 when no banquet need is configured, so chooseGuest() and hold() then refuse just as
    // they do with an empty bag.
    static Amount wineHeld() {
        const std::optional<GoodsAmount> need = BrewliquorModel::banquetNeed();
        return need ? model<BagModel>().getGoodsCountById(need->goodsId) : 0;
    }

    // Reads as held over needed. Without a configured need the text is 0/0 and the picture stays
    // as it was.
    void showWine() {
        const std::optional<GoodsAmount> need = BrewliquorModel::banquetNeed();
        text("txtWine").setString(fmt::format("{}/{}", wineHeld(), need ? need->amount : 0));
        if (need) image("imgWine").loadTexture(iconMgr::getGoodsIconPath(need->goodsId));
    }

    // Also remembers the count it draws, against which the next EVENT_FEAST_INFO is compared. The
    // panel disappears at 0.
    void showPost() {
        const Amount waiting = model<BrewliquorModel>().getLiquorFeast();
        _waiting = waiting;
        widget("pnlPost").setVisible(waiting > 0);
        text("txtNum").setString(std::to_string(waiting));
    }

    void chooseGuest() {
        if (wineHeld() <= 0) return viewMgr().showTip("上仙你没有足够数量的宴酒");
        // Nothing here gives this lock back; it runs out after its half second, which is enough to
        // stop a double tap from opening the window twice.
        if (!_pickLock.take()) return;
        std::vector<M_Relation::Friend> friends = service<Relations>().friendList();
        // The guest already seated is left out, so the list offers only a change.
        if (_guest)
            std::erase_if(friends,
                          [this](const NiangjiuBanquetFriend& entry) { return *entry.roleId == *_guest->roleId; });
        // Kept in exactly the order the window receives, because the answer is a row number and
        // not a friend.
        _offered = guestOrder(std::move(friends), model<BrewliquorModel>());
        viewMgr().showUI(sys_niangjiu_select,
                         {.isLiquorSwop = false,
                          .friends = _offered,
                          .callback = guard([this](const std::optional<SelectChoice>& choice) { chosen(choice); })});
    }

    void chosen(const std::optional<SelectChoice>& choice) {
        // Rows count from 1: row 1 is _offered[0], and with five friends offered, row 0 or row 6
        // is ignored. Closing without a choice leaves the earlier guest seated.
        if (!choice || choice->row < 1 || choice->row > std::ssize(_offered)) return;
        // A copy, so the guest outlasts the next filling of _offered.
        _guest = _offered[static_cast<size_t>(choice->row - 1)];
        Text& name = text("txtName2");
        name.setString(*_guest->nickname);
        name.setTextColor(getColorByQuality(_guest->quality.orElse(1)));
        // The guest's face takes the seat that asked for one.
        widget("txtInvite").setVisible(false);
        auto& head = child<HeadCell>("head2");
        head.setVisible(true);
        head.updateData({.iconId = *_guest->icon, .frameId = *_guest->border, .quality = _guest->quality.orElse(1)});
    }

    // The lock is taken last, after the wine and the guest have been checked, so a refusal with a
    // tip doesn't block the next tap.
    void hold() {
        if (wineHeld() <= 0) return viewMgr().showTip("仙长你没有足够数量的宴酒");
        if (!_guest) return viewMgr().showTip("请选择一位需要宴请的好友");
        if (!_holdLock.take()) return;
        // The player may choose another guest before the answer comes; the card must name the
        // friend this banquet was for, so the guest is copied now.
        _host = *_guest;
        ctrl<BrewliquorCtrl>().reqLiquorSwop(*_guest->roleId,
                                             guard([this](const GoodsAmounts& rewards) { onHeld(rewards); }),
                                             guard([this] { _holdLock.release(); }));
    }

    // The answer brings only the rewards, so the friend's name and quality for the card come from
    // _host, set in hold().
    void onHeld(const GoodsAmounts& rewards) {
        _holdLock.release();
        showWine();
        if (_host) showJoin(*_host, rewards);
        ctrl<BrewliquorCtrl>().reqGetEntertainRole();
    }

    // The answer names the host by role id alone; the name and quality are looked up among the
    // friends, and the card opens only for a host found there.
    void onJoined(const PartyJoined& party) {
        _joinLock.release();
        const std::vector<M_Relation::Friend> friends = service<Relations>().friendList();
        const auto host =
            std::ranges::find(friends, party.roleId, [](const NiangjiuBanquetFriend& entry) { return *entry.roleId; });
        if (host != friends.end()) showJoin(*host, party.liquors);
    }

    // Shared by held and joined banquets. The rewards are only stored here; showing them waits for
    // the tap on the card.
    void showJoin(const NiangjiuBanquetFriend& other, const GoodsAmounts& rewards) {
        Text& name = text("txtJoinName");
        name.setString(*other.nickname);
        name.setTextColor(getColorByQuality(other.quality.orElse(1)));
        widget("pnlJoin").setVisible(true);
        _rewards = rewards;
    }

    void takeRewards() {
        widget("pnlJoin").setVisible(false);
        // Moves the rewards out and leaves the member empty, so the same feast's rewards can't be
        // shown a second time.
        const GoodsAmounts rewards = std::exchange(_rewards, {});
        BrewliquorCtrl::showRewar(rewards);
    }

    // The list last given to sys_niangjiu_select, in which chosen() looks up the row.
    std::vector<NiangjiuBanquetFriend> _offered;
    std::optional<NiangjiuBanquetFriend> _guest;
    std::optional<NiangjiuBanquetFriend> _host;  // Of the banquet asked for last.
    GoodsAmounts _rewards;
    // The number of invitations last drawn, and not a count of its own.
    Amount _waiting = 0;
    PressLock _pickLock{*this, "pick", 0.5};
    // Held until the answer; a stalled server answers within the lock's time, or the link is gone.
    PressLock _holdLock{*this, "hold", 30};
    PressLock _joinLock{*this, "join", 30};
};

}  // namespace

VIEW_CLASS(sys_niangjiu_banquet, SysNiangjiuBanquet, {.desc = "宴请", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
