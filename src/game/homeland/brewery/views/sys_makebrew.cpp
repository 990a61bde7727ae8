// The brewery: choose one of three materials and one of three waters, brew them as many times as the stock allows,
// and go on to the drinking and the banquets; the mercenary hall's disciple of the brewery stands in its slot.
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/brewery_windows.h"
#include "game/base/windows/juxian_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kYardEffect = 5277;
constexpr int kBrewEffect = 5104;
// Handed to the dispatch unit as its speciality in initWidget.
constexpr int kBreweryDispatch = 2;

// An id without a config row gives an empty string, so describe() and the shortage tip need no
// test of their own.
std::string goodsName(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? row->name : std::string();
}

// Keeps the choice as two slot indexes into BrewliquorModel::materials and BrewliquorModel::water
// and looks the goods up from them each time, so a redraw can replay the choice. A brew passes
// through make(), which checks the stock, the pop_make_use window, which asks how many times, and
// brew(), which plays the effect and sends the request when it ends. The bag counts in the cells
// are read again by redraw().
class SysMakebrew : public View<> {
    void initWidget() override {
        // The friend strip reads the list that this asks for.
        ctrl<XuanJingCtrl>().reqFriendList();
        model<BrewliquorModel>().setEntered(true);
        createUnitView(unit_xuanjing_friend, widget("nodeFriend"));
        createUnitView(unit_juxian_dispatch, widget("nodeDispatch"), {.speciality = kBreweryDispatch});
        playEffect(kYardEffect, {.parent = &widget("nodeEffect"), .loop = true});
        _make = button("btnMake");
    }

    void initEventFunc() override {
        // Slots count from 0 in the code and from 1 in the widget names, so slot 0 answers to
        // pnlGood1_1 and pnlGood2_1. The slot is captured by value because the loop variable is
        // gone when a tap comes.
        for (size_t slot = 0; slot < 3; ++slot) {
            onClick(fmt::format("pnlGood1_{}", slot + 1), [this, slot] { chooseMaterial(slot); });
            onClick(fmt::format("pnlGood2_{}", slot + 1), [this, slot] { chooseWater(slot); });
        }
        onClick("btnMake", [this] { make(); });
        onClick("btnDrink", [] { viewMgr().showUI(sys_niangjiu_drink); });
        onClick("btnBanquet", [] { viewMgr().showUI(sys_niangjiu_banquet); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1013}}); });
        // A finished brew changes the counts in the cells and a newly opened system changes the
        // two way buttons; both are drawn by redraw().
        refreshOn(model<BrewliquorModel>().EVENT_BREWED, model<OpenModel>().EVENT_SYSTEM_OPEN);
        // Another homeland is about to be shown: the brewery goes.
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_COMING, [this] { close(); });
    }

    void onEnter() override {
        if (!model<XuanJingModel>().getXjFriendTag()) guide().checkAppointUiGuide(sys_makebrew.name);
    }

    void redraw() override {
        showWays();
        buildCells();
    }

    // The drinking and the banquets, where the game has them and they are open.
    void showWays() {
        const auto way = [](std::string_view button, std::string_view window) {
            return model<OpenModel>().systemIsOpen(systemOf(button, window));
        };
        widget("btnDrink").setVisible(way("btnDrink", sys_niangjiu_drink.name));
        widget("btnBanquet").setVisible(way("btnBanquet", sys_niangjiu_banquet.name));
    }

    void buildCells() {
        for (size_t slot = 0; slot < 3; ++slot) {
            fillCell(widget(fmt::format("pnlGood1_{}", slot + 1)), BrewliquorModel::materials[slot], true);
            // The first water is drawn without a count. make() skips the stock test through
            // isWellWater() and not by slot, so the two must still agree if the order of the
            // waters changes.
            fillCell(widget(fmt::format("pnlGood2_{}", slot + 1)), BrewliquorModel::water[slot], slot != 0);
        }
        // Choosing the kept slots again restores the marks, names and descriptions, so a redraw
        // after a brew leaves the player's choice as it was.
        chooseMaterial(_material);
        chooseWater(_water);
    }

    // The cell is given amount 0 and the number is written apart, from the bag; a cell that is not
    // counted gets no number at all.
    void fillCell(Widget& slot, GoodsId goodsId, bool counted) {
        auto& cell = child<ItemCell>(slot, "cellGoods");
        cell.updateData({.goodsId = goodsId, .amount = 0});
        cell.showGoodsName({.fontSize = 24, .size = Size{120, 0}});
        cell.setCountVisible(counted);
        if (counted) cell.setNumberString(model<BagModel>().getGoodsCountById(goodsId), 22);
    }

    void chooseMaterial(size_t slot) {
        _material = slot;
        markChosen("pnlGood1_", slot);
        describe(BrewliquorModel::materials[slot], "txtName1", "txtDesc1");
    }

    void chooseWater(size_t slot) {
        _water = slot;
        markChosen("pnlGood2_", slot);
        describe(BrewliquorModel::water[slot], "txtName2", "txtDesc2");
    }

    // Goes over the three slots and sets each mark, on or off, so the earlier choice loses its
    // mark without being remembered. The prefix carries its trailing underscore: "pnlGood2_" and
    // slot 2 make pnlGood2_3.
    void markChosen(std::string_view prefix, size_t chosen) {
        for (size_t slot = 0; slot < 3; ++slot) {
            widget(fmt::format("{}{}", prefix, slot + 1)).get("imgChoose").setVisible(slot == chosen);
        }
    }

    // The name and the description come from two tables, and either row may be missing: without a
    // goods row the name is empty in the colour of quality 1, without a vintage row only the
    // description is empty.
    void describe(GoodsId goodsId, std::string_view nameText, std::string_view descText) {
        const GoodsRow* row = config<GoodsRow>().find(goodsId);
        Text& name = text(nameText);
        name.setString(goodsName(goodsId));
        name.setTextColor(getColorByQuality(row ? row->quality : 1));
        const VintageConfigRow* conf = config<VintageConfigRow>().find(goodsId);
        text(descText).setString(conf ? conf->desc : std::string());
    }

    void make() {
        const GoodsId material = BrewliquorModel::materials[_material];
        const GoodsId waterId = BrewliquorModel::water[_water];
        const BagModel& bag = model<BagModel>();
        // Holding exactly kMaterialPerBrew is enough for one brew; one fewer is short.
        const bool materialShort = bag.getGoodsCountById(material) < BrewliquorModel::kMaterialPerBrew;
        // Well water is not counted, so it can't be short; another water needs at least one in the
        // bag.
        const bool waterShort = !BrewliquorModel::isWellWater(waterId) && bag.getGoodsCountById(waterId) <= 0;
        if (materialShort || waterShort) {
            // When both are short the tip names the material.
            viewMgr().showTip(goodsName(materialShort ? material : waterId) + "数量不足，不能酿酒");
            return;
        }
        // The two goods are captured as they are now, so the brew uses what the window was opened
        // with even if another slot is chosen before it answers.
        viewMgr().showUI(pop_make_use,
                         {.goodsList = {material, waterId},
                          .callBack = guard([this, material, waterId](int times) { brew(times, material, waterId); })});
    }

    // Turns away a count of zero or less, and a second call while the effect runs. The flag is
    // needed besides the disabled button, because the call comes from the callback of pop_make_use
    // and not from the button itself.
    void brew(int times, GoodsId material, GoodsId waterId) {
        if (times <= 0 || _brewing) return;
        _brewing = true;
        _make->setTouchEnabled(false);
        // Closing the brewery meanwhile sends nothing.
        playWinTopEffect(
            kBrewEffect, true, guard([this, times, material, waterId] {
                // The flag and the button are given back before the request goes out, so the next
                // brew waits for the effect but not for the server's answer.
                _brewing = false;
                if (_make) _make->setTouchEnabled(true);
                ctrl<BrewliquorCtrl>().reqMakeBrew({.times = times, .mateialsId = material, .waterId = waterId});
            }));
    }

    // Held weakly and tested again when the effect ends.
    Weak<Button> _make;
    // Both indexes stay within 0 to 2, since they are set only from the slots of the loop in
    // initEventFunc.
    size_t _material = 0;
    size_t _water = 0;
    bool _brewing = false;
};

}  // namespace

VIEW_CLASS(sys_makebrew, SysMakebrew, {.desc = "酒仙坊", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
