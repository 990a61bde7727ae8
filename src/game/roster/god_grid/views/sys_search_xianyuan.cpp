// The star-element search: one or ten at a time with search tokens or a free try, the finds shown after their effect.
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/stores/number/number_model.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Counted for both searches, and the item the approach window is opened for when they fall short.
constexpr GoodsId kSearchXianyuanToken{112022};
constexpr int kSearchXianyuanEffect = 5380;
// A ten-search needs this many tokens in hand, whatever price is shown.
constexpr Amount kTenTokens = 5;

// Runs one search at a time. A button checks the means and calls send, which locks both buttons;
// the reply goes to found, whose burst plays once and ends in show, and show presents the finds,
// restarts the idle loop and unlocks the buttons. The nodeModel anchor is shared by loop and
// burst, so each clears it before adding itself.
class SysSearchXianYuan : public View<> {
    void initEventFunc() override {
        onClick("btnSearchOne", [this] { searchOne(); });
        onClick("btnSearchTen", [this] { searchTen(); });
        onClick("btnShop", [] { viewMgr().showUI(sys_godgrid_shop); });
        onClick("btnToGet", [] { viewMgr().showUI(pop_item_approach, {.goodsId = kSearchXianyuanToken}); });
        // Free tries are a counter in the number model, so a change there can switch the single
        // search between free and paid.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const NumberInfo&) { drawPrices(); });
    }

    void onEnter() override {
        drawTop();
        drawPrices();
        idle();
        guide().checkAppointUiGuide(getUiName());
    }

    static Amount tokens() { return model<BagModel>().getGoodsCountById(kSearchXianyuanToken); }
    // Only the row of kind 1 is read. A missing row or a zero freeNumberId counts as no free try.
    static Amount freeTries() {
        const XianyuanSearchRow* row = config<XianyuanSearchRow>().find(1);
        return row && row->freeNumberId ? model<NumberModel>().getCurCountByType(NumberType(row->freeNumberId)) : 0;
    }

    void drawTop() {
        image("imgMoneyIcon").loadTexture(iconMgr::getGoodsSmallIconPath(kSearchXianyuanToken));
        text("txtMoneyCount").setString(tokens());
    }

    // A free try replaces the single price with the free label; the price for ten stays visible
    // throughout.
    void drawPrices() {
        const bool free = freeTries() > 0;
        text("txtFree").setVisible(free);
        image("imgConsumOnce").setVisible(!free);
        text("txtPrice").setVisible(!free);
        drawPrice(1, "imgConsumOnce", "txtPrice");
        drawPrice(2, "imgConsumTen", "txtPriceTen");
    }

    // Kind 1 is the single search and kind 2 the ten. If the row is missing, the icon and count
    // keep what they had.
    void drawPrice(int kind, std::string_view icon, std::string_view count) {
        const XianyuanSearchRow* row = config<XianyuanSearchRow>().find(kind);
        if (!row) return;
        image(icon).loadTexture(iconMgr::getGoodsSmallIconPath(row->oneCost.goodsId));
        text(count).setString(row->oneCost.amount);
    }

    void searchOne() {
        // A token or a free try will do; with neither, the player is shown where to get tokens.
        if (tokens() >= 1 || freeTries() > 0) return send(1);
        viewMgr().showUI(pop_item_approach, {.goodsId = kSearchXianyuanToken});
    }

    // Free tries don't count here: 4 tokens and a free try still open the approach window, while 5
    // tokens send the search.
    void searchTen() {
        if (tokens() >= kTenTokens) return send(2);
        viewMgr().showUI(pop_item_approach, {.goodsId = kSearchXianyuanToken});
    }

    // Locks the buttons before asking, so no second search starts meanwhile. A failure unlocks
    // them at once; after a success they stay locked until show.
    void send(int kind) {
        setSearching(true);
        ctrl<GodGridCtrl>().search(kind, guard([this](const M_XianGe::SearchReply& reply) { found(reply); }),
                                   guard([this] { setSearching(false); }));
    }

    void setSearching(bool searching) {
        for (const char* name : {"btnSearchOne", "btnSearchTen"}) button(name).setEnabled(!searching);
    }

    void found(const M_XianGe::SearchReply& reply) {
        drawTop();
        drawPrices();
        Widget& anchor = widget("nodeModel");
        anchor.removeAllChildren();
        // Copied out of the reply because the burst's end callback needs the finds after this
        // method has returned.
        std::vector<GoodsId> finds(reply.list.begin(), reply.list.end());
        Effect& burst = centred(anchor, true, guard([this, finds] { show(finds); }));
        burst.play("effect3");
    }

    // One find gets the single-item popup and several get the list, where a goods id found twice
    // stands as two entries of 1. An empty reply opens no popup but still returns to idle and
    // unlocks the buttons.
    void show(const std::vector<GoodsId>& finds) {
        if (finds.size() == 1) {
            viewMgr().showUI(pop_tips_goods, {.goodsId = finds.front(), .amount = 1});
        } else if (!finds.empty()) {
            RewardList list;
            for (GoodsId goodsId : finds) list.push_back({goodsId, 1});
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = std::move(list)});
        }
        idle();
        setSearching(false);
    }

    // Also removes the finished burst before starting the loop.
    void idle() {
        Widget& anchor = widget("nodeModel");
        anchor.removeAllChildren();
        centred(anchor, false).play("effect4", true);
    }

    // Only adds and centres the effect; the caller starts it with the animation it wants.
    static Effect& centred(Widget& anchor, bool once, Callback<> onEnd = {}) {
        Effect& effect = anchor.add<Effect>(kSearchXianyuanEffect, once, std::move(onEnd));
        effect.setPosition(anchor.getContentSize().at(anchor::center));
        return effect;
    }
};

}  // namespace

VIEW_CLASS(sys_search_xianyuan, SysSearchXianYuan, {.desc = "凝元", .wtype = VC::SYSTEM})

}  // namespace cloudstep
