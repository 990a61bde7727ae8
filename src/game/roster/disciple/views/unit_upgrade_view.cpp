// The level page of a companion.
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_tips.h"
#include "game/roster/disciple/views/growth_page.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

constexpr size_t kCellCount = 4;
// While a cell is held, uses feed one item each at first and ten each once the touch has lasted
// 0.7 seconds.
constexpr Amount kLongHoldBatch = 10;
constexpr int kUpgradeViewLevelUpEffect = 5068;
constexpr int kUpgradeViewLevelUpSound = 6019;

// The experience one item gives is the first parameter of its goods row; the cell labels and the
// floating gain both read it here.
Amount expOfUpgradeView(GoodsId goodsId) {
    return config<GoodsRow>().at(goodsId).param1;
}

// Feeding runs in a loop: a touch on a cell sends levelUp, EVENT_LEVEL_UP brings onLevelUp, and
// while the finger stays down that handler schedules the next use. The pace therefore follows the
// events, not a fixed timer.
class UnitUpgradeView : public GrowthPage {
    void initWidget() override {
        _goods = DiscipleModel::getDiscipleExpGoods();
        // An index into _goods is also the index of its cell widget, so the list must not be
        // longer than the cells.
        if (_goods.size() > kCellCount) _goods.resize(kCellCount);
        for (size_t index = 0; index < _goods.size(); ++index) initCell(index);
        child<LoadingBar>("img_bar").enableEdgeJump(true);
        showPreview();
        showLevel(false);

        _btn_keyRefine = widget("btn_keyRefine");
    }

    void initEventFunc() override {
        onClick("btn_keyRefine", [this] { clickOneKey(); });
        addModelEvent(model<DiscipleModel>().EVENT_LEVEL_UP, [this] { onLevelUp(); });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
    }

    void onEnter() override {
        _btn_keyRefine->setVisible(model<OpenModel>().isVisibleBtn(oneKeySystem()));
        playAnimation("animation0");
    }

    static SystemId oneKeySystem() { return systemOf("btn_keyRefine", unit_upgrade_view); }
    Widget& cellAt(size_t index) { return widget(numbered("pnlGoods", index)); }
    Amount countAt(size_t index) const { return model<BagModel>().getGoodsCountById(_goods[index]); }

    void initCell(size_t index) {
        Widget& cell = cellAt(index);
        auto& icon = cell.get<ItemCell>("pnlGoodsItem");
        icon.updateData({.goodsId = _goods[index], .notEffect = data().isLeading});
        icon.setCountVisible(true);
        icon.setGray(data().isLeading);
        text(cell, "lbl_itemExp1").setString(fmt::format("经验+{}", expOfUpgradeView(_goods[index])));
        // Quick taps all count here.
        cell.onTouch(guard([this, index](const TouchEvent& touch) { touchCell(index, touch); }), false, false);
    }

    // A change in the bag redraws only the counts; level, bar and preview wait for EVENT_LEVEL_UP.
    void redraw() override { showCounts(); }

    void showCounts() {
        for (size_t index = 0; index < _goods.size(); ++index) {
            cellAt(index).get<ItemCell>("pnlGoodsItem").setNumberString(fmt::format("x{}", countAt(index)), 20);
        }
    }

    // Keeps the level and values now on show, which onLevelUp and celebrate compare with the new
    // ones. It must therefore run after both have read the old state.
    void showPreview() {
        _shownLevel = data().level;
        _shownValues = baseValues(data());
        showValues(*this, "lblA", _shownValues);
        showValues(*this, "lblB", valuesAtNextLevel(disciple()));
    }

    void showLevel(bool animated) {
        const Amount exp = data().exp;
        const Amount need = DiscipleModel::getDisCipleNeedExp(data().level, data().quality);
        text("lbl_jieduan").setString(fmt::format("{}级", *data().level));
        text("lbl_exp").setString(fmt::format("{}/{}", exp, need));
        auto& bar = child<LoadingBar>("img_bar");
        // Experience 150 of 200 gives 75. Experience beyond the need is capped at 100, and a need
        // of zero shows a full bar instead of dividing by it.
        const float percent = need > 0 ? static_cast<float>(std::min(exp, need) * 100) / static_cast<float>(need) : 100;
        if (!animated) return bar.setPercent(percent);
        // A percent below the bar's own, such as 10 after 90, means that a new level has begun,
        // and it gets the longer time.
        bar.setPercent(percent, percent < bar.getPercent() ? 0.2 : 0.1);
        if (_touchLevel && data().level > *_touchLevel)
            audio().playSoundEx(kUpgradeViewLevelUpSound, {.interNoReplay = 1.2});
    }

    void touchCell(size_t index, const TouchEvent& touch) {
        if (data().isLeading) {
            if (touch.ended()) viewMgr().showTip("上仙不能在此升级");
            return;
        }
        // Each touch event notes the cell and the level, so showLevel plays its sound only when
        // the level has risen since the last of them.
        _target = index;
        _touchLevel = *data().level;
        if (touch.began()) press();
        if (!touch.released()) return;
        _holding = false;
        cancelTimer("use");
        cancelTimer("batch");
        // A tap shorter than 0.2 seconds has its timer cancelled before it fires, so this call is
        // what feeds its single item. A release that is not an end stops the hold and feeds
        // nothing.
        if (touch.ended()) useItem();
    }

    void press() {
        // In a guide the hold stays off: the timer then does nothing, and one touch feeds only at
        // its end.
        _holding = !guide().getIsInGuide();
        _batch = 1;
        timerAfter(0.2, "use", [this] {
            if (_holding) useItem();
        });
        timerAfter(0.7, "batch", [this] { _batch = kLongHoldBatch; });
        if (countAt(*_target) <= 0) viewMgr().showUI(pop_item_approach, {.goodsId = _goods[*_target]});
    }

    void useItem() {
        // The batch is cut to what the bag holds: ten asked with three left feeds three. No target
        // or an empty stack gives zero and sends nothing, which also ends a hold.
        const Amount count = _target ? std::min(_batch, countAt(*_target)) : 0;
        if (count <= 0) return;
        // Noted before the request, because onLevelUp reads it to know which icon to fly and how
        // much experience to float.
        _lastUse = {*_target, count};
        const Goods fed{.goodsId = _goods[*_target], .count = count};
        ctrl<DiscipleCtrl>().levelUp({.itemId = args().itemId, .goods = fed});
    }

    void onLevelUp() {
        // The order matters: celebrate subtracts the old values, and showPreview then overwrites
        // them.
        if (data().level > _shownLevel) {
            celebrate();
            showPreview();
        }
        if (_lastUse) {
            flyIcon(_lastUse->cell);
            floatExp(expOfUpgradeView(_goods[_lastUse->cell]) * _lastUse->count);
        }
        showLevel(true);
        showCounts();
        // The repeat shares the name of the press timer, so the release in touchCell cancels it
        // too.
        if (_holding) timerAfter(0.05, "use", [this] { useItem(); });
    }

    void celebrate() {
        const ThreeValues values = baseValues(data());
        std::vector<AttrPair> changes;
        for (size_t index = 0; index < values.size(); ++index) {
            changes.push_back({baseAttrIds()[index], values[index] - _shownValues[index]});
        }
        // The changes are worked out now and copied into the timer, since _shownValues already
        // holds the new values when it runs.
        timerAfter(0.3, [this, changes] {
            playEffect(kUpgradeViewLevelUpEffect, {.parent = &widget("nodeUpEff")});
            discipleUpTips(args().itemId, changes);
        });
    }

    // Puts a passing widget where another stands, above the page.
    void placeOver(Widget& passing, const Widget& place) {
        passing.setFloating();
        passing.setPosition(getUiNode().convertToNodeSpace(place.getWorldPosition()));
    }

    void flyIcon(size_t index) {
        constexpr double seconds = 0.7;
        auto& icon = getUiNode().add<Image>(iconMgr::getGoodsIconPath(_goods[index]));
        icon.setName("imgCopy");
        placeOver(icon, cellAt(index).get("pnlGoodsItem"));
        // The label hangs under another parent, so its place goes through world coordinates into
        // those of the page.
        const Vec2 goal = getUiNode().convertToNodeSpace(text("lbl_exp").getWorldPosition());
        icon.runAction(
            act::sequence(act::spawn(act::moveTo(seconds, goal), act::scaleTo(seconds, 0.5F), act::fadeOut(seconds)),
                          act::removeSelf()));
    }

    void floatExp(Amount exp) {
        const Color green{51, 255, 0};
        auto& label = getUiNode().add<Text>(fmt::format("+{}", exp), 26.0F);
        label.setName("lblExpGained");
        label.setTextOutline(green, 2);
        placeOver(label, text("lbl_exp"));
        label.setPosition(label.getPosition() + Vec2(0, 28));
        label.runAction(act::sequence(act::spawn(act::moveBy(1, {0, 90}), act::fadeOut(0.8)), act::removeSelf()));
    }

    void clickOneKey() {
        if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystem())) return;
        // The last use is forgotten so that a level gained through the window does not fly the
        // icon of an item fed earlier by hand.
        _target.reset();
        _lastUse.reset();
        if (data().level >= model<RoleModel>().getLv()) return viewMgr().showTip("道友等级不可超过上仙等级");
        // If the materials reach no further than the present level, they do not suffice for even
        // one more.
        if (data().level == DiscipleModel::getUpMaxLvByMaterials(data()).level) {
            return viewMgr().showTip("道具不足，不足以升级");
        }
        viewMgr().showUI(pop_once_upgrade, {.itemId = args().itemId});
    }

    struct Use {
        size_t cell = 0;
        Amount count = 0;
    };

    std::vector<GoodsId> _goods;
    std::int64_t _shownLevel = 0;
    ThreeValues _shownValues{};
    std::optional<std::int64_t> _touchLevel;
    std::optional<size_t> _target;
    std::optional<Use> _lastUse;
    Amount _batch = 1;
    bool _holding = false;

    Weak<Widget> _btn_keyRefine;
};

}  // namespace

VIEW_CLASS(unit_upgrade_view, UnitUpgradeView, {.desc = "道友升级"})

}  // namespace cloudstep
