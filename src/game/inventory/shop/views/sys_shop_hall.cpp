// The market: the draw, the soul hall and the two malls, each under a tab.
#include <array>

#include "game/base/game_flow.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/base/windows/sougod_windows.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/inventory/shop/shop_reddots.h"
#include "game/inventory/xiahun/xiahun_ctrl.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows four tab buttons over three pages and builds a page's unit view the first time its tab is
// chosen. A tap and the first entry both go through select, which records the tab in ShopModel,
// restyles the buttons, shows the right page and tells the top bar which market is up. The two
// malls share one page and one unit view, and that view learns which goods to list from the tab
// stored in ShopModel. Which buttons can be seen is decided apart from this, in redraw, which is
// also tied to the event for newly opened systems.
struct ShopHallTab {
    HallTab tab;
    std::string_view button;
    std::string_view page;
    const Window<>& unit;
    std::string_view icon;
    std::string_view selectedIcon;
    std::string_view recordName;
};

// The rows must stay in the order of the HallTab numbers, because onEnter takes the row at index
// minus one. The page names do not follow that order: the soul hall comes second but sits in
// FileNode_3.
constexpr std::array<ShopHallTab, 4> kShopHallTabs{{
    {HallTab::draw, "btn1", "FileNode_1", unit_sougod, "res/csbimages/sougod/soushen-0085.png",
     "res/csbimages/sougod/soushen-0004.png", "集市-搜神"},
    {HallTab::soulHall, "btn2", "FileNode_3", unit_xiahun, "res/csbimages/xiahun/xiahundian_0016.png",
     "res/csbimages/xiahun/xiahundian_0017.png", "集市-万魂殿"},
    {HallTab::mall, "btn3", "FileNode_2", unit_shop_mall, "res/csbimages/sougod/soushen-0006.png",
     "res/csbimages/sougod/soushen-0083.png", "集市-商城"},
    {HallTab::jadeMall, "btn4", "FileNode_2", unit_shop_mall, "res/csbimages/sougod/soushen-0007.png",
     "res/csbimages/sougod/soushen-0084.png", "集市-玉市"},
}};

constexpr int kRechargeEffect = 5033;

class SysShopHall : public View<ShopHallArgs> {
    // A tab's page is made when the tab is first chosen. The soul hall's list is asked for at once all the same, so
    // that its page has it to show.
    void initWidget() override {
        // When the hall opens on the soul hall itself the request is left out, since that page
        // asks for the list in its own onEnter.
        if (args().index != HallTab::soulHall) ctrl<XiahunCtrl>().getSellGoodsList();
        image("imgType1").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::SILBER));
        image("imgType4").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUANBAO));

        _btnRecharge = widget("btnRecharge");
    }

    void initEventFunc() override {
        // The handlers keep a reference to the row in the table, not a copy, because select
        // recognises the chosen tab by its address.
        for (const ShopHallTab& tab : kShopHallTabs) onClick(tab.button, [this, &tab] { select(tab); });
        if (!model<OpenModel>().systemIsOpen(_soulHall)) {
            onClick("btn2", [] { viewMgr().showTip("10级开启万魂殿"); });
        }
        onClick("btnRecharge", [this] {
            if (ctrl<OpenCtrl>().isFuncOpen(_recharge)) viewMgr().showUI(sys_recharge, {});
        });
        onClick("btnVIP", [] { viewMgr().showUI(sys_recharge, {}); });
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
    }

    void onEnter() override {
        // Tabs count from 1, so index 3 takes row 2, the mall. An index outside 1 to 4 makes at()
        // throw.
        select(kShopHallTabs.at(static_cast<size_t>(args().index) - 1));
        Widget& recharge = *_btnRecharge;
        const Size size = recharge.getContentSize();
        const Vec2 centre{size.width * 0.46F, size.height / 2};
        playEffect(kRechargeEffect, {.parent = &recharge, .loop = true, .position = centre}).setScaleX(1.15F);
    }

    void redraw() override {
        const OpenModel& open = model<OpenModel>();
        const bool noRecharge = !gameFlow().canRecharge();
        widget("btnRecharge").setVisible(open.isVisibleBtn(_recharge));
        widget("btn2").setVisible(open.isVisibleBtn(_soulHall));
        // The jade mall needs both its own switch and a game flow that allows recharging; the
        // other two buttons depend on their switches alone.
        widget("btn4").setVisible(open.isVisibleBtn(_jadeMall) && !noRecharge);
    }

    void select(const ShopHallTab& chosen) {
        // This has to come before the unit view is created, because the mall view reads the node
        // index to decide what to list.
        model<ShopModel>().setNodeIndex(chosen.tab);
        for (const ShopHallTab& tab : kShopHallTabs) {
            const bool isChosen = &tab == &chosen;
            Button& tabButton = button(tab.button);
            tabButton.setSelected(isChosen);
            // The chosen button stops taking touches, so tapping the current tab again does not
            // run select a second time.
            tabButton.setTouchEnabled(!isChosen);
            image(tabButton, "imgIcon").loadTexture(isChosen ? tab.selectedIcon : tab.icon);
            // Pages are compared by name, not by tab. With btn4 chosen, the rows of btn3 and btn4
            // both name FileNode_2, so neither hides it.
            widget(tab.page).setVisible(tab.page == chosen.page);
        }
        if (!getUnitView(chosen.unit.name)) createUnitView(chosen.unit, widget(chosen.page));
        viewMgr().updateData(win_top, ShopHallPage{.jadeMarket = chosen.tab == HallTab::jadeMall});
        if (chosen.tab == HallTab::soulHall) cleanWanHunRd();
        if (chosen.tab == HallTab::jadeMall) cleanYuRd();
        guide().record(Guide::UiOp::opened, chosen.recordName);
    }

    SystemId _recharge = systemOf("btnChongZhi", sys_recharge);
    SystemId _soulHall = systemOf("btnXiaHun", sys_shop_hall);
    SystemId _jadeMall = systemOf("btnTypeItem4", sys_shop_hall);

    Weak<Widget> _btnRecharge;
};

}  // namespace

VIEW_CLASS(sys_shop_hall, SysShopHall, {.desc = "商店", .wtype = VC::SYSTEM, .noreport = true})

}  // namespace cloudstep
