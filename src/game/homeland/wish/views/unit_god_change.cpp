// Transmigration: the disciple before and the disciple after, what the change costs, its countdown with the hurry,
// and its end.
#include "engine/widgets/loading_bar.h"
#include "game/base/disciple/meridian_hooks.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/wish/transmigration_texts.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/transmigration.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using ChangePick = XuanJingModel::ChangePick;

// A goods id without a row counts as quality 1, the same quality an empty slot's prompt is
// coloured with; find is asked first so that at is not called for a missing id.
int qualityOfGodChange(GoodsId goodsId) {
    return config<GoodsRow>().find(goodsId) ? config<GoodsRow>().at(goodsId).quality : 1;
}

// The two picks live in XuanJingModel, not here: taps open the picker, the model's events bring
// redraw, and redraw chooses one of three panels: choosing, counting down or ended. Only the
// running flag and the press lock belong to the view.
class UnitGodChange : public View<> {
    void initWidget() override { guide().checkAppointUiGuide(getConfName()); }

    void initEventFunc() override {
        XuanJingModel& homeland = model<XuanJingModel>();
        // Both a changed transmigration and a new pick lead to the same full redraw, so no handler
        // has to patch single widgets.
        refreshOn(homeland.EVENT_CHANGE_UPDATA, homeland.EVENT_CHOOSE_END_UPDATA);
        onClick("PnlAddLeft", [this] { tapLeft(); });
        onClick("btnAddLeft", [this] { tapLeft(); });
        onClick("PnlAddRight", [this] { tapRight(); });
        onClick("btnAddRight", [this] { tapRight(); });
        onClick("btnChange", [] {
            const XuanJingModel& homeland = model<XuanJingModel>();
            const auto& left = homeland.getGodFirstIndex();
            const auto& right = homeland.getGodTwiceIndex();
            // Both picks are dereferenced below, so a tap with either one missing ends here with a
            // tip.
            if (!left || !right) return viewMgr().showTip("请选择转生道友");
            viewMgr().showUI(pop_god_preview, {.leftIndex = left->goodsId,
                                               .leftItemId = left->itemId,
                                               .rightIndex = right->goodsId,
                                               .rightItemId = right->itemId});
        });
        onClick("btnSpeedUp", [] {
            // The tap only opens the question; the request to hurry is sent from the dialog's
            // callback.
            viewMgr().showUI(pop_two_btn, {.desc = "是否确定使用净瓶玉露立即完成转生！", .title = "提示", .cb2 = [] {
                                               ctrl<XuanJingCtrl>().changeSpeedUp();
                                           }});
        });
        onClick("btnOver", [this] {
            const auto& change = model<XuanJingModel>().getNowChangeData();
            // The change is checked before the lock, so a tap with no change to finish does not
            // use up the lock.
            if (!change || !_overLock.take()) return;
            ctrl<XuanJingCtrl>().changeFinish(*change->targetDisc);
            // The finished pair must not stay picked, or the choosing panel would show it again
            // once the change is gone from the model.
            clearChoices();
        });
    }

    // The picks are held by the model and would outlast the view, so a later opening would start
    // with the old pair.
    void destroy() override { clearChoices(); }

    static void clearChoices() {
        XuanJingModel& homeland = model<XuanJingModel>();
        homeland.setGodFirstIndex(std::nullopt);
        homeland.setGodTwiceIndex(std::nullopt);
    }

    void tapLeft() {
        // Set by redraw. It also holds after the countdown has ended, so the pair cannot be
        // altered until the change itself is gone.
        if (_running) return;
        viewMgr().showUI(sys_god_disciple, {.index = 1});
    }

    void tapRight() {
        if (_running) return;
        // The disciple after depends on the one before, so the left pick has to come first.
        if (!model<XuanJingModel>().getGodFirstIndex()) return viewMgr().showTip("请选择转生前道友");
        viewMgr().showUI(sys_god_disciple, {.index = 2});
    }

    void redraw() override {
        const XuanJingModel& homeland = model<XuanJingModel>();
        const auto& change = homeland.getNowChangeData();
        // A change record alone is not enough: without an item id nothing is being transformed,
        // and the view falls back to the picks.
        const bool underWay = change && static_cast<bool>(*change->itemId);
        std::optional<GoodsId> left;
        std::optional<GoodsId> right;
        if (underWay) {
            // During a change the left side is found through the bag by item id. If the bag has no
            // such item, left stays empty, and both slots are then drawn as empty.
            if (const Item* item = model<BagModel>().getGoodsInfoByItemId(*change->itemId)) left = *item->goodsId;
            right = *change->targetDisc;
        } else {
            if (homeland.getGodFirstIndex()) left = homeland.getGodFirstIndex()->goodsId;
            if (homeland.getGodTwiceIndex()) right = homeland.getGodTwiceIndex()->goodsId;
        }
        drawSlot("Left", left, "选择转生前道友");
        // A right pick without a left one is not shown, which keeps the picture in step with the
        // order that tapRight demands.
        drawSlot("Right", left ? right : std::nullopt, "选择转生后道友");
        // Runs after drawSlot, which has just made the right name visible with its prompt. Hiding
        // it here leaves the left prompt as the only one on screen.
        if (!left) {
            widget("btnAddRight").setVisible(true);
            widget("imageShadowRight").setVisible(false);
            widget("txtNameRight").setVisible(false);
        }
        // An earlier redraw may have left the countdown going. It is stopped and all panels are
        // hidden first, so each path below has only its own panel to show.
        cancelTimer("changeTime");
        _running = false;
        for (const char* panel : {"pnlState1", "pnlState2", "pnlState3"}) widget(panel).setVisible(false);
        if (!underWay) return drawChoosing(left, right);
        // Set before the end time is looked at, so a change that is over but not yet collected
        // still blocks the slots.
        _running = true;
        // A change already over when the view is drawn goes straight to the end panel and starts
        // no timer.
        if (*change->endTime <= serverTime().getTime()) {
            widget("pnlState3").setVisible(true);
            return;
        }
        widget("pnlState2").setVisible(true);
        text("txtChangeing")
            .setString(fillText("$1正在转生为$2中......", left ? getGoodsName(*left) : std::string(),
                                getGoodsName(*change->targetDisc)));
        // A missing count is taken as the first transmigration. When no cost is found, the button
        // keeps the icon it had.
        if (const std::optional<GoodsAmount> hurry = transmigrationHurryCost(change->transCount.orElse(1))) {
            image(widget("btnSpeedUp"), "imgSpeedUp").loadTexture(iconMgr::getGoodsSmallIconPath(hurry->goodsId));
        }
        timerRepeats(
            1, "changeTime", [this] { tick(); }, 0, true);
    }

    void tick() {
        // Read from the model at each tick, not captured, since hurrying or finishing can alter or
        // remove the change between ticks.
        const auto& change = model<XuanJingModel>().getNowChangeData();
        if (!change) return;
        const std::int64_t remaining = *change->endTime - serverTime().getTime();
        // The timer cancels itself and swaps the panels, so the end shows without waiting for an
        // event. With exactly 0 left the bar is still drawn, empty, and the panels change on a
        // later tick.
        if (remaining < 0) {
            cancelTimer("changeTime");
            widget("pnlState2").setVisible(false);
            widget("pnlState3").setVisible(true);
            return;
        }
        text("txtLeftTime").setString(changeTimeText(remaining));
        // With no start time the end time stands in, the span becomes 0 and the bar stays empty
        // instead of dividing by zero.
        const std::int64_t span = *change->endTime - change->lastBeginTime.orElse(*change->endTime);
        const double share = span > 0 ? static_cast<double>(remaining) / static_cast<double>(span) : 0.0;
        // The bar shows the time left, so it shrinks: 900 left of a span of 3600 gives a share of
        // 0.25 and 25 percent. The clamp covers a clock that lies before the start.
        child<LoadingBar>("loadBar").setPercent(static_cast<float>(std::clamp(share, 0.0, 1.0) * 100));
    }

    void drawChoosing(std::optional<GoodsId> left, std::optional<GoodsId> right) {
        widget("pnlState1").setVisible(true);
        const XuanJingModel& homeland = model<XuanJingModel>();
        // In this branch left was taken from getGodFirstIndex, so once both are set the first pick
        // can be dereferenced below.
        const bool both = left && right;
        widget("imgXiuWei").setVisible(both);
        widget("imgExpend").setVisible(both);
        if (!both) return;
        const Item* item = model<BagModel>().getGoodsInfoByItemId(homeland.getGodFirstIndex()->itemId);
        // An item missing from the bag or without disciple data is priced with both levels at 0.
        const DiscipleData* data = item && item->discipleData.has() ? &*item->discipleData : nullptr;
        const std::optional<TransmigrationCost> cost = XuanJingModel::getChangeCost(
            *left, data ? static_cast<int>(data->breakLv.orElse(0)) : 0,
            data ? static_cast<int>(data->recastLv.orElse(0)) : 0,
            service<MeridianHooks>().getMeridianLevelByDiscId(homeland.getGodFirstIndex()->itemId));
        // A pair may be complete and still have no cost; the two cost lines shown above are then
        // hidden again.
        widget("imgXiuWei").setVisible(cost.has_value());
        widget("imgExpend").setVisible(cost.has_value());
        if (!cost) return;
        text("lblGoldNumber").setString(numberText(cost->first));
        text("lblExpendNumber").setString(numberText(cost->second));
        // The goods are told apart by position: the second feeds the expense line with its icon
        // and owned count, the first only the icon of the other line. Each is read after the size
        // is checked, so a shorter list leaves that part as it was.
        if (cost->goods.size() > 1) {
            const GoodsId paid = cost->goods[1].goodsId;
            image("imgExpendIcon").loadTexture(iconMgr::getGoodsSmallIconPath(paid));
            text("lblExpendHave").setString(fillText("(拥有$1个)", model<BagModel>().getGoodsCountById(paid)));
        }
        if (!cost->goods.empty())
            image("imgXiuWeiIcon").loadTexture(iconMgr::getGoodsSmallIconPath(cost->goods[0].goodsId));
    }

    // Draws either side with the same code: widget names are built from a stem and the side, so
    // "pnlCell" and "Left" give "pnlCellLeft". Both sides must therefore keep the same stems in
    // the layout.
    void drawSlot(std::string_view side, std::optional<GoodsId> goodsId, std::string_view prompt) {
        const auto name = [side](std::string_view stem) { return fmt::format("{}{}", stem, side); };
        Widget& figure = widget(name("pnlDisciple"));
        Widget& cell = widget(name("pnlCell"));
        Text& label = text(name("txtName"));
        // Cleared before the empty case returns, so a slot that loses its disciple loses the
        // figure and the cell too.
        figure.removeAllChildren();
        cell.removeAllChildren();
        label.setVisible(true);
        if (!goodsId) {
            widget(name("btnAdd")).setVisible(true);
            widget(name("imageShadow")).setVisible(side == "Left");
            widget(name("imgYY")).setVisible(false);
            label.setString(std::string(prompt));
            label.setTextColor(getColorByQuality(1));
            return;
        }
        widget(name("btnAdd")).setVisible(false);
        widget(name("imageShadow")).setVisible(false);
        widget(name("imgYY")).setVisible(true);
        // A model id of 0 means there is no figure to animate, and the still painting is used
        // instead.
        if (const int look = getModelIdByGoodsId(*goodsId)) {
            auto& model = figure.add<Armature>(SpineId(look));
            model.setPosition({figure.getContentSize().width / 2, figure.getContentSize().height / 4});
            model.play("stand", true);
        } else {
            auto& painting = figure.add<Image>();
            painting.loadTexture(getDisciplePainting(*goodsId));
            painting.setPosition(figure.getContentSize().at({0.5F, 0.5F}));
        }
        auto& item = cell.add<ItemCell>();
        item.updateData({.goodsId = *goodsId, .amount = 1});
        // The cell is only a picture here and takes no touches of its own.
        item.setTouchEnabled(false);
        item.setPosition(cell.getContentSize().at({0.5F, 0.5F}));
        label.setString(getGoodsName(*goodsId));
        label.setTextColor(getColorByQuality(qualityOfGodChange(*goodsId)));
    }

    bool _running = false;
    PressLock _overLock{*this, "overLock", 1};
};

}  // namespace

VIEW_CLASS(unit_god_change, UnitGodChange, {.desc = "转生"})

}  // namespace cloudstep
