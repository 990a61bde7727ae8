// The one-key travel plan: for each cleared chapter a disciple, a way and the hours, with what the whole plan costs;
// saved on the server, and sent out at once.
#include <map>

#include "engine/widgets/list_view.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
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

// Keeps two maps by chapter: the disciple chosen, and the plan entry worked out from that choice.
// Saved plans, picks from the disciple popup and cancelled rows change the first map and then call
// refresh. A change of way or time lives in the travel model and calls refresh alone. refresh
// rebuilds the totals, the model's list of chosen goods and the plan entries row by row, so saving
// and the cost checks read what was last drawn.
constexpr int kRowsShown = 3;

XiuXingModel& travelOneKeyXiu() {
    return model<XiuXingModel>();
}

class PopOneKeyXiu : public View<> {
    void initWidget() override {
        _listView = child<ListView>("listView");
        _pnlRow = widget("pnlRow");
        _txtConNum1 = text("txtConNum1");
        _txtConNum2 = text("txtConNum2");
        image("imgConsum1").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JINGLI));
        image("imgConsum2").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUANBAO));
        // Taken once: the row names, the button handlers and refresh all rest on this same list of
        // chapters.
        _chapters = travelOneKeyXiu().getSucChapter();
        ListView& list = *_listView;
        for (const int chapterId : _chapters) {
            Widget& row = list.pushBackClone(*_pnlRow);
            // Named by chapter id and not by place, which is how rowOf finds the row again.
            row.setName("pnlRow" + std::to_string(chapterId));
            const TravelChapterRow* chapter = XiuXingModel::getChapterConf(chapterId);
            row.get<Text>("txtName").setString(chapter ? chapter->name : std::string());
        }
        // Fewer than three rows: the popup shrinks by the rows it lacks.
        const int shown = std::min<int>(kRowsShown, static_cast<int>(_chapters.size()));
        // One row takes its height and one margin. With rows of 100 and a margin of 10, two
        // chapters make the list 220 high, and five make it 330, as at most three rows are shown.
        const float step = _pnlRow->getContentSize().height + list.getItemsMargin();
        list.setContentSize({list.getContentSize().width, step * static_cast<float>(shown)});
        // The first draw has no disciples chosen. The request after it is answered by
        // EVENT_GET_SAVE, handled below, which draws again.
        refresh();
        ctrl<XiuXingCtrl>().getSchene();
    }

    void initEventFunc() override {
        // The saved list replaces the choices as a whole, so picks made before it arrives are
        // dropped.
        addModelEvent(travelOneKeyXiu().EVENT_GET_SAVE, [this] {
            _chosen = travelOneKeyXiu().getSchenDiscipleList();
            refresh();
        });
        addModelEvent(travelOneKeyXiu().EVENT_SELECT_WAY, [this] { refresh(); });
        // Sent by the disciple popup, with the chapter id as its index. A second pick for the same
        // chapter takes the place of the first.
        onUpdate<XiuXingPerson>([this](const XiuXingPerson& person) {
            _chosen[person.index] = person.itemId;
            refresh();
        });
        onClick("btnSave", [this] {
            if (!_saveLock.take()) return;
            M_Travel::Plan plan;
            // _plan has entries only for chapters whose disciple was found in the bag, and as a
            // map it gives them in order of chapter id.
            for (const auto& [chapterId, entry] : _plan) plan.travelList.edit().push_back(entry);
            ctrl<XiuXingCtrl>().setSchene(plan);
        });
        onClick("btnSure", [this] { startAll(); });
        for (const int chapterId : _chapters) {
            Widget& row = rowOf(chapterId);
            onClick(row, "btnTime",
                    [chapterId] { viewMgr().showUI(pop_xiuxing_select_time, {.isOnKey = true, .index = chapterId}); });
            onClick(row, "btnXiu",
                    [chapterId] { viewMgr().showUI(pop_xiuxing_select, {.isOnKey = true, .index = chapterId}); });
            onClick(row, "pnlSelect",
                    [chapterId] { viewMgr().showUI(pop_xiuxing_disciple, {.isOneKey = true, .index = chapterId}); });
            onClick(row, "btnCancel", [this, chapterId] { cancel(chapterId); });
        }
    }

    void destroy() override { travelOneKeyXiu().setClearGood(); }

    Widget& rowOf(int chapterId) { return _listView->get("pnlRow" + std::to_string(chapterId)); }

    // The totals start from zero and the model's chosen goods are cleared because fillRow adds to
    // both; without that, each refresh would count the whole plan again.
    void refresh() {
        _energy = 0;
        _yuanbao = 0;
        travelOneKeyXiu().setClearGood();
        for (const int chapterId : _chapters) fillRow(chapterId);
        _txtConNum1->setString(std::to_string(_energy));
        _txtConNum2->setString(std::to_string(_yuanbao));
    }

    // Draws one row and adds its share to the totals. It must run from refresh, after the reset,
    // since a call on its own would count the chapter twice.
    void fillRow(int chapterId) {
        XiuXingModel& chapters = travelOneKeyXiu();
        Widget& row = rowOf(chapterId);
        Widget& holder = row.get("pnlSeron");
        holder.removeAllChildren();
        const auto chosen = _chosen.find(chapterId);
        // A chosen disciple that the bag no longer finds is treated like no choice at all: the row
        // shows as empty.
        const Item* item = chosen == _chosen.end() ? nullptr : model<BagModel>().getGoodsInfoByItemId(chosen->second);
        const int way = chapters.getSelectWay(true, chapterId);
        const std::int64_t hours = XiuXingConst::hoursOf(chapters.getSelectTime(true, chapterId));
        row.get<Text>("txtXiu").setString(std::string(XiuXingConst::wayName(way)));
        row.get<Text>("txtTime").setString(fillText("修行$1小时", hours));
        row.get("txtShen1").setVisible(!item);
        row.get("txtShen2").setVisible(item != nullptr);
        row.get("btnCancel").setVisible(item != nullptr);
        if (!item) {
            // Drops the entry of an earlier draw, so a cancelled chapter is neither saved nor
            // charged.
            _plan.erase(chapterId);
            return;
        }
        const GoodsId goodsId = *item->goodsId;
        auto& cell = holder.add<ItemCell>();
        cell.show({goodsId, 0});
        cell.setCountVisible(false);
        cell.setTouchEnabled(false);
        cell.showLv(*item->itemId);
        cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.get<Text>("txtShen2");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(goodsId)));
        chapters.setSaveGood(goodsId);
        // The way's cost is for one hour: 5 an hour for 8 hours adds 40. Any currency other than
        // YUANBAO is added to the energy total.
        const GoodsAmount cost = XiuXingModel::getConsum(way);
        (cost.goodsId == ResType::YUANBAO ? _yuanbao : _energy) += cost.amount * hours;
        _plan[chapterId] = {.chapterId = chapterId, .itemId = *item->itemId, .time = hours, .travelLv = way};
    }

    // The model lets go of the disciple while the choice can still be read; after the erase the
    // iterator is no longer valid. The plan entry is removed by the refresh, through the branch of
    // fillRow for a row without a disciple.
    void cancel(int chapterId) {
        const auto chosen = _chosen.find(chapterId);
        if (chosen == _chosen.end()) return;
        if (const Item* item = model<BagModel>().getGoodsInfoByItemId(chosen->second))
            travelOneKeyXiu().cancelGood(*item->goodsId);
        _chosen.erase(chosen);
        refresh();
    }

    // Energy is checked before YUANBAO and the first shortage ends the call, so only one is
    // reported at a time. Holding exactly the cost is enough. The popup stays open on a shortage
    // and closes once the travel is sent.
    void startAll() {
        const RoleModel& role = model<RoleModel>();
        if (role.getResNum(ResType::JINGLI) < _energy) {
            viewMgr().showTip(fillText("$1不足", getGoodsName(ResType::JINGLI)));
            offerEnergy();
            return;
        }
        if (role.getResNum(ResType::YUANBAO) < _yuanbao) {
            viewMgr().showTip(fillText("$1不足", getGoodsName(ResType::YUANBAO)));
            ctrl<RechargeCtrl>().isShowChargeTip(_yuanbao, std::string(pop_one_key_xiu.name),
                                                 guard([this] { close(); }));
            return;
        }
        ctrl<XiuXingCtrl>().allTravel();
        close();
    }

    std::vector<int> _chapters;
    // Chapter id to the item id of its disciple. The item is looked up at each draw, so no pointer
    // into the bag is kept.
    std::map<int, ItemId> _chosen;
    // Derived from _chosen by fillRow; change the choice and refresh instead of editing it
    // directly.
    std::map<int, M_Travel::PlanEntry> _plan;
    Amount _energy = 0;
    Amount _yuanbao = 0;
    PressLock _saveLock{*this, "save", 1};
    Weak<ListView> _listView;
    Weak<Widget> _pnlRow;
    Weak<Text> _txtConNum1;
    Weak<Text> _txtConNum2;
};

}  // namespace

VIEW_CLASS(pop_one_key_xiu, PopOneKeyXiu, {.desc = "一键修行", .wtype = VC::POPUP})

}  // namespace cloudstep
