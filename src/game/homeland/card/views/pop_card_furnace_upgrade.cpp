// The stove's level-up: this level's effect and the next one's, and the stove stones and xuanjing the rise costs.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/bag_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows the stove's present level beside the next and sends the level-up request on a press. Both
// the drawing and the press go through neededOf with the row of the current level, so the amounts
// shown and the amounts checked have one source. A press that gets past the lock closes the
// window, whether it led to the request or to the window for the goods that fall short.
constexpr std::array kCosts{CardConst::kStoveStone, CardConst::kXuanjing};

class PopCardFurnaceUpgrade : public View<> {
    void initWidget() override {
        const int level = model<CardModel>().getStoveLv();
        const StoveLevelRow* current = stoveLevelRow(level);
        // With no row for level + 1, next is null: the caption then says that the top is reached,
        // the effect text is empty and lblText2 is hidden.
        const StoveLevelRow* next = stoveLevelRow(level + 1);
        text("txtCurLv").setString(fillText("当前等级: Lv$1", level));
        text("txtCurEffect").setString(current ? current->desc : std::string());
        text("txtNextLv").setString(next ? fillText("下一等级: Lv$1", level + 1) : "当前炼炉已达到最高级别");
        text("txtNextEffect").setString(next ? next->desc : std::string());
        widget("lblText2").setVisible(next != nullptr);
        for (size_t i = 0; i < kCosts.size(); ++i) {
            // The widgets count from 1 and kCosts from 0, so i = 0 fills cell1, imgNeed1 and
            // txtNeed1.
            const std::string which = std::to_string(i + 1);
            const GoodsAmount need = neededOf(current, i);
            child<ItemCell>("cell" + which)
                .updateData({.goodsId = need.goodsId, .amount = model<BagModel>().getGoodsCountById(need.goodsId)});
            image("imgNeed" + which).loadTexture(iconMgr::getGoodsSmallIconPath(need.goodsId));
            text("txtNeed" + which).setString(std::to_string(need.amount));
        }
    }

    void initEventFunc() override {
        onClick("btnUpgrade", [this] { upgrade(); });
    }

    // The i-th pair of the level's cost, as an amount of its fixed goods.
    static GoodsAmount neededOf(const StoveLevelRow* row, size_t i) {
        // A missing row or a cost list shorter than kCosts gives 0 instead of reading past its
        // end.
        const Amount amount = row && i < row->needItem.size() ? row->needItem[i].amount : 0;
        return {kCosts.at(i), amount};
    }

    void upgrade() {
        if (!_pressLock.take()) return;
        const StoveLevelRow* current = stoveLevelRow(model<CardModel>().getStoveLv());
        // The first cost that falls short, in the order of kCosts, decides which goods the next
        // window is opened for.
        for (size_t i = 0; i < kCosts.size(); ++i) {
            const GoodsAmount need = neededOf(current, i);
            if (!model<BagModel>().isResLack(need)) continue;
            viewMgr().showUI(pop_qyvalue_get, {.goodsId = need.goodsId});
            close();
            return;
        }
        // At the top level both read 0 and the server says why it will not.
        ctrl<CardCtrl>().stoveLvUp();
        close();
    }

    PressLock _pressLock{*this, "pressLock", 0.5};
};

}  // namespace

VIEW_CLASS(pop_card_furnace_upgrade, PopCardFurnaceUpgrade, {.desc = "炼炉升级", .wtype = VC::POPUP})

}  // namespace cloudstep
