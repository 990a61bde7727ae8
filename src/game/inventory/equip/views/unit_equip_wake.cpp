// The star page of a piece of equipment.
#include <algorithm>

#include "game/base/goods/goods_icons.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/number_texts.h"
#include "game/common/widgets/reward_row.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

constexpr Color kEquipWakeShort = Color::hex(0xE13513);
constexpr Color kEquipWakeEnough = Color::hex(0x20A539);
constexpr auto kEquipWakeAtTop = "当前已是最高等级";

// Looked up on each call by the button's name under `sys_equip_main`, so redraw() and openOneKey()
// ask about the same system.
SystemId oneKeyWakeSystem() {
    return systemOf("btnOneWake", sys_equip_main);
}

// One image tag follows the text for each star of the row, so a row with `star` 3 shows three
// icons and one with 0 shows the text alone.
std::string titleMarkupEquipWake(const EquipUpStarRow& row) {
    std::string markup = fmt::format("<font color=#ffffff size=24 outline=#211d29,2>{} </font>", starText(row));
    for (int star = 0; star < row.star; ++star) markup += "<img path=res/csbimages/fuben/zhangjie_0005.png />";
    return markup;
}

// refresh() looks up the two star rows for the shown item, and the other methods work from those
// cached pointers. redraw() doesn't look them up again, so a change of item or star has to go
// through refresh().
class UnitEquipWake : public View<EquipPageArgs> {
    void initWidget() override {
        refresh();
        // Played only when the page is built; an update of the arguments goes to refresh() and
        // doesn't start it again.
        if (args().isAction) playAnimation("animation0");
    }

    void initEventFunc() override {
        onClick("btnWake", [this] { upStar(); });
        onClick("btnOneWake", [this] { openOneKey(); });
        onClick("btnExChange", [] { viewMgr().showUI(pop_equip_wake_gain); });
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<OpenModel>().EVENT_SYSTEM_OPEN);
        onUpdate<EquipPageArgs>([this](const EquipPageArgs& shown) {
            // The arguments must be replaced first, because refresh() reads the item id from them.
            args() = shown;
            refresh();
        });
    }

    void refresh() {
        const Item& equip = model<BagModel>().item(args().itemId);
        _present = starRowOf(equip);
        _next = starRowOf(equip, 1);
        for (const char* name : {"pnlUp", "pnlAttr"}) widget(name).setVisible(_present != nullptr);
        for (const char* name : {"pnlConsum", "btnWake", "imgLine"}) widget(name).setVisible(_next != nullptr);
        // A row without a second cost counts as the last one: the resource panel goes and `txtMax`
        // takes its place. A piece with no row at all gets the same label with the other text.
        const bool costsResource = _present && !_present->propsCost2.empty();
        widget("pnlResource").setVisible(costsResource && _next);
        text("txtMax").setVisible(!costsResource);
        text("txtMax").setString(_present ? "已是最高等级" : "SSR以下的装备无法进行升星");
        // Comes before the early return so that the one-key button is also set for a piece without
        // a star row; showCosts() checks for that case itself.
        redraw();
        if (!_present) return;
        child<RichText>("imgTitle").setString(titleMarkupEquipWake(*_present));
        text("txtDes1").setString(_present->unlockDesc);
        showStarColumns(widget("pnlAttr"), *_present, _next);
    }

    void redraw() override {
        // Needs both a further star and an open system, so opening the system can bring the button
        // up without a new lookup.
        widget("btnOneWake").setVisible(_next && model<OpenModel>().isVisibleBtn(oneKeyWakeSystem()));
        showCosts();
    }

    void showCosts() {
        if (!_present) return;
        showStarCosts(child<RewardRow>("pnlGood1"), _present->upgradeCost);
        // The single cost is wrapped in a list, so firstLacking() judges it apart from the others.
        const auto isShort = [](const GoodsAmount& cost) { return firstLacking({cost}).has_value(); };
        // Grey only if each upgrade cost is lacking. With two costs of which one is covered it
        // keeps its colour; an empty list counts as all lacking.
        widget("imgLine").setGray(std::ranges::all_of(_present->upgradeCost, isShort));

        widget("pnlItemCost").setVisible(!_present->propsCost1.empty());
        if (!_present->propsCost1.empty()) showItemCost(_present->propsCost1.front());
        // The resource texts keep their former content here, which doesn't show because refresh()
        // has hidden their panel.
        if (_present->propsCost2.empty()) return;
        const GoodsAmount& resource = _present->propsCost2.front();
        image("imgConsum1").loadTexture(iconMgr::getGoodsIconPath(resource.goodsId));
        text("txtConsum1").setString(tenThousandsText(resource.amount));
        text("txtConsum1").setTextColor(isShort(resource) ? kEquipWakeShort : Color::white);
    }

    void showItemCost(const GoodsAmount& cost) {
        const Amount held = model<BagModel>().getGoodsCountById(cost.goodsId);
        auto& cell = child<ItemCell>("pnlGood2");
        cell.showGoods(cost.goodsId);
        // Only a short item opens its sources on touch. The empty callback matters as much, since
        // it clears the handler of an earlier state. `cost` is captured by value because the touch
        // comes long after this call.
        cell.setTouchHandler(held < cost.amount ? Callback<>(guard([cost] { showSources(cost.goodsId); }))
                                                : Callback<>());
        showBrightName(text("txtName"), cost.goodsId);
        text("txtConsum2").setString(held);
        // Holding 3 of 5 gives a red 3 before "/5"; holding 5 turns it green, since equality is
        // enough.
        text("txtConsum2").setTextColor(held < cost.amount ? kEquipWakeShort : kEquipWakeEnough);
        text("txtConsum3").setString(fmt::format("/{}", cost.amount));
    }

    void upStar() {
        if (!_next) return viewMgr().showTip(kEquipWakeAtTop);
        // Stops at the first thing that is lacking, so the request goes out only when
        // firstLacking() finds nothing.
        if (const std::optional<GoodsId> lacking = firstLacking(*_present)) return refuseLacking(*lacking);
        // The request names the star level to reach, taken from the next row, not the present one.
        ctrl<EquipCtrl>().upStar({.itemId = args().itemId, .starLv = _next->starLv});
    }

    void openOneKey() {
        // isFuncOpen() is asked again at the click, apart from the visibility check in redraw().
        if (!ctrl<OpenCtrl>().isFuncOpen(oneKeyWakeSystem())) return;
        if (EquipModel::isEquipWakeMaxLV(_present->id)) return viewMgr().showTip(kEquipWakeAtTop);
        viewMgr().showUI(pop_equip_wake_onekey, {args().itemId});
    }

    const EquipUpStarRow* _present = nullptr;  // Null for a piece that takes no stars.
    // Null when no further star follows; the cost panel and both upgrade buttons are then hidden.
    const EquipUpStarRow* _next = nullptr;
};

}  // namespace

VIEW_CLASS(unit_equip_wake, UnitEquipWake, {.desc = "装备升星"})

}  // namespace cloudstep
