// How many times to brew: the chosen material and water with what they have against what the count needs, the count
// kept within the stock. Or a combine of liquors, by wine category: how many of one liquor to turn into the next
// better.
#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/homeland/brewery/brewery_rules.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The count after a step: at least 1, then no more than the stock brews, which may be none.
Amount brewCount(Amount count, int step, Amount material, std::optional<Amount> water) {
    // The floor of 1 comes before the caps, so an empty stock still brings the count down to 0.
    // Without a water amount the material alone limits it.
    Amount next = count + step;
    if (next <= 0) next = 1;
    next = std::min(next, material / BrewliquorModel::kMaterialPerBrew);
    if (water) next = std::min(next, *water / BrewliquorModel::kWaterPerBrew);
    return next;
}

// Liquors of this quality or above are left out of the combine list, and one at the head of a tab
// counts the tab as spent.
constexpr int kTopCombined = 5;
constexpr std::string_view kMakeUseTabOn = "res/csbimages/common/tongyong_0072.png";
constexpr std::string_view kMakeUseTabOff = "res/csbimages/common/tongyong_0071.png";

// The tab's liquors in the combine's order.
std::vector<StoreEntry> tabLiquors(int tab) {
    return combineOrder(BrewliquorModel::getLiquorClassifyByIndex(tab, BrewliquorModel::SortState::positive));
}

// Gathers the state of all three tabs and lets combineTab pick one, given the tab the caller would
// start from.
int chooseTab(int given) {
    std::array<CombineState, 3> states{};
    for (int tab = 1; tab <= 3; ++tab) states[static_cast<size_t>(tab - 1)] = combineState(tabLiquors(tab));
    return combineTab(states, given);
}

// A liquor without a goods row counts as quality 1, which keeps it below kTopCombined and gives it
// a valid colour.
int qualityOfMakeUse(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? row->quality : 1;
}

// One window with two modes, set by args().isCompound. Brewing works with the goods in args(),
// stepper1 and _lock, and reports a count to the caller. Combining works with _selected, _most,
// stepper2 and _combineLock, sends its own request and stays open for the next one.
class PopMakeUse : public View<MakeUseArgs> {
    void initWidget() override {
        widget("pnlContent1").setVisible(!args().isCompound);
        widget("pnlContent2").setVisible(args().isCompound);
        // The combine leaves here, before the goods list is looked at, since it takes its liquors
        // from the tabs.
        if (args().isCompound) return initCombine();
        // Material is entry 0 and water entry 1. held() indexes the list without a check of its
        // own, so the stepper whose callbacks use it is set up after this test.
        if (args().goodsList.size() < 2) return;
        for (size_t slot = 0; slot < 2; ++slot) {
            Widget& holder = widget(fmt::format("pnlSlot{}", slot + 1));
            const GoodsId goodsId = args().goodsList[slot];
            const GoodsRow* row = config<GoodsRow>().find(goodsId);
            auto& cell = dynamic_cast<ItemCell&>(holder.get("cellGoods"));
            cell.showGoods(goodsId);
            Text& name = text(holder, "txtName");
            name.setString(row ? row->name : std::string());
            name.setTextColor(getColorByQuality(row ? row->quality : 1));
        }
        auto& stepper = child<Stepper>("stepper1");
        // The stock is read from the bag again at each step, so a change while the window is open
        // counts at the next one.
        stepper.setRule([this](Amount count, int step) { return brewCount(count, step, held(0), waterHeld()); });
        stepper.start(0, 1 << 30, guard([this](Amount count) { showNeeds(count); }), 1);
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= 3; ++tab) onClick(fmt::format("btnTab{}", tab), [this, tab] { showTab(tab); });
        onClick("btnHuoQu", [this] {
            close();
            viewMgr().showUI(sys_makebrew);
        });
        addModelEvent(model<BrewliquorModel>().EVENT_COMBINED, [this] { combined(); });
        onClick("btnSure", [this] {
            // The two modes share this button; the combine takes its own lock and does not close
            // the window.
            if (args().isCompound) return combine();
            if (!_lock.take()) return;
            const int count = static_cast<int>(child<Stepper>("stepper1").count());
            // The callback and the count are copied to locals before close(), so nothing is read
            // from the view after it.
            const Callback<int> heard = args().callBack;
            close();
            if (heard) heard(count);
        });
    }

    Amount held(size_t slot) const { return model<BagModel>().getGoodsCountById(args().goodsList[slot]); }
    // No value stands for water without a limit: brewCount then skips the water cap, and showNeeds
    // writes that it is unlimited in place of two figures.
    std::optional<Amount> waterHeld() const {
        if (BrewliquorModel::isWellWater(args().goodsList[1])) return std::nullopt;
        return held(1);
    }

    // Writes stock against need, so a count of 3 shows the held material over three times
    // kMaterialPerBrew.
    void showNeeds(Amount count) {
        text(widget("pnlSlot1"), "txtHave")
            .setString(fmt::format("{}/{}", held(0), count * BrewliquorModel::kMaterialPerBrew));
        text(widget("pnlSlot2"), "txtHave")
            .setString(waterHeld() ? fmt::format("{}/{}", held(1), count * BrewliquorModel::kWaterPerBrew)
                                   : std::string("不限量"));
    }

    // The list and the stepper are set up before the first showTab, because showing a tab fills
    // the one and, through select, sets the other.
    void initCombine() {
        text("txtTitle").setString("合  成");
        _liquors.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlLiquor"), .interval = 8},
                        [this](TableViewCell& row, const StoreEntry& liquor, int) { fillLiquor(row, liquor); });
        auto& stepper = child<Stepper>("stepper2");
        // Unlike brewCount this never falls to 0. With _most at 4, a step up from 4 stays at 4;
        // with _most at 0 the count stays at 1, so the slots still show what a single combine
        // would need.
        stepper.setRule([this](Amount count, int step) {
            Amount next = std::max<Amount>(count + step, 1);
            return std::max<Amount>(std::min(next, _most), 1);
        });
        // A change of count goes back through select, which redraws both slots and the cost for
        // the liquor already chosen.
        stepper.start(1, 1 << 30, guard([this](Amount count) {
                          if (_selected) select(*_selected, count);
                      }),
                      1);
        showTab(chooseTab(1));
    }

    void drawTabs(int chosen) {
        for (int tab = 1; tab <= 3; ++tab) {
            Button& button = this->button(fmt::format("btnTab{}", tab));
            button.loadTextureNormal(tab == chosen ? kMakeUseTabOn : kMakeUseTabOff);
            // The chosen tab takes no touch, so tapping it again cannot put the count back to 1.
            button.setTouchEnabled(tab != chosen);
            text(button, "txt1").setVisible(tab == chosen);
            text(button, "txt2").setVisible(tab != chosen);
        }
    }

    // Works with two lists: all the tab's liquors decide whether the tab has anything, while those
    // below kTopCombined are the ones offered. A tab holding top liquors alone therefore shows the
    // empty notice but still becomes _tab.
    void showTab(int tab) {
        drawTabs(tab);
        const std::vector<StoreEntry> liquors = tabLiquors(tab);
        std::vector<StoreEntry> listed;
        std::ranges::copy_if(liquors, std::back_inserter(listed),
                             [](const StoreEntry& liquor) { return qualityOfMakeUse(liquor.goodsId) < kTopCombined; });
        _liquors.set(listed);
        widget("txtNot").setVisible(listed.empty());
        // With no liquors at all, _tab and the selection stay as they were.
        if (liquors.empty()) return;
        _tab = tab;
        if (!listed.empty()) {
            select(listed.front().goodsId, 1);
        } else if (_tapped) {
            select(*_tapped, 1);
        }
    }

    void fillLiquor(TableViewCell& row, const StoreEntry& liquor) {
        auto& cell = row.get<ItemCell>("cell");
        cell.updateData({.goodsId = liquor.goodsId, .amount = liquor.count});
        cell.setCountVisible(true);
        Text& name = row.text("txtName");
        name.setString(getGoodsName(liquor.goodsId));
        name.setTextColor(QualityNoOutlineColor(qualityOfMakeUse(liquor.goodsId)));
        row.widget("imgChosen").setVisible(_selected && *_selected == liquor.goodsId);
        onClick(row.widget("btnPick"), [this, goodsId = liquor.goodsId] {
            // Set by a tap alone; the selection that showTab makes by itself does not touch it.
            _tapped = goodsId;
            select(goodsId, 1);
        });
    }

    // Shows the liquor with the count in both slots, the cost and the most that can be combined.
    void select(GoodsId goodsId, Amount count) {
        const VintageUpQualityRow* row = config<VintageUpQualityRow>().find(goodsId);
        // A liquor without a row has nothing better to turn into. Returning here keeps the earlier
        // selection and its figures.
        if (!row) return viewMgr().showTip("不可合成");
        const bool moved = !_selected || *_selected != goodsId;
        _selected = goodsId;
        const Amount stock = model<BagModel>().getGoodsCountById(goodsId);
        // The test guards the division. A stock of 17 at 5 for each combine gives 3, with 2 left
        // over.
        _most = row->needNum > 0 ? stock / row->needNum : 0;
        auto& stepper = child<Stepper>("stepper2");
        // _selected and _most are already set at this point, because the stepper's callback reads
        // the first and its rule reads the second.
        if (stepper.count() != count) return stepper.setCount(count);
        // With a needNum of 5 and a count of 2, the left slot shows 10 of the chosen liquor and
        // the right one 2 of the better.
        showSlot("pnlLeft", goodsId, row->needNum * count);
        showSlot("pnlRight", row->upGoodsId, count);
        Text& costName = text("txtCostName");
        costName.setString(getGoodsName(goodsId));
        costName.setTextColor(QualityNoOutlineColor(qualityOfMakeUse(goodsId)));
        text("txtCost").setString(fmt::format("{}/{}", row->needNum * count, stock));
        // The caption tells of the shortage, but the button can still be pressed; combine() then
        // answers with a tip.
        button("btnSure").setTitleText(_most > 0 ? "合  成" : "合成材料不足");
        if (moved) _liquors.refresh();
    }

    void showSlot(std::string_view slot, GoodsId goodsId, Amount count) {
        Widget& holder = widget(slot);
        holder.get<ItemCell>("cell").updateData({.goodsId = goodsId, .amount = count});
        holder.get<ItemCell>("cell").setCountVisible(true);
        Text& name = text(holder, "txtName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(QualityNoOutlineColor(qualityOfMakeUse(goodsId)));
    }

    // The lock is taken last, so a press refused for want of a selection or of stock does not hold
    // it.
    void combine() {
        if (!_selected) return;
        if (_most <= 0) return viewMgr().showTip("合成材料不足");
        if (!_combineLock.take()) return;
        // The lock comes back through this callback or through combined(), whichever runs first.
        ctrl<BrewliquorCtrl>().reqCombineLiquor(*_selected, static_cast<int>(child<Stepper>("stepper2").count()),
                                                guard([this] { _combineLock.release(); }));
    }

    // After a combine the tab is read again; when nothing is left to combine in it, the tab is chosen anew.
    void combined() {
        // The event is registered in both modes, and the brewing one has no tab to read again.
        if (!args().isCompound) return;
        _combineLock.release();
        const std::vector<StoreEntry> liquors = tabLiquors(_tab);
        // Looks at the first liquor alone, so it relies on combineOrder putting those that can be
        // combined ahead of the rest.
        const bool spent = liquors.empty() || qualityOfMakeUse(liquors.front().goodsId) >= kTopCombined ||
                           !config<VintageUpQualityRow>().find(liquors.front().goodsId);
        // Cleared before the tab is shown, so that a liquor the combine used up does not stay
        // chosen.
        _selected.reset();
        showTab(spent ? chooseTab(_tab) : _tab);
    }

    PressLock _lock{*this, "sure", 1};
    // The combine, whose lock lasts until the answer.
    PressLock _combineLock{*this, "combine", 30};
    ListOf<StoreEntry> _liquors;
    // The last tab shown that had liquors, which combined() reads again.
    int _tab = 1;
    std::optional<GoodsId> _selected;
    // The liquor the player last tapped, kept across tabs; _selected may differ from it, as
    // showTab also selects.
    std::optional<GoodsId> _tapped;
    // How many combines the stock of the selected liquor allows; 0 when it is too small for one.
    Amount _most = 0;
};

}  // namespace

VIEW_CLASS(pop_make_use, PopMakeUse, {.desc = "酿酒", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
