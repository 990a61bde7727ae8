// The disciple that the homeland wish play names, chosen on the disciple page and saved on confirming.
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/base/number_const.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The choice lives in _chosen until confirm() saves it. Two sources fill it: the saved record when
// the window opens, and an AideWishPerson message from the disciple page, which arrives later and
// therefore wins.
class PopAideWish : public View<AidePlayArgs> {
    void initWidget() override {
        const AideScheme record = model<AideModel>().getScheme(aideId(AideType::XJQingyuan));
        // A saved disciple that is not in the bag is not taken over, so the window opens as if
        // none had been chosen.
        if (model<BagModel>().getGoodsInfoByItemId(record.itemId)) _chosen = record.itemId;
        text("lblTimes")
            .setString(fillText("免费次数:$1",
                                numberText(model<NumberModel>().getCurCountByType(NumberType::NUM_XJ_XY_FREE))));
        showChosen();
    }

    void initEventFunc() override {
        onUpdate<AideWishPerson>([this](const AideWishPerson& person) {
            _chosen = person.itemId;
            showChosen();
        });
        // This window closes before the disciple page opens. The page later opens a new one and
        // sends it the choice, so nothing needs to be kept here.
        onClick("pnlChoose", [this] {
            close();
            viewMgr().showUI(sys_aide_disciple);
        });
        onClick("btnSkeepSet", [this] { confirm(); });
    }

    // Runs again whenever the choice changes, so the old cell is removed before a new one is
    // added; otherwise the cells would pile up in pnlItem. The prompt lblChoose and the cell are
    // never visible together.
    void showChosen() {
        const Item* disciple = _chosen ? model<BagModel>().getGoodsInfoByItemId(_chosen) : nullptr;
        Widget& holder = widget("pnlItem");
        holder.removeAllChildren();
        holder.setVisible(disciple != nullptr);
        widget("lblChoose").setVisible(disciple == nullptr);
        if (!disciple) return;
        auto& cell = holder.add<ItemCell>();
        cell.updateData({.goodsId = disciple->goodsId, .amount = 1});
        cell.setTouchEnabled(false);
        cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
    }

    void confirm() {
        M_Role::SchemeData data;
        data.list.push_back({.id = aideId(AideType::XJQingyuan),
                             .open = true,
                             .times = 1,
                             .flag = false,
                             .extraData = 0,
                             .itemId = _chosen});
        ctrl<AideCtrl>().setScheme(data);
        close();
    }

    // The id of an item in the bag, not a goods id; empty while no disciple is chosen.
    ItemId _chosen;
};

}  // namespace

VIEW_CLASS(pop_aide_wish, PopAideWish, {.desc = "一键助手许愿设置", .wtype = VC::POPUP})

}  // namespace cloudstep
