/*
 * Fills the texts, bars, fate lines and side buttons for one place, and opens the windows those
 * buttons lead to. fill() stores the place first, and the later steps, the taps and the delayed
 * attribute texts all read it from there. Attribute values are remembered between fills, so a
 * refill can tell a change in the same disciple from a switch to another one. The side buttons
 * share one table of gates, used both to show a button and to check it again when tapped.
 */
#include "game/roster/lineup/views/lineup_stats.h"

#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/meridian_windows.h"
#include "game/base/windows/runes_windows.h"
#include "game/base/windows/yuanfen_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/lineup/worn_gear.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/badges.h"

namespace cloudstep {
namespace {

constexpr LineupPlace kLeaderPlace{1};
constexpr size_t kFateLines = 6;
// A changed value waits for the floater that flies to it.
constexpr double kChangeDelay = 1.7;
constexpr std::array kAttrNames{"attack", "defence", "hpmax", "neili"};

// The numbers do two jobs: they complete the widget names btnR1 to btnR8, and they pick the row in
// the table of gates. A new button must keep both in step.
enum SideButton { runes = 1, chapters, replace, master, road, fates, meridiansButton, godGrid };

SystemId gateOfLineupStats(int number) {
    constexpr std::pair<std::string_view, std::string_view> gates[] = {{"btnR1", sys_runes},
                                                                       {"btnTongJian", "sys_martial_arts_cheats"},
                                                                       {"-", pop_lineup_add},
                                                                       {"imgR4", pop_master_view},
                                                                       {"imgR5", "sys_chengxian_main"},
                                                                       {"imgRW8", sys_lineup},
                                                                       {"btnCZ7", sys_disciple},
                                                                       {"imgBtn2", sys_god_grid_main}};
    // Numbers start at 1 and rows at 0, so master, which is 4, reads the fourth row. There is no
    // range check, so pass only SideButton values.
    return systemOf(gates[number - 1].first, gates[number - 1].second);
}

bool isSideShown(int number, LineupPlace place) {
    const OpenModel& open = model<OpenModel>();
    switch (number) {
        case replace: return place != kLeaderPlace;
        case master: {
            // Without a configured opening level the button stays hidden, whatever the role's
            // level is.
            const std::optional<int> level = OpenModel::getSystemOpenLv(gateOfLineupStats(master));
            return level && model<RoleModel>().getLv() >= *level;
        }
        case godGrid: {
            // A zero idx means nothing is bound to the place and hides the button. Otherwise the
            // idx picks the gate to ask: 3 asks for pnlGodGridItem3.
            const int bound = model<LineupModel>().getNowGodGridImage(place).idx;
            return bound && open.systemIsOpen(systemOf(fmt::format("pnlGodGridItem{}", bound), "sys_god_grid_info"));
        }
        case chapters:
        case road: return place == kLeaderPlace && open.isVisibleBtn(gateOfLineupStats(number));
        default: return open.isVisibleBtn(gateOfLineupStats(number));
    }
}

// The meridians count only the grids that hold a disciple.
LineupPlace filledPosition(LineupPlace place) {
    // With grids 1 and 3 filled and grid 2 empty, place 3 becomes position 2. The result is at
    // least 1, even when no grid up to the place is filled.
    int position = 0;
    const auto& grids = model<LineupModel>().grids();
    for (std::size_t at = 0; at < grids.size() && std::cmp_less(at, place.value()); ++at) {
        if (grids[at].discItemId) ++position;
    }
    return LineupPlace(std::max(position, 1));
}

// Zero means there is no row for this level, and fillIdentity() then empties the bar and hides the
// figures. The leader's need depends on level alone, a companion's on level and quality.
Amount neededExp(const DiscipleData& data, bool leads) {
    if (leads) {
        const ExpRow* row = config<ExpRow>().find(*data.level);
        return row ? row->needExp : 0;
    }
    const DiscipleExpRow* row = config<DiscipleExpRow>().find(*data.level);
    return row ? row->exp[data.quality] : 0;
}

}  // namespace

LineupStats::LineupStats(ViewBase& screen, Callback<> onSwitchMode)
    : _screen(screen), _onSwitchMode(std::move(onSwitchMode)) {
    for (int number = runes; number <= godGrid; ++number) {
        screen.widget(fmt::format("btnR{}", number)).setClickFunc(guard([this, number] { tapSide(number); }));
    }
    screen.widget("pnlOntouch").setClickFunc(guard([this] { viewMgr().showUI(pop_lineup_role, {.index = _place}); }));
    screen.widget("pnlYuanTouch").setClickFunc(guard([this] {
        // The disciple is looked up at the moment of the tap, because the place shown changes
        // after this handler is set. A disciple without fates opens no window.
        const Item* disciple = discipleAt(_place);
        if (!disciple || getGoodfate(disciple->goodsId, static_cast<int>(disciple->discipleData.quality)).empty())
            return;
        viewMgr().showUI(pop_lineup_yuanfen_details, {.index = _place});
    }));
}

void LineupStats::fill(LineupPlace place) {
    // Must come first: the steps below read _place to tell the leader from a companion and to find
    // the grid.
    _place = place;
    const Item& disciple = *discipleAt(place);
    fillIdentity(disciple);
    fillAttributes(disciple);
    fillFates(disciple);
    fillSideButtons();
}

void LineupStats::fillIdentity(const Item& disciple) {
    const DiscipleData& data = disciple.discipleData;
    const bool leads = _place == kLeaderPlace;
    _screen.text("txtLv").setString(fillText("Lv.$1", data.level));
    _screen.text("txtName").setString(nameWithBreak(disciple));
    _screen.text("txtName").setTextColor(getColorByQuality(data.quality));

    // A leader's mark comes from the role, a companion's from the quality. Either can be missing,
    // and the image is then hidden and not loaded.
    const std::optional<std::string> rank =
        leads ? model<RoleModel>().getXianMingIconPath() : ImgQualityTagNotBlank(data.quality);
    _screen.image("imgXiaMing").setVisible(rank.has_value());
    if (rank) _screen.image("imgXiaMing").loadTexture(*rank);

    // The leader grows with the role, so the leader's bar is the role's.
    const Amount exp = leads ? model<RoleModel>().getResNum(ResType::EXP) : *data.exp;
    const Amount need = neededExp(data, leads);
    // The division is between whole numbers, so 50 of 80 fills the bar to 62 percent. The check on
    // need also keeps it from dividing by zero.
    _screen.child<LoadingBar>("barEXP").setPercent(need > 0 ? static_cast<float>(exp * 100 / need) : 0);
    _screen.text("txtExe").setVisible(need > 0);
    _screen.text("txtExe").setString(fillText("$1/$2", exp, need));
}

std::int64_t LineupStats::valueAt(size_t index) const {
    // Index 0 is the fight point and 1 to 4 are the attributes, hence the shift by one. The grid
    // is used without a null check, so _place must name an existing one.
    return index == 0 ? *model<LineupModel>().gridAt(_place)->fightPoint : gridAttr(_place, kAttrNames[index - 1]);
}

void LineupStats::writeValue(size_t index) {
    // This is the only place where _shownValues changes, so the array holds what the texts say and
    // not what the model has reached. The value is read when the call runs, so a delayed call
    // writes the figure current at that time.
    _shownValues[index] = valueAt(index);
    _screen.text(_screen.widget("pnlOntouch"), fmt::format("txtSX{}", index + 1)).setString(_shownValues[index]);
}

void LineupStats::fillAttributes(const Item& disciple) {
    // The exchange remembers the new disciple and compares the old one in a single step. After a
    // switch the figures are written at once, since the difference between two disciples is not a
    // gain.
    const bool same = std::exchange(_shownDisciple, *disciple.itemId) == disciple.itemId;
    for (size_t index = 0; index < _shownValues.size(); ++index) {
        Text& label = _screen.text(_screen.widget("pnlOntouch"), fmt::format("txtSX{}", index + 1));
        // An earlier fill may still have a delayed write or a half-done scaling on this label.
        // Both are dropped here, and the scale is reset because stopping an action leaves it where
        // it was.
        label.stopAllActions();
        label.setScale(1);
        // Say attack goes from 100 to 120 and a second fill arrives during the delay. The stored
        // value is still 100, so the difference is seen again and the wait starts anew; the change
        // is not lost.
        if (!same || _shownValues[index] == valueAt(index)) {
            writeValue(index);
            continue;
        }
        const bool isPower = index == 0;
        label.runAction(act::sequence(act::delay(kChangeDelay), act::scaleTo(0.2, isPower ? 1.5F : 1.2F),
                                      act::call(guard([this, index] { writeValue(index); })),
                                      act::scaleTo(isPower ? 0.2 : 0.3, 1)));
    }
}

void LineupStats::fillFates(const Item& disciple) {
    const std::vector<ListedFate> listed =
        YuanFenModel::getGoodsfateListByQuality(disciple.itemId, static_cast<int>(disciple.discipleData.quality));
    for (size_t index = 0; index < kFateLines; ++index) {
        Widget& line = _screen.widget(fmt::format("pnlFate{}", index + 1));
        line.setVisible(index < listed.size());
        // Lines past the end of the list are hidden and left unfilled, and fates beyond the sixth
        // are not shown.
        if (index >= listed.size()) continue;
        const ListedFate& fate = listed[index];
        auto& name = line.get<Text>(fmt::format("txtYF{}", index + 1));
        name.setString(fate.name);
        name.setTextColor(Color::hex(fate.active ? 0xFFFFFF : 0x8D8D8D));
        auto& cell = line.get<ItemCell>("goodsNode");
        cell.updateData({.goodsId = YuanFenModel::getfateItem(fate.fateId).at(0), .amount = 0, .notEffect = true});
        cell.setGray(!fate.active);
    }
}

void LineupStats::fillSideButtons() {
    for (int number = runes; number <= godGrid; ++number) {
        _screen.widget(fmt::format("btnR{}", number)).setVisible(isSideShown(number, _place));
    }
    // The pictures are fetched only when the button shows, which also means that a grid image is
    // bound to the place.
    if (!isSideShown(godGrid, _place)) return;
    const GodGridImage images = model<LineupModel>().getNowGodGridImage(_place);
    _screen.image("imgR8").loadTexture(images.icon);
    _screen.image("imgR8Name").loadTexture(images.namePicture);
}

void LineupStats::showBadges() {
    const Item* disciple = discipleAt(_place);
    showRedDian(_screen.widget("btnR7"), disciple && lineupHooks().checkRedPoint(disciple->itemId));
}

void LineupStats::tapSide(int number) {
    // Replacing a companion skips the gate check below, as its row in the table names no button.
    if (number == replace) return void(viewMgr().showUI(pop_lineup_add, {.index = _place}));
    if (!gateOfLineupStats(number) || !ctrl<OpenCtrl>().isFuncOpen(gateOfLineupStats(number))) return;
    switch (number) {
        case runes: return _onSwitchMode();
        case master: return openMaster();
        case chapters: viewMgr().showUI("sys_martial_arts_cheats"); break;
        case road: viewMgr().showUI("sys_chengxian_main"); break;
        case fates: viewMgr().showUI(sys_yuanfen, {.index = _place}); break;
        // The meridian window gets the count of filled grids up to this place, while the other
        // windows opened with an index get the place itself or the bound idx.
        case meridiansButton: viewMgr().showUI(sys_meridian_main, {.index = filledPosition(_place)}); break;
        default: viewMgr().showUI(sys_god_grid_main, {.index = model<LineupModel>().getNowGodGridImage(_place).idx});
    }
}

void LineupStats::openMaster() {
    const ItemId itemId = model<LineupModel>().gridAt(_place)->discItemId;
    // With fewer pieces worn than there are slots the player gets a tip and the window stays shut.
    // std::ssize gives a signed count, so it compares cleanly with the int constant.
    if (std::ssize(wornBy(Gear::equip, itemId)) < LineupConst::kEquipSlotCount) {
        return viewMgr().showTip("集齐四件装备，即可开启武学大师。");
    }
    viewMgr().showUI(pop_master_view, {.gridId = itemId});
}

}  // namespace cloudstep
