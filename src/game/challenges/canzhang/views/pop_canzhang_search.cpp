// The search for one fragment: whether seek items may be used when energy runs short, then a multiple search or
// the chain of single searches on the results screen.
#include "engine/widgets/check_box.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Starts a search for one fragment and shows what a multiple search brought in. The first window
// checks energy and held seek items, then sends one request body down one of two paths, chosen by
// whether the results window's own repeat button is open to the player. The second splits its
// goods into two fixed lines, silver and experience, and a grid for the rest. It hands control
// back through the callback in its arguments when it is destroyed.
class PopCanZhangSearch : public View<CanzhangSearchArgs> {
    void initWidget() override {
        // An unknown findId gives no row; the daofa is then an empty GoodsId, here and again in
        // go().
        const GoodsRow* fragment = config<GoodsRow>().find(args().findId);
        const GoodsId daofa = fragment ? fragment->compound : GoodsId();
        Text& name = text("txtGoods");
        name.setString(getGoodsName(daofa) + " ");
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(daofa)));
        // Ticked to agree with the starting value of _autoUse; change the two together, or the box
        // shows one thing and go() sends another.
        child<CheckBox>("btnYuanQi").setSelected(true);
    }

    void initEventFunc() override {
        child<CheckBox>("btnYuanQi").onEvent(guard([this](bool on) { _autoUse = on; }));
        onClick("btnGo", [this] { go(); });
        onClick("btnNo", [this] { close(); });
    }

    void go() {
        const GoodsId seek = CanZhangCtrl::seekGoods();
        const bool hasSeek = model<BagModel>().getGoodsCountById(seek) > 0;
        // Stops only when energy and seek items are both lacking: energy 3 against a cost of 5
        // still goes on if one item is held. Each branch inside returns before close(), so the
        // window stays open for another try.
        if (model<RoleModel>().getLQNum() < CanZhangCtrl::lackChapterCost().amount && !hasSeek) {
            if (!_autoUse)
                return viewMgr().showTip(fillText("灵气不足，建议上仙开启自动服用【$1】的功能", getGoodsName(seek)));
            if (seekBuysLeft()) return void(viewMgr().showUI(pop_good_buy, {.goodsId = seek}));
            return viewMgr().showTip(fillText("商店购买$1的次数已用完", getGoodsName(seek)));
        }
        const M_LackChapter::Search body{.goodsId = args().findId, .useYuanQiFlag = _autoUse ? 1 : 0};
        const FunctionOpenModel& gates = model<FunctionOpenModel>();
        // The gate asked is that of btnGetAll2 on the results window, so a multiple search starts
        // from here just when it could be repeated from there.
        if (gates.IsOpenBtn(gates.getBtnFunctionId("btnGetAll2", pop_all_search_reward.name))) {
            ctrl<CanZhangCtrl>().oneKeySearchCZh(body);
        } else {
            // The single search also needs the daofa that the fragment belongs to and the seek
            // item, which the request body does not carry.
            const GoodsRow* fragment = config<GoodsRow>().find(args().findId);
            ctrl<CanZhangCtrl>().reqSeekLackChapter(body, fragment ? fragment->compound : GoodsId(), seek);
        }
        close();
    }

    // The mall row that sells the seek item bounds its purchases a day.
    static bool seekBuysLeft() {
        const int rowId = ShopModel::getShopId(CanZhangCtrl::seekGoods(), MallType::mall);
        const MallRow* row = findMallRow(MallType::mall, rowId);
        // With no mall row the item cannot be bought, which go() reports in the same way as a
        // used-up limit.
        if (!row) return false;
        // The base count and the VIP extra add up, and either may be absent: 5 and 3 allow 8, so 7
        // bought leaves one more and 8 bought leaves none. With both absent the limit is 0.
        const Amount limit =
            row->buyCount.value_or(0) + (row->vipPrivil ? model<RechargeModel>().getVipBuyNum(*row->vipPrivil) : 0);
        return model<ShopModel>().getBought(MallType::mall, rowId).value_or(0) < limit;
    }

    bool _autoUse = true;
};

class PopAllSearchReward : public View<AllSearchRewardArgs> {
    void initWidget() override {
        // A copy, because take() below removes entries from it and the arguments should stay
        // whole.
        GoodsAmounts goods = args().goodsList;
        if (goods.empty()) return;
        // Removes each entry of one kind from the copy and returns the amount of the first, or 0
        // when there is none. The start value -1 means "none met yet", so an entry with amount 0
        // still counts as the first.
        const auto take = [&goods](GoodsId id) {
            Amount first = -1;
            std::erase_if(goods, [&](const GoodsAmount& entry) {
                if (entry.goodsId != id) return false;
                if (first < 0) first = entry.amount;
                return true;
            });
            return std::max<Amount>(first, 0);
        };
        image("imgReward1").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::SILBER));
        text("txtRewardNum1").setString(take(ResType::SILBER));
        image("imgReward2").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::EXP));
        text("txtRewardNum2").setString(take(ResType::EXP));
        const GoodsId pill = ResType::HUI_LING_DAN;
        text("txtRestPropName").setString("剩余" + getGoodsName(pill) + ":");
        image("imgRestProp").loadTexture(iconMgr::getGoodsSmallIconPath(pill));
        text("txtRestPropNum").setString(model<BagModel>().getGoodsCountById(pill));
        text("txtSearchedNum").setString(args().times);
        const GoodsId seek = CanZhangCtrl::seekGoods();
        text("txtPropName").setString(getGoodsName(seek) + ":");
        image("imgProp").loadTexture(iconMgr::getGoodsSmallIconPath(seek));
        text("txtPropNum").setString(args().useItemNum);
        _rewards.createGrid(
            *this, {.parent = &widget("vmReward"), .cell = &widget("pnlCell"), .interval = 2}, "slot", 4,
            [](Widget& slot, const GoodsAmount& entry, int) {
                slot.get<ItemCell>("cell").show(entry);
                Text& name = slot.get<Text>("lblName");
                name.setString(getGoodsName(entry.goodsId));
                name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(entry.goodsId)));
            });
        // Set after both take() calls, so silver and experience, which have lines of their own, do
        // not turn up in the grid as well.
        _rewards.set(goods);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    void destroy() override {
        // Tied to destroy and not to btnSure, so the callback does not depend on that button being
        // the way out. It may be empty.
        if (args().cbk) args().cbk();
    }

    ListOf<GoodsAmount> _rewards;
};

}  // namespace

VIEW_CLASS(pop_canzhang_search, PopCanZhangSearch, {.desc = "搜寻残篇", .wtype = VC::POPUP, .open = VC::TOBIG})
VIEW_CLASS(pop_all_search_reward, PopAllSearchReward, {.desc = "搜寻奖励", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
