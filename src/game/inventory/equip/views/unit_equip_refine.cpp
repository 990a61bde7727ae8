// The refinement page of a piece of equipment.
#include <utility>

#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/gear/gear_texts.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr double kTickSeconds = 0.04;
// A press feeds on its own from the sixth tick, 6 × 0.04 = 0.24 seconds in, and then once per
// tick. Anything let go before that is a tap and feeds one piece.
constexpr int kTicksOfATap = 5;
constexpr double kCapTipPause = 3.5;
constexpr auto kFeedTimer = "feed";
constexpr auto kAtCap = "精炼等级已满";

SystemId oneKeySystemEquipRefine() {
    return systemOf("btn_keyRefine", sys_equip_strong_main);
}

Amount expOfEquipRefine(GoodsId material) {
    return config<GoodsRow>().at(material).param1;
}

Amount heldOfEquipRefine(GoodsId material) {
    const Item* record = model<BagModel>().getUniqueGoodsById(material, BagType::BAG);
    // No record means none held, so callers can treat the result as a plain number.
    return record ? *record->count : 0;
}

// Feeds materials to a piece by tap or by long press. beginPress starts a timer that calls feed,
// which counts pieces in _pieces and draws an estimate of experience and stock; sendBatch turns
// the count into one request when the press ends or a level is reached. The bag changes only after
// the answer, and refresh then replaces the estimates with the stored values. Leaving the page
// ends a press in the same way as lifting the finger.
class UnitEquipRefine : public View<EquipPageArgs> {
    struct Press {
        size_t material = 0;
        int ticks = 0;
    };

    void initWidget() override {
        _flights = add<Node>();
        // The materials must be registered before refresh, which walks _materials to fill the
        // cells.
        for (const GoodsId material : EquipModel::getRefineMaterials()) addMaterial(material);
        refresh();
        if (args().isAction) playAnimation("animation0");
    }

    void initEventFunc() override {
        onClick("btn_keyRefine", [this] { openOneKey(); });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
        onUpdate<EquipPageArgs>([this](const EquipPageArgs& shown) {
            args() = shown;
            refresh();
        });
    }

    void active(bool show) override {
        View::active(show);
        // Hiding the page stops the timer and sends what was already fed, so pieces shown as used
        // are not dropped.
        if (!show) endPress();
    }

    const Item& equip() const { return model<BagModel>().item(args().itemId); }
    bool isAtCap() const { return equip().equipData.refineLv >= EquipConst::REFINE_MAX_LEVEL; }
    ItemCell& cellOf(size_t index) { return child<ItemCell>(widget(fmt::format("pnl_item{}", index + 1)), "cell"); }
    void redraw() override {
        widget("btn_keyRefine").setVisible(model<OpenModel>().isVisibleBtn(oneKeySystemEquipRefine()));
    }

    void addMaterial(GoodsId material) {
        // Taken before the push, the size is the new material's index. Layout names count from 1,
        // so index 0 belongs to "pnl_item1" and "lbl_itemExp1".
        const size_t index = _materials.size();
        _materials.push_back(material);
        text(fmt::format("lbl_itemExp{}", index + 1)).setString(fmt::format("经验+{}", expOfEquipRefine(material)));
        Widget& slot = widget(fmt::format("pnl_item{}", index + 1));
        slot.setVisible(true);
        slot.onTouch(guard([this, index](const TouchEvent& event) {
            if (event.began()) beginPress(index);
            if (event.released()) release();
        }));
    }

    void refresh() {
        for (size_t index = 0; index < _materials.size(); ++index) {
            cellOf(index).showGoods(_materials[index]);
            showCount(index, model<BagModel>().getGoodsCountById(_materials[index]));
        }
        const EquipData& data = equip().equipData;
        showAttrs(data);
        text("lbl_jieduan").setString(fmt::format("{}阶", *data.refineLv));
        // SysEquipStrongMain::onRefined compares this level with the new one to decide whether a
        // rise is played.
        model<EquipModel>().setOldRefinelv(data.refineLv);
        readExp();
        showExp(_baseExp, 0);
    }

    // Reads the experience and the requirement together, as both belong to the piece's present
    // level and the bar is their ratio.
    void readExp() {
        const EquipData& data = equip().equipData;
        _baseExp = data.refineExp;
        _neededExp = EquipModel::getEquipRefineExp(data.quality, data.refineLv);
    }

    void showAttrs(const EquipData& data) {
        // Gains are asked for the level after the present one. An empty answer marks the last
        // level; the present level's gains then merely supply the attribute names, and the column
        // for the next level is hidden.
        std::vector<AttrPair> gains = EquipModel::getEquipRefineByCurLv(equip().goodsId, data.refineLv + 1);
        const bool isLast = gains.empty();
        if (isLast) gains = EquipModel::getEquipRefineByCurLv(equip().goodsId, data.refineLv);
        text("imgNextAtrrTitle").setString(isLast ? "已达到最大精炼阶数" : "下层属性");
        for (size_t line = 1; line <= 2; ++line) {
            const auto label = [&](std::string_view name) -> Text& { return text(fmt::format("{}{}", name, line)); };
            const bool isUsed = line <= gains.size();
            label("lbl_curTitle").getParent()->setVisible(isUsed);
            label("lbl_nextTitle").getParent()->setVisible(isUsed && !isLast);
            if (!isUsed) continue;
            const AttrPair& gain = gains[line - 1];
            const std::int64_t value = attrValueIn(data.refineAttrs, gain.attrType);
            label("lbl_curTitle").setString(getAttrName(gain.attrType));
            label("lbl_nextTitle").setString(getAttrName(gain.attrType));
            label("lbl_attrF").setString(value);
            // The next value is the present total plus the gain: 120 with a gain of 30 shows 120
            // and 150.
            label("lbl_attrS").setString(value + gain.attrValue);
        }
    }

    void showCount(size_t index, Amount count) {
        cellOf(index).setCountVisible(true);
        cellOf(index).setNumberString(fmt::format("X{}", count));
    }

    void showExp(Amount exp, double seconds) {
        text("lbl_exp").setString(fmt::format("{}/{}", exp, _neededExp));
        // With 45 of 200 the bar stands at 22.5 percent. A requirement of 0 gives a full bar and
        // avoids dividing by zero.
        const float percent = _neededExp > 0 ? static_cast<float>(exp * 100) / static_cast<float>(_neededExp) : 100;
        child<LoadingBar>("barExp").setPercent(percent, seconds);
    }

    void beginPress(size_t index) {
        // With none in stock the press is not started: the sources are shown, _press stays empty,
        // and the release that follows feeds nothing.
        if (heldOfEquipRefine(_materials[index]) <= 0) return showSources(_materials[index]);
        readExp();
        _pieces = 0;
        _press = Press{index};
        timerRepeats(kTickSeconds, kFeedTimer, [this] {
            // The tick is counted before the test, so ticks 1 to 5 pass without feeding.
            if (++_press->ticks > kTicksOfATap) feed();
        });
    }

    // A release also comes for a press that followed a tap too closely to be reported.
    void release() {
        // A press that already fed by timer has more than five ticks and gets no extra piece here.
        // One that feed has ended, for lack of stock, has left _press empty and is skipped too.
        if (_press && _press->ticks <= kTicksOfATap) feed();
        endPress();
    }

    void endPress() {
        cancelTimer(kFeedTimer);
        // The batch has to go before _press is reset, because sendBatch takes the material from
        // it.
        sendBatch();
        _press.reset();
    }

    void feed() {
        if (isAtCap()) return showCapTip();
        const size_t index = _press->material;
        // The bag still counts pieces fed but not yet sent, so they are subtracted. With 10 held
        // and 3 fed, 7 are left, and after this piece the cell shows X6.
        const Amount left = heldOfEquipRefine(_materials[index]) - _pieces;
        if (left <= 0) return endPress();
        ++_pieces;
        playFlight(index);
        const Amount estimate = _baseExp + _pieces * expOfEquipRefine(_materials[index]);
        // Enough for the level sends the batch at once, without waiting for the release. With a
        // base of 40, 20 per piece and 100 needed, the third piece does it. The base then restarts
        // from 0 for a press that goes on, and the labels are left to the refresh.
        if (estimate >= _neededExp) {
            _baseExp = 0;
            return sendBatch();
        }
        showCount(index, left - 1);
        showExp(estimate, kTickSeconds);
    }

    void sendBatch() {
        if (_pieces == 0) return;
        // exchange reads the count and clears it in one step, so a later call finds 0 and does not
        // send the same pieces twice.
        const GoodsAmounts batch{{_materials[_press->material], std::exchange(_pieces, 0)}};
        ctrl<EquipCtrl>().refine({.itemId = args().itemId, .goodsList = toGoods(batch)});
    }

    void showCapTip() {
        const auto now = static_cast<double>(model<RoleModel>().getServerTime());
        // A held press at the cap calls this on each tick, so the tip is limited: after one at
        // second 100, a call at 103 is silent and one at 104 shows it again.
        if (_lastCapTip && now - *_lastCapTip <= kCapTipPause) return;
        _lastCapTip = now;
        viewMgr().showTip(kAtCap);
    }

    void playFlight(size_t index) {
        // The bar and the cell may have different parents, so both positions go through world
        // space into that of _flights, where the flying image lives.
        const Vec2 bar = _flights->convertToNodeSpace(widget("barExp").getWorldPosition());
        auto& piece = _flights->add<Image>(iconMgr::getGoodsIconPath(_materials[index]));
        piece.setPosition(_flights->convertToNodeSpace(cellOf(index).getWorldPosition()));
        // The gain is worked out now and captured by value; the callback runs 0.4 seconds later,
        // when the image reaches the bar. The text then lives for 0.4 + 0.6 + 0.4 = 1.4 seconds
        // and removes itself.
        const auto land = [this, bar, exp = expOfEquipRefine(_materials[index])] {
            auto& gain = _flights->add<Text>(fmt::format("+{}", exp), 30.F, Color::hex(0x20A539));
            gain.setPosition(bar);
            gain.setOpacity(0);
            gain.runAction(act::sequence(act::spawn(act::moveBy(0.4, {0, 55}), act::fadeIn(0.4)), act::delay(0.6),
                                         act::fadeOut(0.4), act::removeSelf()));
        };
        piece.runAction(act::sequence(act::spawn(act::moveTo(0.4, bar), act::scaleTo(0.4, 0.4F)),
                                      act::call(guard(land)), act::removeSelf()));
    }

    void openOneKey() {
        // The order of the checks decides which message appears: a locked system first, then
        // missing materials, then the level cap.
        if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystemEquipRefine())) return;
        if (!EquipModel::getIsRefineOneLv(equip().equipData)) return viewMgr().showTip("道具不足");
        if (isAtCap()) return viewMgr().showTip(kAtCap);
        viewMgr().showUI(pop_once_refine, {args().itemId});
    }

    std::vector<GoodsId> _materials;
    Weak<Node> _flights;
    // Holds a value only between the start of a press and its end; sendBatch relies on it whenever
    // _pieces is above 0.
    std::optional<Press> _press;
    Amount _pieces = 0;  // Fed since the last request.
    Amount _baseExp = 0;
    Amount _neededExp = 0;
    std::optional<double> _lastCapTip;
};

}  // namespace

VIEW_CLASS(unit_equip_refine, UnitEquipRefine, {.desc = "装备精炼"})

}  // namespace cloudstep
