// The card shop: each entry with its price and purchases left, the sold-out ones last; yuanbao that fall short lead
// to the recharge prompt and yuanhuo that fall short to melting.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lists the shop's entries and carries a purchase from a row's button to the request. A press goes
// to buy, which finds the entry again by its goods id, checks the purchases left and the price,
// and turns aside when the currency falls short. Otherwise the common buy window opens, and the
// request goes out only once its callback reports that the player confirmed. EVENT_SHOP sets the
// list anew from the model.
constexpr GoodsId kYuanhuo{100046};

class PopCardShop : public View<> {
    void initWidget() override {
        _entries.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 15},
                        [this](TableViewCell& row, const CardShopEntry* entry, int) { fillRow(row, *entry); });
        _entries.set(model<CardModel>().getCardShopData());
    }

    void initEventFunc() override {
        onClick("btnBag", [this] {
            viewMgr().showUI(sys_bag_view, {.Card = true});
            close();
        });
        addModelEvent(model<CardModel>().EVENT_SHOP,
                      [this] { _entries.set(model<CardModel>().getCardShopData(), true); });
    }

    void fillRow(TableViewCell& row, const CardShopEntry& entry) {
        const GoodsId goodsId = *entry.goodsId;
        row.get<ItemCell>("cell").updateData({.goodsId = goodsId, .amount = entry.count.orElse(1)});
        auto& name = row.get<Text>("txtName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(goodsId)));
        row.get<Text>("txtDesc").setString(getGoodsDescription(goodsId));
        // An entry without a count of purchases left is treated as sold out: it reads 0, shows
        // imgYigoumai and hides the button.
        const std::int64_t left = entry.canBuyCount.orElse(0);
        row.get<Text>("txtTimes").setString(fillText("可买$1次", left));
        row.get("imgYigoumai").setVisible(left <= 0);
        row.get("btnBuy").setVisible(left > 0);
        // A missing type counts as 1, which hides the ground picture and takes the dark words.
        // Type 3 has a picture of its own, and all types above it share the other.
        const std::int64_t type = entry.sellType.orElse(1);
        Image& ground = row.get<Image>("imgBg");
        ground.setVisible(type >= 3);
        if (type >= 3)
            ground.loadTexture(type == 3 ? "res/csbimages/card/lk_0022.png" : "res/csbimages/card/lk_0023.png");
        // The cards' rows are dark: their words are light.
        const Color words = type >= 3 ? Color::hex(0xF3EAD3) : Color::hex(0x5A4632);
        row.get<Text>("txtDesc").setTextColor(words);
        row.get<Text>("txtTimes").setTextColor(words);
        const std::optional<GoodsAmount> price = cardShopPrice(entry);
        if (price) {
            row.get<Image>("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(price->goodsId));
            row.get<Text>("txtPrice").setString(std::to_string(price->amount));
        }
        // The handler keeps a copy of the goods id and not the entry, so a press does not depend
        // on the entry this row was drawn from.
        onClick(row.get("btnBuy"), [this, goodsId] { buy(goodsId); });
    }

    void buy(GoodsId goodsId) {
        const CardShopEntry* entry = nullptr;
        for (const CardShopEntry* shown : model<CardModel>().getCardShopData()) {
            if (*shown->goodsId == goodsId) entry = shown;
        }
        // The purchases left are checked again at the press, as the model's data may have changed
        // since the row was drawn.
        if (!entry || entry->canBuyCount.orElse(0) <= 0) return;
        const std::optional<GoodsAmount> price = cardShopPrice(*entry);
        if (!price) return;
        // Only these two currencies are looked at here; a price in anything else goes straight on
        // to the buy window.
        if (price->goodsId == ResType::YUANBAO) {
            // A true result ends the purchase here. The callback handed over closes the shop.
            if (service<BuyHooks>().isShowChargeTip(price->amount, "pop_card_shop", guard([this] { close(); }))) return;
        } else if (price->goodsId == kYuanhuo && model<BagModel>().isResLack(*price)) {
            // The second button leads to melting and closes the shop; this function returns
            // without opening the buy window either way.
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，当前原火不足，是否进行获取",
                                           .title = "购买提示",
                                           .btnStr = {"再想想", "去熔炼"},
                                           .cb2 = guard([this] {
                                               viewMgr().showUI(sys_card_melting);
                                               close();
                                           }),
                                           .textWidth = 400});
            return;
        }
        viewMgr().showUI(pop_common_good_buy,
                         {.goodsId = goodsId,
                          .amount = entry->count.orElse(1),
                          .price = price->amount,
                          .priceId = price->goodsId,
                          .cb = guard([goodsId](bool confirmed) {
                              if (!confirmed) return;
                              // Time passes while the buy window is open, so the entry is looked
                              // up once more by id instead of keeping the earlier pointer. If it
                              // is no longer in the shop's data, no request is sent.
                              for (const CardShopEntry* kept : model<CardModel>().getCardShopData()) {
                                  if (*kept->goodsId == goodsId) ctrl<CardCtrl>().buyGoods(*kept);
                              }
                          }),
                          .fromUi = "pop_card_shop"});
    }

    // The list holds pointers and not copies, so the entries must stay alive for as long as rows
    // are drawn from them.
    ListOf<const CardShopEntry*> _entries;
};

}  // namespace

VIEW_CLASS(pop_card_shop, PopCardShop, {.desc = "卡片商店", .wtype = VC::POPUP})

}  // namespace cloudstep
