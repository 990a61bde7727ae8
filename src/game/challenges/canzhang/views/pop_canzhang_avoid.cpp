// The truce: the two kinds of truce token with the counts held, one used on a tap; and the popup that sells a token
// from the mall and can use one. A new truce closes both.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/canzhang/canzhang_model.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The popup has places for two tokens, so a longer list is cut: three configured ids leave the
// first two. Without the config entry the list is empty and the popup shows no cells.
std::vector<GoodsId> truceTokens() {
    std::vector<GoodsId> tokens = commonConfig<std::vector<GoodsId>>("canzhangavoidlst", {});
    if (tokens.size() > 2) tokens.resize(2);
    return tokens;
}

// Uses one token of the common bag; nothing when none is held there.
void useToken(GoodsId token) {
    // Looks in the common bag alone and takes one token from the first stack found, whatever the
    // stack holds.
    const Items held = model<BagModel>().getGoodsById(token, BagType::BAG);
    if (held.empty()) return;
    ctrl<BagCtrl>().useItems({.itemId = held.front()->itemId, .useNum = 1, .bagType = BagType::BAG});
}

// `_tokens`, `_held` and `_cells` run in parallel, one entry a slot. Using a token does not close
// the popup by itself; it closes when the model announces the new truce.
class PopCanZhangAvoid : public View<> {
    void initWidget() override {
        _tokens = truceTokens();
        for (size_t slot = 0; slot < _tokens.size(); ++slot) {
            // Slots count from 0 and the layout's names from 1: slot 0 fills imgItem1 and
            // txtName1.
            auto& cell = widget(fillText("imgItem$1", slot + 1)).add<ItemCell>();
            cell.setName("cell");
            _cells.emplace_back(cell);
            cell.setPosition(cell.getParent()->getContentSize().at({0.5F, 0.5F}));
            const GoodsId token = _tokens[slot];
            text(fillText("txtName$1", slot + 1)).setString(getGoodsName(token));
            // The handler keeps the slot, not the count, so a tap reads from `_held` whatever the
            // last fill put there.
            cell.setTouchHandler(guard([this, slot] { tapped(slot); }));
        }
        // Comes last, since it needs the tokens and a cell for each of them.
        fillCells();
    }

    void initEventFunc() override {
        addModelEvent(model<CanZhangModel>().EVENT_TRUCE_SET, [this] { close(); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange& change) {
            if (!change.data) return;
            for (const Item& item : *change.data->itemList) {
                // One changed token is enough to refill both cells, so the search stops there.
                // Changes to other goods leave the popup alone.
                if (std::ranges::count(_tokens, *item.goodsId) > 0) return fillCells();
            }
        });
    }

    void fillCells() {
        // Sized to the tokens on each fill, which keeps the lookup by slot in `tapped` within
        // range.
        _held.assign(_tokens.size(), 0);
        for (size_t slot = 0; slot < _tokens.size(); ++slot) {
            _held[slot] = model<BagModel>().getGoodsCountById(_tokens[slot]);
            ItemCell& item = *_cells[slot];
            // The cell gets an amount of 0 and the held count is then written as its number, so a
            // token that is not held still has its count set, as 0.
            item.show({_tokens[slot], 0});
            item.setCountVisible(true);
            item.setNumberString(_held[slot], 22);
        }
    }

    void tapped(size_t slot) {
        // With none held, a tap opens the popup that sells this token instead of using one.
        if (_held.at(slot) == 0) return void(viewMgr().showUI(pop_canzhang_avoid_buy, _tokens[slot]));
        useToken(_tokens[slot]);
    }

    std::vector<GoodsId> _tokens;
    std::vector<Amount> _held;
    std::vector<Weak<ItemCell>> _cells;
};

// Buying and using are separate steps: a purchase leaves the popup open with a new count, and only
// a new truce closes it.
class PopCanZhangAvoidBuy : public View<GoodsId> {
    void initWidget() override {
        _txtHave = text("txtHave");
        text("txtDesc").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(args())));
        auto& cell = widget("imgItem").add<ItemCell>();
        cell.setPosition(cell.getParent()->getContentSize().at({0.5F, 0.5F}));
        cell.showGoods(args());
        cell.showGoodsName({.fontSize = 22, .size = Size{130, 30}});
        // An id of 0 means that the mall does not sell the token: the buy button then sends
        // nothing. Without a mall row the price keeps what the layout holds.
        _mallId = ShopModel::getShopId(args(), MallType::mall);
        if (const MallRow* row = findMallRow(MallType::mall, _mallId)) {
            image("imgPrice").loadTexture(iconMgr::getGoodsIconPath(row->consume.goodsId));
            text("txtPrice").setString(row->consume.amount);
        }
    }

    void initEventFunc() override {
        onClick("btnBuy", [this] {
            if (!_mallId) return;
            // Set before the request goes out, so the purchase event finds it.
            _pending = true;
            ctrl<ShopCtrl>().buyGoodsMail({.mallType = MallType::mall, .id = _mallId, .times = 1});
        });
        onClick("btnUse", [this] { useToken(args()); });
        addModelEvent(model<CanZhangModel>().EVENT_TRUCE_SET, [this] { close(); });
        // A bought or used token changes the bag, and the redraw then shows the new count.
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
        // The shop's "pass": a mall purchase has gone through.
        addModelEvent(model<ShopModel>().EVENT_MALL_BOUGHT, [this] {
            // The event also comes for purchases made elsewhere. The flag limits the tip to one
            // begun here, and the exchange clears it so that a later event does not repeat the
            // tip.
            if (std::exchange(_pending, false)) viewMgr().showTip("免战牌购买成功");
        });
    }

    void redraw() override { _txtHave->setString(fillText("$1个", model<BagModel>().getGoodsCountById(args()))); }

    int _mallId = 0;
    bool _pending = false;
    Weak<Text> _txtHave;
};

}  // namespace

VIEW_CLASS(pop_canzhang_avoid, PopCanZhangAvoid, {.desc = "免战", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})
VIEW_CLASS(pop_canzhang_avoid_buy, PopCanZhangAvoidBuy,
           {.desc = "购买免战牌", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
