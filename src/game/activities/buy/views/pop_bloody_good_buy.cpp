// How many of one offer to buy, from a role shop or an activity's row, in one or more currencies; it sends the
// purchase.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/buy/buy_rules.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/shop/shop_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Role resources and bag goods are counted by different models, so the id decides which one is
// asked.
Amount heldOfBloodyGoodBuy(GoodsId goodsId) {
    if (RoleModel::isRoleRes(goodsId)) return model<RoleModel>().getResNum(goodsId);
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Star elements may stand in several records of one goods, and the usual count reads only the first.
Amount ownedOf(GoodsId goodsId) {
    // Only goods stored in GOD_GRID have their records summed: two records of 3 and 4 give 7.
    // Goods without a row take the usual count.
    const GoodsRow* row = getGoodsCfgById(goodsId);
    if (!row || row->storePlace != BagType::GOD_GRID) return heldOfBloodyGoodBuy(goodsId);
    Amount total = 0;
    for (const Item* item : model<BagModel>().getGoodsById(goodsId, BagType::GOD_GRID)) total += item->count;
    return total;
}

// Handles two kinds of offer: shopId holds either an activity's ids or a shop type, which decides
// how goodsId is read and which controller gets the purchase. initWidget fixes the costs and the
// affordable bound, the stepper's rule works out each new count, and showCount records that count
// for confirm.
class PopBloodyGoodBuy : public View<BloodyGoodBuyArgs> {
    void initWidget() override {
        const BloodyGoodBuyArgs& offer = args();
        _activity = std::get_if<BloodyActivityShop>(&offer.shopId);
        // For an activity, goodsId is the goods itself; for a shop it is the id of a shop row,
        // which in turn names the goods.
        _goodsId =
            _activity ? GoodsId(offer.goodsId) : config<ShopGoodsRow>().at(static_cast<int>(offer.goodsId)).goodsId;
        // An offer without a consume list becomes a list of one currency, so the bound and the
        // price strip have a single form to handle.
        _costs = offer.consume.empty() ? GoodsAmounts{{offer.currency, offer.price}} : offer.consume;
        std::vector<Amount> held;
        // Filled in the order of _costs, because affordableUnits pairs prices and holdings by
        // index.
        for (const GoodsAmount& cost : _costs) held.push_back(heldOfBloodyGoodBuy(cost.goodsId));
        _affordable = affordableUnits(_costs, held);

        text("lblOwnNumber").setString(ownedOf(_goodsId));
        text("lblName").setString(getGoodsName(_goodsId));
        text("lblName").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(_goodsId)));
        child<ItemCell>("pnlGoodsItem").show({_goodsId, 0});
        auto& stepper = child<Stepper>("stepper");
        stepper.setRule([this](Amount shown, int step) {
            // Set whenever the stepper applies the rule, even if the count stays the same; confirm
            // looks at it to decide what to send.
            _pressed = true;
            return bloodyStep(shown, step, _affordable, args().buyLimit);
        });
        // A step of 0 from 1 applies the bounds without moving: the window opens at 1, or at 0
        // when one unit is too dear or the limit is 0. Calling bloodyStep directly leaves _pressed
        // false.
        const Amount first = bloodyStep(1, 0, _affordable, offer.buyLimit);
        stepper.start(first, first, guard([this](Amount count) { showCount(count); }), first);
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this] { confirm(); });
    }

    void showCount(Amount count) {
        _count = count;
        Widget& strip = widget("vwPrice");
        for (std::size_t i = 0; i < _costs.size(); ++i) {
            const std::string icon = fmt::format("imgGoldIngot{}", i + 1);
            const std::string number = fmt::format("number{}", i + 1);
            // The layout supplies the first icon and number. Those of further currencies are
            // cloned when first needed and found by name afterwards, so a changed count adds no
            // second copy.
            if (!strip.getChildByName(icon)) {
                widget(strip, "imgGoldIngot1").cloneInto(strip).setName(icon);
                widget(strip, "number1").cloneInto(strip).setName(number);
            }
            image(strip, icon).loadTexture(iconMgr::getGoodsSmallIconPath(_costs[i].goodsId));
            // Each currency shows its own total: a unit price of 30 at a count of 4 gives 120.
            text(strip, number).setString(_costs[i].amount * count);
        }
        // Nothing to buy, nothing to send.
        button("btnSure").setEnabled(count > 0);
        button("btnSure").setBright(count > 0);
    }

    void confirm() {
        if (_count <= 0) return;
        const Amount count = _count;
        const BloodyGoodBuyArgs offer = args();
        close();
        if (_activity) {
            ActivityOperateRequest claim{.actId = _activity->actId, .subId = _activity->subId};
            // If the stepper was not used, the request carries no count in extraData.
            if (_pressed) claim.extraData = std::vector<std::int64_t>{count};
            // Only a purchase that went through counts towards the player's own tally.
            claim.cbk = ctrl<ActivityCtrl>().guard(
                [count, subId = _activity->subId] { model<ActivityModel>().setYoGaBuyNumber(count, subId); });
            ctrl<ActivityCtrl>().reqOperate(claim);
            ctrl<ActivityCtrl>().getExtraData(_activity->actId);
            return;
        }
        const int shopType = std::get<int>(offer.shopId);
        ctrl<ShopCtrl>().buyGoods(offer.goodsId, shopType, _pressed ? count : 1);
        ctrl<ShopCtrl>().reqShopGoods(shopType);
    }

    // Null for a shop offer; initWidget and confirm branch on this.
    const BloodyActivityShop* _activity = nullptr;
    GoodsId _goodsId;
    GoodsAmounts _costs;
    // None when no cost is above 0; then buyLimit alone, if there is one, bounds the count.
    std::optional<Amount> _affordable;
    Amount _count = 0;
    bool _pressed = false;
};

}  // namespace

VIEW_CLASS(pop_bloody_good_buy, PopBloodyGoodBuy, {.desc = "购买", .wtype = VC::POPUP})

}  // namespace cloudstep
