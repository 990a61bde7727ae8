// Lotus nurture: the lotuses found in battle, ripening by the clock, and the ripe ones fed to a disciple.
#include <map>

#include "game/activities/activity/activity_model.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using FairyYunyuLotus = M_Nelumbo::Nelumbo;
constexpr GoodsId kFairyYunyuPainting{360003};

// initWidget only asks for the lotuses; the rest follows when EVENT_YUNYU_UPDATA comes: listed
// copies and sorts them, countRipe picks out the ripe ones and fill draws each row. Two clocks
// then run side by side: tick looks for a lotus that has just ripened and redraws the list, while
// each unripe row rewrites its own time text.
class UnitFairyYunYu : public View<> {
    void initWidget() override {
        image("imgPerson").loadTexture(ActivityModel::getDiscipleIcon(kFairyYunyuPainting));
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao2"), .interval = 16},
                     [this](TableViewCell& row, const FairyYunyuLotus& lotus, int) { fill(row, lotus); });
        ctrl<XuanJingCtrl>().getNelumboData();
    }

    void initEventFunc() override {
        addModelEvent(model<XuanJingModel>().EVENT_YUNYU_UPDATA, [this] { listed(); });
        onClick("btnOnceUse", [this] {
            // Works on the list countRipe made last, so the feeding window is not opened with
            // nothing to feed.
            if (_ripe.empty()) return viewMgr().showTip("无可服用的神莲");
            viewMgr().showUI(sys_fairy_uselian, {.data = _ripe});
        });
        onClick("btnGoTo", [] { viewMgr().showUI("sys_fuben"); });
    }

    void listed() {
        const auto& data = model<XuanJingModel>().getNelumboList();
        // A copy, because it is sorted here and kept between events; without data it is empty and
        // the no-goods picture shows.
        _lotuses = data ? *data->nelumboList : std::vector<FairyYunyuLotus>{};
        // A lotus without a breedTime sorts as 0, and equal times keep the order they came in.
        std::ranges::stable_sort(_lotuses, {}, [](const FairyYunyuLotus& lotus) { return lotus.breedTime.orElse(0); });
        countRipe();
        timerRepeats(1, "lotusClock", [this] { tick(); });
        widget("imageNoGoods").setVisible(_lotuses.empty());
        _rows.set(_lotuses, true);
    }

    void countRipe() {
        const std::int64_t now = serverTime().getTime();
        _ripe.clear();
        for (const FairyYunyuLotus& lotus : _lotuses) {
            // The moment itself counts as ripe: with breedTime 1000 a lotus is out at 999 and in
            // at 1000, the same limit as left == 0 in fill.
            if (lotus.breedTime.orElse(0) <= now) _ripe.push_back(lotus);
        }
        text("txtYet").setString(numberText(_ripe.size()));
    }

    // From the clock, so that a late tick still reads the time left.
    void tick() {
        const std::int64_t now = serverTime().getTime();
        bool ripened = false;
        // Holds only lotuses that fill has drawn. An entry at 0 is skipped, so one ripening does
        // not redraw the list on every later tick. With breedTime 1000, a tick at 998 stores 2 and
        // a late one at 1003 stores 0, not -3.
        for (auto& [idx, left] : _left) {
            if (left == 0) continue;
            const auto lotus =
                std::ranges::find_if(_lotuses, [idx](const FairyYunyuLotus& one) { return one.idx == idx; });
            // A lotus that has left the list also drops to 0, which retires its entry after one
            // last redraw.
            left = lotus == _lotuses.end() ? 0 : std::max<std::int64_t>(0, lotus->breedTime.orElse(0) - now);
            ripened = ripened || left == 0;
        }
        // One redraw serves every lotus that ripened in this tick, and it waits for the loop to
        // end because fill writes to _left.
        if (ripened) {
            countRipe();
            _rows.set(_lotuses, true);
        }
    }

    void fill(TableViewCell& row, const FairyYunyuLotus& lotus) {
        Widget& icon = row.widget("pnlIcon");
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.updateData({.goodsId = *lotus.seedId, .amount = 1});
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        Text& name = row.text("txtName");
        name.setString(lotusTitle(*lotus.seedId, lotus.level.orElse(1)));
        name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(*lotus.seedId)));
        row.text("txtExp").setString(fillText("经验+$1", lotus.exp.orElse(0)));
        const std::int64_t left = std::max<std::int64_t>(0, lotus.breedTime.orElse(0) - serverTime().getTime());
        _left[*lotus.idx] = left;
        row.text("txtTime").setString(lotusCountdown(left));
        const bool ripe = left == 0;
        row.widget("txtTimeDesc").setVisible(!ripe);
        row.widget("imageUsed").setVisible(!ripe);
        row.widget("btn_get").setVisible(ripe);
        row.widget("btn_get").setClickFunc(
            guard([idx = *lotus.idx] { viewMgr().showUI(sys_fairy_choose, {.data = {idx}}); }));
        // The countdown of a ripening lotus runs on its own row.
        Text& time = row.text("txtTime");
        // Comes before the early return, so that a row filled again with a ripe lotus drops the
        // countdown it ran before.
        time.stopAllActions();
        if (ripe) return;
        time.runAction(act::repeatForever(act::sequence(
            act::delay(1), act::call(guard([this, &time, idx = *lotus.idx] {
                // Looked up by idx each time, because listed may have replaced _lotuses since the
                // row was filled.
                const auto found =
                    std::ranges::find_if(_lotuses, [idx](const FairyYunyuLotus& one) { return one.idx == idx; });
                if (found == _lotuses.end()) return;
                time.setString(lotusCountdown(found->breedTime.orElse(0) - serverTime().getTime()));
            })))));
    }

    std::vector<FairyYunyuLotus> _lotuses;
    std::vector<FairyYunyuLotus> _ripe;
    std::map<std::int64_t, std::int64_t> _left;
    ListOf<FairyYunyuLotus> _rows;
};

}  // namespace

VIEW_CLASS(unit_fairy_yunyu, UnitFairyYunYu, {.desc = "孕育神莲"})

}  // namespace cloudstep
