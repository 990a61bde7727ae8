// The auction house: a tab for each auction, its lots two a row with their state, prices, countdowns and top bidder,
// and bids and purchases at the fixed price; the category and the player's own bids filter the list.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/social/guild_auction/guild_auction_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/table_view_more.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace AuctionConst;

// The systemId that btnHelp hands to pop_game_tips.
constexpr SystemId kAuctionHelp{1027};
// The two faces of btnMyOrAll: this one while the list holds the player's own bids, the next while
// it does not.
constexpr auto kMyBidsImage = "res/csbimages/auction/paimaihang_0024.png";
constexpr auto kAllImage = "res/csbimages/auction/paimaihang_0007.png";

// One tab. `tab` completes the button's widget name, so 2 is "tab2"; `kind` is what the server is
// asked for and what a received list is checked against; `empty` is the text shown when the tab
// has no lots.
struct AuctionTab {
    int tab;
    int kind;
    const char* off;
    const char* on;
    const char* empty;
};
// The order counts: selectFirst() falls back on the first tab, and the last one's `empty` text
// stands in txtDes until a tab is selected.
constexpr std::array<AuctionTab, 3> kAuctionTabs{{
    {2, Typed1, "res/csbimages/auction/paimaihang_0018.png", "res/csbimages/auction/paimaihang_0017.png",
     "东征朝歌拍卖活动，将于东征朝歌战斗结束后开启，请上仙关注联盟动态！"},
    {3, Typed2, "res/csbimages/auction/paimaihang_0020.png", "res/csbimages/auction/paimaihang_0019.png",
     "邪灵入侵拍卖活动，将于邪灵入侵战斗结束后开启，请上仙关注联盟动态！"},
    {4, Typed4, "res/csbimages/auction/paimaihang_0022.png", "res/csbimages/auction/paimaihang_0021.png",
     "暂无拍卖物品，道盟活动相关拍卖中的流拍物品将进入全服流拍。"},
}};

// The picture of btnAllType for a filter mark. A mark without a picture gives nullopt, and
// redraw() then leaves the button with the picture it has.
std::optional<std::string> markImage(int mark) {
    switch (mark) {
        case 1: return "res/csbimages/auction/paimaihang_0005.png";
        case 2: return "res/csbimages/auction/paimaihang_0004.png";
        case 3: return "res/csbimages/auction/paimaihang_0003.png";
        case 4: return "res/csbimages/auction/paimaihang_0002.png";
        case 5: return "res/csbimages/auction/paimaihang_0006.png";
        case 7: return "res/csbimages/auction/paimaihang_0025.png";
        case 8: return "res/csbimages/auction/paimaihang_0026.png";
        default: return std::nullopt;
    }
}

// The states in which a lot takes bids. fillCell() uses it both for the buttons and for the top
// bidder's badge, so the two agree.
bool bidding(std::int64_t state) {
    return state == ST_AUCTION || state == ST_SERVER_AUCTION;
}

// The auction view. A list arrives in the model, redraw() sorts it into the grid, and fillCell()
// lays the later changes in `_live` over each lot. Countdowns run locally from `_remaining`, and a
// lot that reaches zero makes the view ask for the list again.
class SysAuction : public View<> {
    void initWidget() override {
        _lots.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 8}, "pnlCell", 2,
                         [this](Widget& cell, const AuctionItem& lot, int index) { fillCell(cell, lot, index); });
        for (const AuctionTab& tab : kAuctionTabs) button(fillText("tab$1", tab.tab)).loadTextureNormal(tab.off);
        button("btnMyOrAll").loadTextureNormal(kAllImage);
        text("txtDes").setString(kAuctionTabs.back().empty);
        widget("btnUp").setVisible(false);
        widget("btnDown").setVisible(false);
    }

    // The view draws from the model's events, not from the replies to its own requests. A new list
    // and a change to one lot keep the scroll position; a new filter does not.
    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kAuctionHelp}); });
        onClick("btnRiZhi", [] { viewMgr().showUI(pop_auction_log); });
        onClick("btnAllType", [] { viewMgr().showUI(pop_auction_choice); });
        onClick("btnMyOrAll", [this] { toggleMine(); });
        for (const AuctionTab& tab : kAuctionTabs) onClick(fillText("tab$1", tab.tab), [this, tab] { select(tab); });
        AuctionModel& auction = model<AuctionModel>();
        addModelEvent(auction.EVENT_AUCTION_SHOW, [this] { selectFirst(); });
        addModelEvent(auction.EVENT_AUCTION_GET, [this] { onList(); });
        addModelEvent(auction.EVENT_UPDATE_AUCTION, [this](const AuctionChange& change) { onChange(change); });
        addModelEvent(auction.EVENT_AUCTION_FILTER, [this] { redraw(false); });
    }

    // No tab is selected here: that waits for EVENT_AUCTION_SHOW, which leads to selectFirst().
    // The timer's step matches tick(), which takes one second off each countdown.
    void onEnter() override {
        View::onEnter();
        ctrl<AuctionCtrl>().getShow();
        timerRepeats(1, "countdown", [this] { tick(); });
    }

    // Opens the tab whose kind the model reports as on show; a missing kind, or one that no tab
    // has, opens the first tab.
    void selectFirst() {
        const std::int64_t flag = model<AuctionModel>().getOnShow().value_or(0);
        const auto shown = std::ranges::find(kAuctionTabs, flag,
                                             [](const AuctionTab& tab) { return static_cast<std::int64_t>(tab.kind); });
        select(shown != kAuctionTabs.end() ? *shown : kAuctionTabs.front());
    }

    // Changing tabs drops the own-bids filter but keeps a chosen category, which onList() then
    // applies to the new list.
    void select(const AuctionTab& tab) {
        AuctionModel& auction = model<AuctionModel>();
        if (_mine) {
            _mine = false;
            button("btnMyOrAll").loadTextureNormal(kAllImage);
        }
        // Set on the model directly and not through applyFilter(), so the list being left cannot
        // raise the "no lots" tip.
        if (auction.getNowGoodsType() == kMyGoods) auction.setScreenInfo(kAllGoods, me());
        for (const AuctionTab& each : kAuctionTabs) {
            button(fillText("tab$1", each.tab)).loadTextureNormal(each.tab == tab.tab ? each.on : each.off);
        }
        // Set before the request, because onList() accepts only a list of this tab's kind.
        _tab = tab;
        ctrl<AuctionCtrl>().getAuctionInfo(tab.kind);
    }

    // Switching back shows all goods, not the category that was chosen before the own bids.
    void toggleMine() {
        _mine = !_mine;
        button("btnMyOrAll").loadTextureNormal(_mine ? kMyBidsImage : kAllImage);
        applyFilter(_mine ? kMyGoods : kAllGoods);
        redraw(false);
    }

    // The model reports false when the mark leaves nothing to show, and the player gets a tip; the
    // callers redraw all the same.
    void applyFilter(int mark) {
        if (!model<AuctionModel>().setScreenInfo(mark, me())) viewMgr().showTip("当前分类没有拍卖物品");
    }

    // A list of another kind, asked for before the tab changed, is not this tab's.
    void onList() {
        if (!_tab || model<AuctionModel>().getAuctionKind() != _tab->kind) return;
        // The new list replaces the changes gathered since the last one; kept, they would cover
        // its newer values in fillCell().
        _live.clear();
        applyFilter(model<AuctionModel>().getNowGoodsType());
        redraw(true);
    }

    // Keeps the latest change of each lot by its flagId. The cells read it at the redraw, and it
    // lasts until the next list of this tab.
    void onChange(const AuctionChange& change) {
        _live[change.flagId] = change;
        redraw(true);
    }

    // Rebuilds everything below the tabs from the model. `_rowCount` and `_cells` must be ready
    // before the lots are set, since fillCell() reads the one and adds to the other.
    void redraw(bool keepPosition) {
        const AuctionModel& auction = model<AuctionModel>();
        std::vector<AuctionItem> lots = sortedLots(auction.getAuctionData().value_or(std::vector<AuctionItem>{}));
        if (const std::optional<std::string> image = markImage(auction.getNowGoodsType())) {
            button("btnAllType").loadTextureNormal(*image);
        }
        text("txtDes").setString(_tab ? _tab->empty : kAuctionTabs.back().empty);
        widget("imgDes").setVisible(lots.empty());
        // The arrows are otherwise set by fillCell(), which does not run for an empty list.
        if (lots.empty()) {
            widget("btnUp").setVisible(false);
            widget("btnDown").setVisible(false);
        }
        const std::optional<std::int64_t> share = auction.getAuctionBid();
        widget("txtYuGu").setVisible(share.has_value());
        text("txtGet").setString(share ? numberText(*share) : std::string());
        const std::vector<AuctionSale> sales = auction.getNewTwoLog();
        // Without a sale to tell of, no empty bar; its room stays, and so does the band above it.
        widget("pnlRecords").setVisible(!sales.empty());
        // At most two sales are told; a line without a sale is hidden.
        for (size_t line = 0; line < 2; ++line) {
            Text& record = text(fillText("txtRecord$1", line + 1));
            record.setVisible(line < sales.size());
            if (line < sales.size()) record.setString(saleLine(sales[line], false));
        }
        // Two lots share a row, rounded up: 5 lots give (5 + 1) / 2 = 3 rows.
        _rowCount = static_cast<int>((lots.size() + 1) / 2);
        _cells.clear();
        _lots.set(std::move(lots), keepPosition);
    }

    // Fills one cell from its lot, its table row and any later change. The lot's confId must have
    // a row, as the result is dereferenced unchecked.
    void fillCell(Widget& cell, const AuctionItem& lot, int index) {
        const AuctionItemRow& row = *auctionRow(lot.confId);
        const auto live = _live.find(lot.flagId);
        const AuctionChange* change = live != _live.end() ? &live->second : nullptr;
        // Each of these four takes the change's value if it carries one, else the list's. A leader
        // of 0 means nobody has bid.
        const std::int64_t price = change && change->price.has() ? *change->price : *lot.price;
        const std::int64_t ends = change && change->time.has() ? *change->time : *lot.time;
        const std::int64_t state = change && change->state.has() ? *change->state : *lot.state;
        const std::int64_t leader = change && change->roleId.has() ? *change->roleId : lot.roleId.orElse(0);
        // The fixed price is for one unit: 30 for a lot of 4 makes 120.
        const std::int64_t whole = row.fixedPrice * lot.count;
        // Only lots of form 1 can be bought at the fixed price; the others take bids alone.
        const bool outright = lot.form == 1;

        Text& name = cell.get<Text>("txtGoods");
        name.setString(getGoodsName(row.item));
        const GoodsRow* goods = getGoodsCfgById(row.item);
        name.setTextColor(QualityNoOutlineColor(goods ? goods->quality : 1));
        cell.get<Text>("txtNowPrice").setString(numberText(price));
        cell.get<Text>("txtOnePrice").setString(numberText(whole));
        cell.get("txtOne").setVisible(outright);
        // Seconds left by the server's clock, set anew at each fill, which also corrects any drift
        // of the local countdown.
        _remaining[lot.flagId] = ends - model<RoleModel>().getServerTime();

        Widget& buy = cell.get("btnBuy");
        Widget& bid = cell.get("btnAuction");
        Widget& wait = cell.get("imageWait");
        Widget& over = cell.get("imageOver");
        Widget& premium = cell.get("txtYiJia");
        // Everything is hidden first, so a branch below shows only what its state needs and
        // nothing remains from a lot the cell held before.
        buy.setVisible(false);
        bid.setVisible(false);
        wait.setVisible(false);
        over.setVisible(false);
        premium.setVisible(false);
        if (state == ST_SHOW || state == ST_SERVER_SHOW) {
            wait.setVisible(true);
            cell.get<Text>("txtWait").setString(outright ? "待  拍" : "溢价待拍");
            premium.setVisible(!outright);
        } else if (bidding(state)) {
            // A bid that has reached the whole fixed price ends the lot: with 120 as the whole, a
            // price of 120 shows it as over, while 119 still offers both buttons.
            if (outright && price >= whole) {
                over.setVisible(true);
            } else {
                bid.setVisible(true);
                buy.setVisible(outright);
            }
        } else {
            over.setVisible(true);
        }
        Text& countdown = cell.get<Text>("txtOverTime");
        // Registered so that tick() can renew the label; the flagId leads it to its seconds in
        // `_remaining`.
        _cells.push_back({.label = countdown, .flagId = lot.flagId});
        showCountdown(countdown, lot.flagId);

        // The amount shown is units times goods in a unit: 3 units of 10 show 30.
        cell.get<ItemCell>("item").show({row.item, lot.count * row.num});
        Image& badge = cell.get<Image>("imagePaiEnd");
        Text& title = cell.get<Text>("txtAuctionTitle");
        // The badge needs both a bidder and a state that takes bids, so a waiting or finished lot
        // has none.
        const bool led = leader != 0 && bidding(state);
        badge.setVisible(led);
        title.setVisible(led);
        if (led) {
            const bool mine = leader == me();
            badge.loadTexture(mine ? "res/csbimages/auction/paimaihang_mine.png"
                                   : "res/csbimages/auction/paimaihang_other.png");
            title.setString(mine ? "已竞拍" : "竞拍中");
            title.setTextColor(Color::hex(0xFFFFFF));
            title.enableOutline(Color::hex(mine ? 0xAE2E06 : 0x315711), 2);
        }
        // The arrows follow the row filled last. Up appears from the fourth row and goes at the
        // first; in between it stays as it was. Down is hidden at the last row: with 5 lots, index
        // 4 is row 2 and `_rowCount` - 1 is 2.
        const int line = index / 2;
        if (line >= 3) widget("btnUp").setVisible(true);
        if (line == 0) widget("btnUp").setVisible(false);
        widget("btnDown").setVisible(line != _rowCount - 1);

        // The taps come long after this call, so they hold a copy of the lot and not the
        // reference.
        const AuctionItem shown = lot;
        onClick(buy, [this, shown] { buyOutright(shown); });
        // A second tap while the price is on its way would ask twice.
        onClick(bid, [this, shown] {
            if (_press.take()) placeBid(shown);
        });
    }

    // A countdown label on show. The reference is weak because the list may destroy the cell
    // before the next tick.
    struct CellClock {
        Weak<Text> label;
        std::int64_t flagId = 0;
    };

    void showCountdown(Text& label, std::int64_t flagId) {
        const std::int64_t left = _remaining[flagId];
        label.setString(auctionCountdown(left));
        // The lot's state has ended: its next state is in the list the server has now.
        if (left <= 0 && _tab) ctrl<AuctionCtrl>().getAuctionInfo(_tab->kind, true);
    }

    // Every known lot counts down, on show or not, and stops at 0. Labels that are gone must be
    // dropped before the loop dereferences the rest.
    void tick() {
        for (auto& [flagId, left] : _remaining) left = std::max<std::int64_t>(0, left - 1);
        std::erase_if(_cells, [](const CellClock& clock) { return !clock.label; });
        for (const CellClock& clock : _cells) showCountdown(*clock.label, clock.flagId);
    }

    void buyOutright(const AuctionItem& lot) {
        const AuctionItemRow& row = *auctionRow(lot.confId);
        const std::int64_t total = row.fixedPrice * lot.count;
        // A true answer from the charge check ends the purchase here, before the question is put.
        if (total > 0 && service<BuyHooks>().isShowChargeTip(total, "sys_auction", {})) return;
        const std::string goods = getGoodsName(row.item);
        const std::int64_t flagId = lot.flagId;
        // The total in the question is the one sent, since the callback holds it by value.
        viewMgr().showUI(pop_two_btn, {.desc = fillText("是否要花费$1元宝一口价购买$2", total, goods),
                                       .title = "一口价",
                                       .cb2 = guard([this, flagId, total] { send(flagId, total); })});
    }

    // Asks the server for the lot's current price first, as the one in the cell may be old; the
    // question is put only when the reply is in. The tap has already taken `_press`.
    void placeBid(const AuctionItem& lot) {
        const std::int64_t flagId = lot.flagId;
        const std::int64_t confId = lot.confId;
        ctrl<AuctionCtrl>().getAuctionPrice(
            flagId, guard([this, flagId, confId] {
                // The price has come: a bid topped in the meantime may be raised again at once.
                _press.release();
                const AuctionItemRow& row = *auctionRow(confId);
                const std::int64_t price = model<AuctionModel>().getNowPrice().value_or(0);
                // A price equal to the starting price is worded as a first bid, any other as a
                // raise.
                const std::string text = price == row.starPrice
                                             ? fillText("上仙是否要出价$1元宝竞价$2", price, getGoodsName(row.item))
                                             : fillText("当前物品已做竞拍，是否将竞拍价格提升到$1元宝", price);
                if (price > 0 && service<BuyHooks>().isShowChargeTip(price, "sys_auction", {})) return;
                viewMgr().showUI(
                    pop_two_btn,
                    {.desc = text, .title = "竞价", .cb2 = guard([this, flagId, price] { send(flagId, price); })});
            }));
    }

    // Both ways of buying end here: a purchase is a bid at the whole fixed price. The list is
    // asked for again straight after, without waiting for the answer.
    void send(std::int64_t flagId, std::int64_t price) {
        ctrl<AuctionCtrl>().reqAuction({.flagId = flagId, .price = price});
        if (_tab) ctrl<AuctionCtrl>().getAuctionInfo(_tab->kind);
    }

    // The role id must be known by now; value() throws on an empty one.
    static std::int64_t me() { return model<RoleModel>().getRoleId().value(); }

    PressLock _press{*this, "price", 3};
    // Empty until the first select(); until then lists are ignored and no list is asked for.
    std::optional<AuctionTab> _tab;
    bool _mine = false;
    ListOf<AuctionItem> _lots;
    int _rowCount = 0;
    // Changes since the last list, by flagId.
    std::map<std::int64_t, AuctionChange> _live;
    // Seconds left, by flagId.
    std::map<std::int64_t, std::int64_t> _remaining;
    std::vector<CellClock> _cells;
};

}  // namespace

VIEW_CLASS(sys_auction, SysAuction, {.desc = "拍卖行", .wtype = VC::SYSTEM})

}  // namespace cloudstep
