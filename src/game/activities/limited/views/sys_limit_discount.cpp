// The limited discount: goods bought at a discount fill a bar, and a full bar opens a recharge bonus for some hours.
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/reddot/reddot_const.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The id under which the daily state, the config rows and the change event are found.
constexpr int kLimitDiscountDiscount = 10013;
// Goods beyond the sixth are not drawn, so the order made in takeList() decides which are seen.
constexpr int kLimitDiscountSlots = 6;
// The bar's text writes this limit as a literal "/100", so the two must change together.
constexpr int kLimitDiscountFull = 100;
// Started and stopped by id in drawBar(), together with the button's glow.
constexpr int kBarGlow = 5240;
constexpr int kButtonGlow = 5241;

// refresh() draws nothing: it notes the progress and asks for the goods. The answer comes back as
// the shop event, which refills _goods and runs choose() for the page in view, and that draws the
// page and the bar. Pages count from 1: the discounted goods, then the recharge bonus.
class SysLimitDiscount : public View<> {
    void initWidget() override {
        image("imgPerson").loadTexture(iconMgr::getPaintingIconPath(301705));
        text("txtSpeech").setString("上仙，充值优惠可获得额外赠送的元宝，赶快行动吧！");
        auto& tabs = child<TabBar>("topBar");
        tabs.setTabs({"折扣道具", "充值优惠"}, guard([this](int page) { choose(page); }));
        // Page 2 carries the dot, as a full bar has something waiting there.
        addRedDot(tabs.tab(2), RedDotId(DiscountRedDotCfg[1]));
        refresh();
    }

    void initEventFunc() override {
        onClick("btnBonus", [this] {
            if (progress() < kLimitDiscountFull) return viewMgr().showTip("上仙购买进度满时才会获得充值优惠哦！");
            // Goes through the tab bar instead of calling choose(), so that the marked tab and the
            // page agree.
            child<TabBar>("topBar").chooseBtn(2);
        });
        onClick("btnGoBuy", [this] { child<TabBar>("topBar").chooseBtn(1); });
        onClick("btnRecharge", [] { viewMgr().showUI(sys_recharge); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_limit_discount_introduce); });
        addModelEvent(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kLimitDiscountDiscount}),
                      [this](const ActivityState&) { refresh(); });
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LIMIT_DISCOUNT, [this](int shopType, const ShopEntries& list) {
            // The event also carries lists of other shops, which must not replace these goods.
            if (shopType != ShopTyped::LIMIT_DISCOUNT) return;
            takeList(list);
            // Redraws the page in view, so a purchase that fills the bar updates the bonus page as
            // well.
            choose(_page);
        });
    }

    // Reads one of the record's extra numbers, with 0 for a missing record or a short list. Index
    // 0 is the progress, 1 the second the bonus began and 2 the config row of the bonus.
    std::int64_t extra(std::size_t index) const {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kLimitDiscountDiscount);
        return state && index < state->extraData->size() ? state->extraData->at(index) : 0;
    }
    std::int64_t progress() const { return extra(0); }

    // The bar's new state comes with the record; the goods with the list asked for after it.
    void refresh() {
        const std::int64_t now = progress();
        // A drop from exactly 100 to 0 is taken as the end of a bonus. Going from 100 to 0 shows
        // the tip; from 40 to 0 does not, nor does a first reading of 0, because _lastProgress
        // starts at -1.
        if (_lastProgress == kLimitDiscountFull && now == 0) viewMgr().showTip("上仙,已将额外返利的元宝发送到领奖中心");
        _lastProgress = now;
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::LIMIT_DISCOUNT);
    }

    // The best goods first: by quality, then amount, then goods id, each the highest first.
    void takeList(const ShopEntries& list) {
        _goods.clear();
        for (const M_RoleShop::Entry& entry : list) {
            const ActShopRow* row = config<ActShopRow>().find(static_cast<int>(entry.id));
            // An entry without a config row has no goods or price to draw, so it is left out and
            // takes no slot.
            if (!row) continue;
            const GoodsRow* goods = config<GoodsRow>().find(row->item);
            // Goods missing from the table count as quality 1, which puts them towards the end.
            _goods.push_back({entry, *row, goods ? goods->quality : 1});
        }
        // The keys are negated so that an ascending sort gives the highest first: quality 5 with
        // amount 10 gives (-5, -10) and comes before quality 4 with amount 99. Full ties keep the
        // server's order.
        std::ranges::stable_sort(_goods, {}, [](const Offer& offer) {
            return std::tuple(-offer.quality, -offer.row.num, -offer.row.item.value());
        });
    }

    // Also serves as the redraw of the current page. The bar belongs to both pages, so it is drawn
    // whichever is chosen.
    void choose(int page) {
        _page = page;
        widget("pnlGoods").setVisible(page == 1);
        widget("pnlBonusPage").setVisible(page == 2);
        widget("btnBonus").setVisible(page == 1);
        if (page == 1) drawGoods();
        if (page == 2) drawBonus();
        drawBar();
    }

    // The bar is clamped but the text is not: a progress of 120 fills the bar and reads 120/100.
    void drawBar() {
        const std::int64_t now = progress();
        child<LoadingBar>("barProgress")
            .setPercent(static_cast<float>(std::clamp<std::int64_t>(now, 0, kLimitDiscountFull)));
        text("txtProgress").setString(fmt::format("{}/100", now));
        const bool full = now >= kLimitDiscountFull;
        // The glows change just when the bar becomes full or stops being so. Without _glowing,
        // every redraw of a full bar would start them again.
        if (full && !_glowing) {
            playEffect(kBarGlow, {.parent = &widget("barProgress"), .loop = true});
            playEffect(kButtonGlow, {.parent = &widget("btnBonus"), .loop = true});
        }
        if (!full && _glowing) {
            stopEffect(kBarGlow);
            stopEffect(kButtonGlow);
        }
        _glowing = full;
    }

    void drawGoods() {
        for (int slot = 1; slot <= kLimitDiscountSlots; ++slot) {
            Widget& cell = widget(fmt::format("pnlGood{}", slot));
            const bool there = slot <= std::ssize(_goods);
            cell.setVisible(there);
            if (!there) continue;
            const Offer& offer = _goods[static_cast<std::size_t>(slot - 1)];
            child<ItemCell>(cell, "item").show({offer.row.item, offer.row.num});
            text(cell, "txtName").setString(getGoodsName(offer.row.item));
            // The discount and its strike hang on the discount column, while the old price below
            // hangs on its own.
            const bool discounted = offer.row.discount.has_value();
            widget(cell, "txtDiscount").setVisible(discounted);
            widget(cell, "imgStrike").setVisible(discounted);
            text(cell, "txtDiscount").setString(numberText(offer.row.discount.value_or(0)) + "折");
            text(cell, "txtNowPrice").setString(numberText(offer.row.nowPrice.value_or(0)));
            // A good sold at its own price has no old price to show beside it, not a price of 0.
            widget(cell, "txtOldPrice").setVisible(offer.row.oldPrice.has_value());
            text(cell, "txtOldPrice").setString(numberText(offer.row.oldPrice.value_or(0)));
            // An absent count means no limit and so never sold out; a count that was sent and is 0
            // or less is.
            const bool soldOut = offer.entry.leftCount.has() && offer.entry.leftCount <= 0;
            widget(cell, "btnBuy").setVisible(!soldOut);
            widget(cell, "imgBought").setVisible(soldOut);
            // The id and row are copied for the click handler, since _goods is rebuilt with each
            // new list and a reference to the offer would not last.
            const std::int64_t id = offer.entry.id;
            const ActShopRow row = offer.row;
            onClick(widget(cell, "btnBuy"), [this, id, row] { buy(id, row); });
        }
    }

    // The confirmation window comes first and the check for enough yuanbao second. A true answer
    // from isShowChargeTip means the player was told to recharge, so nothing is bought.
    void buy(std::int64_t id, const ActShopRow& row) {
        const Amount price = row.nowPrice.value_or(0);
        const auto confirmed = [this, id, price](bool yes) {
            if (!yes) return;
            // Leaving for the store closes the discount behind it.
            if (ctrl<RechargeCtrl>().isShowChargeTip(price, "sys_limit_discount", guard([this] { close(); }))) return;
            ctrl<ShopCtrl>().buyGoods(id, ShopTyped::LIMIT_DISCOUNT);
        };
        // guard wraps the answer because the player may reply after this window has gone.
        viewMgr().showUI(pop_common_good_buy,
                         {.goodsId = row.item, .amount = row.num, .price = price, .cb = guard(confirmed)});
    }

    void drawBonus() {
        const bool full = progress() >= kLimitDiscountFull;
        widget("pnlNoBonus").setVisible(!full);
        widget("pnlBonus").setVisible(full);
        // Cancelled before the early returns, so that a count from an earlier draw does not go on
        // when the bar is no longer full.
        cancelTimer("bonus");
        if (!full) return;
        // The third extra number names the config row of the bonus; 0 or less means none is set,
        // and the page's texts are left as they are.
        const ActivityConfRow* row =
            extra(2) > 0
                ? model<ActivityModel>().getActConfigById(kLimitDiscountDiscount).row(static_cast<int>(extra(2)))
                : nullptr;
        if (!row) return;
        text("txtAmount").setString(fmt::format("{}元", row->number("params")));
        const GoodsAmounts gain = row->rewardColumns(1);
        // Shows the first reward alone, or no text when the row has none.
        text("txtGain").setString(gain.empty() ? std::string()
                                               : fmt::format("{}{}", gain[0].amount, getGoodsName(gain[0].goodsId)));
        // Hours to seconds, as the server's clock counts: 2 hours become 7200.
        const std::int64_t length = row->number("activeHour") * 3600;
        const auto tick = [this, length] {
            // Read anew on every tick, so a start sent later is picked up without building the
            // page again. Without a start the timer ends.
            const std::int64_t start = extra(1);
            if (start <= 0) return cancelTimer("bonus");
            const std::int64_t elapsed = serverTime().getTime() - start;
            widget("txtBonusTime").setVisible(elapsed > 0);
            // Its hours spent, the bonus says so until the server ends it and sends its yuanbao on.
            const std::int64_t left = length - elapsed;
            // With a length of 7200 and 1000 seconds gone, 6200 are shown in words; from 7200 on,
            // the text says it has ended.
            if (elapsed > 0) text("txtBonusTime").setString(left > 0 ? clockLeftWords(left) : std::string("已结束"));
        };
        // Called once directly so that the text is right before the timer's first repeat.
        tick();
        timerRepeats(1, "bonus", tick);
    }

    // Holds copies of the entry and row, so an offer does not depend on the list it came from.
    struct Offer {
        M_RoleShop::Entry entry;
        ActShopRow row;
        int quality = 1;
    };

    std::vector<Offer> _goods;
    // Kept between redraws so that a new list does not move the player to another page.
    int _page = 1;
    // -1 stands for nothing read yet, which keeps the first refresh() from showing the tip.
    std::int64_t _lastProgress = -1;
    // Whether the glows are playing, as drawBar() left them.
    bool _glowing = false;
};

}  // namespace

VIEW_CLASS(sys_limit_discount, SysLimitDiscount, {.desc = "限时折扣", .wtype = VC::SYSTEM})

}  // namespace cloudstep
