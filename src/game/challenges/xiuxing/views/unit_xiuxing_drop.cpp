// The set-up of one travel, once a disciple is picked: the hours, the way with what it costs, what the travel can
// bring, and the start after a confirmation of the cost.
#include "engine/widgets/list_view.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/res_type.h"
#include "game/base/windows/dialog_windows.h"
#include "game/challenges/xiuxing/views/xiuxing_widgets.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Sets up one travel from a chosen duration and a way, and shows their cost and the possible
// goods. The way is kept in the shared XiuXingModel: the popup writes it there and
// EVENT_SELECT_WAY brings it back here through redraw, while the hours belong to this view.
// Pressing start opens a confirmation with the total, and only its second button leads to start,
// which looks at the balance again before sending the travel.
constexpr std::string_view kFragmentMark = "res/csbimages/xiuxing/rushixiuxing_0019.png";

XiuXingModel& travelSetUp() {
    return model<XiuXingModel>();
}

class UnitXiuXingDrop : public View<XiuXingDropArgs> {
    void initWidget() override {
        _txtXiu = text("txtXiu");
        _txtConsum = text("txtConsum");
        _imgConsum = image("imgConsum");
        // All three marks are hidden first, since choose only hides the mark of the previous
        // choice and there is none yet.
        for (int choice = 1; choice <= 3; ++choice) widget(button(choice), "imgSelect").setVisible(false);
        // Must follow the lookups above, because choose ends in showWay, which writes to those
        // widgets.
        choose(1);
    }

    void initEventFunc() override {
        refreshOn(travelSetUp().EVENT_SELECT_WAY);
        for (int choice = 1; choice <= 3; ++choice) {
            onClick(button(choice), [this, choice] {
                if (_choice != choice) choose(choice);
            });
        }
        // The flag false selects the way of a single travel, the same one that showWay reads with
        // getSelectWay(false).
        onClick("btnXiu", [] { viewMgr().showUI(pop_xiuxing_select, {.isOnKey = false}); });
        onClick("btnStar", [this] { confirm(); });
    }

    void onEnter() override { showYield(); }

    Widget& button(int choice) { return widget("btnSelect" + std::to_string(choice)); }

    // Moves the mark to the new choice, takes its hours and refreshes the cost, which depends on
    // them.
    void choose(int choice) {
        if (_choice) widget(button(_choice), "imgSelect").setVisible(false);
        _choice = choice;
        _hours = XiuXingConst::hoursOf(choice);
        widget(button(choice), "imgSelect").setVisible(true);
        showWay();
    }

    void redraw() override { showWay(); }

    // Reads the way from the model again and derives the cost from it. The model gives a price per
    // hour: at 20 an hour and 4 hours the text shows 80.
    void showWay() {
        _way = travelSetUp().getSelectWay(false);
        _txtXiu->setString(std::string(XiuXingConst::wayName(_way)));
        _cost = XiuXingModel::getConsum(_way);
        _txtConsum->setString(std::to_string(_cost.amount * _hours));
        _imgConsum->loadTexture(iconMgr::getGoodsIconPath(_cost.goodsId));
    }

    // Lists the picked disciple's fragment first and the chapter's drops after it.
    void showYield() {
        ListView& list = child<ListView>("listView");
        list.removeAllItems();
        const GoodsId disciple = model<BagModel>().getDiscipleGoodsIdByItemId(args().itemId);
        // Each step may fail: an item without a goods id, or goods without a row, leaves the
        // fragment empty, and the list then holds the drops alone.
        const GoodsRow* row = disciple ? config<GoodsRow>().find(disciple) : nullptr;
        const GoodsId fragment = row ? row->soulId : GoodsId();
        std::vector<GoodsId> goods;
        if (fragment) goods.push_back(fragment);
        for (const GoodsId each : XiuXingModel::getDropsGood(args().chapterId)) goods.push_back(each);
        for (const GoodsId goodsId : goods) {
            Widget& holder = list.pushBackClone(widget("pnlCell"));
            auto& cell = holder.get<ItemCell>("cell");
            cell.showGoods(goodsId);
            cell.setCountVisible(false);
            // Compared by id, so a drop that is the same fragment is marked as well.
            holder.get("imgMark").setVisible(goodsId == fragment);
        }
    }

    // A balance that is too small only turns the total red; the dialog still opens, and start does
    // the refusing.
    void confirm() {
        const Amount total = _cost.amount * _hours;
        const Amount held = model<RoleModel>().getResNum(_cost.goodsId);
        const std::string desc = fillText(
            "是否消耗<img scale=0.5 path='$1'/><font color=$2 >$3 </font>进行<font color=#211d29 "
            "size=22>$4小时的$5吗</font>",
            iconMgr::getGoodsIconPath(_cost.goodsId), held >= total ? "#211d29" : "#ff0000", total, _hours,
            XiuXingConst::wayName(_way));
        viewMgr().showUI(pop_two_btn, {.desc = desc,
                                       .btnStr = {"关 闭", "确 定"},
                                       .cb2 = guard([this, total] { start(total); }),
                                       .textWidth = 400});
    }

    void start(Amount total) {
        const GoodsId costGoods = _cost.goodsId;
        // The balance is read again because it may have changed while the dialog was open.
        if (model<RoleModel>().getResNum(costGoods) < total) {
            viewMgr().showTip(fillText("$1不足", getGoodsName(costGoods)));
            // A lack of YUANBAO leads to the recharge tip, a lack of any other goods to
            // offerEnergy; neither sends a travel.
            if (costGoods == ResType::YUANBAO) {
                ctrl<RechargeCtrl>().isShowChargeTip(total, fillText("unit_xiuxing_drop$1", _way));
                return;
            }
            offerEnergy();
            return;
        }
        // Taken only after the balance check, so a refused start does not block the next press.
        if (!_startLock.take()) return;
        ctrl<XiuXingCtrl>().travel(
            {.chapterId = args().chapterId, .itemId = args().itemId, .time = _hours, .travelLv = _way});
    }

    // Counts from 1; 0 means that nothing has been chosen yet.
    int _choice = 0;
    std::int64_t _hours = 4;
    int _way = 1;
    // The price of one hour, not of the whole travel; multiply it by _hours for the total.
    GoodsAmount _cost;
    PressLock _startLock{*this, "start", 2};
    Weak<Text> _txtXiu;
    Weak<Text> _txtConsum;
    Weak<Image> _imgConsum;
};

}  // namespace

VIEW_CLASS(unit_xiuxing_drop, UnitXiuXingDrop, {.desc = "修行设置"})

}  // namespace cloudstep
