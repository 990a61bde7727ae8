// The roster: every companion and soul the player owns, sorted, with the way to each.
#include <algorithm>

#include "game/activities/recharge/recharge_model.h"
#include "game/base/disciple/meridian_hooks.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/meridian_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/disciple/transmigration.h"
#include "game/roster/disciple/views/growth_page.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "ui/audio.h"
#include "ui/badges.h"
#include "ui/components/table_view_more.h"

namespace cloudstep {
namespace {

// Runs the roster screen: three tabs over a companion list, a soul list and a recycle panel.
// gather() keeps only sorted item ids, and each row looks its item up again when it is filled.
// Lists and panel are made when a tab first needs them; refresh() then gathers again and resizes
// whatever exists. Model events refresh a visible screen, and active() does it for one that was
// hidden. The ids must be gathered before the first tab is chosen, because the lists take their
// length from them.
enum DiscipleTab { disciplesTab = 1, soulsTab, recycleTab };
// The action buttons after the five that open a page of the detail screen.
enum DiscipleAction { forgeAction = 6, meridianAction };

// Indexed by button number minus one, so button 1 opens levelUp and button 5 soulRefine. The order
// must follow the numbers of the buttons.
constexpr std::array kActionPages{DisciplePage::levelUp, DisciplePage::breakThrough, DisciplePage::training,
                                  DisciplePage::pills, DisciplePage::soulRefine};
constexpr int kActionCount = 11;
// Buttons 1 to 6 stand on the first line and 7 to 11 on the second.
constexpr int kActionsInLine = 6;
constexpr float kActionLineHeight = 116;
constexpr float kDiscipleRowInterval = 16;
// isActionShown() refuses a button tied to this system before the open model is asked.
constexpr SystemId kNeverShown{1062};
constexpr int kDiscipleCompoundSound = 6049;

// The name serves twice, as the widget's name in the panel and as the key that finds its system,
// so renaming a button in the layout also cuts it off from its gate.
std::string actionName(int number) {
    return fmt::format("btnCZ{}", number);
}

SystemId actionSystem(int number) {
    return systemOf(actionName(number), sys_disciple);
}

bool isActionShown(int number) {
    return actionSystem(number) != kNeverShown && model<OpenModel>().isVisibleBtn(actionSystem(number));
}

// Shared by system gates and by the missing equipment of the forge button. The reason is written
// even when the button is open, but is hidden then.
void showLock(Widget& button, bool open, const std::string& reason) {
    button.setEnabled(open);
    button.get("img1").setVisible(open);
    button.get("img2").setVisible(!open);
    text(button, "txtOpen").setString(reason);
    text(button, "txtOpen").setVisible(!open);
    text(button, "txtStr")
        .setTextOutline(Color::hex(open ? 0xFBF4B4 : 0xC4B29E), 2, Color::hex(open ? 0x6D230A : 0x664A38));
}

void gateAction(Widget& button, SystemId system) {
    // Level 30 gives 30级 over 开启. A system without an opening level gives 即将 over 开启 instead.
    const std::optional<int> level = OpenModel::getSystemOpenLv(system);
    // On two lines, to stay as narrow as the round icon under it.
    showLock(button, model<OpenModel>().systemIsOpen(system), level ? fmt::format("{}级\n开启", *level) : "即将\n开启");
}

// Ids are kept rather than pointers because the lists outlive this call. A row whose item has gone
// since then finds nothing by its id and is left alone.
std::vector<ItemId> idsOfDisciple(const Items& items) {
    std::vector<ItemId> ids;
    for (const Item* item : items) ids.push_back(item->itemId);
    return ids;
}

class SysDisciple : public View<> {
    void initWidget() override {
        _nodeTopBar = child<TabBar>("nodeTopBar");
        _capacity = static_cast<size_t>(model<RechargeModel>().getVipBagItemNum(VipTyped14));
        // This has to come before setTabs below, as choosing a tab builds the lists from these
        // ids.
        gather();
        auto& tabs = child<TabBar>("nodeTopBar");
        // Tabs count from 1 and the red dot table from 0, so soulsTab, which is 2, reads entry 1.
        for (const DiscipleTab tab : {soulsTab, recycleTab}) addRedDot(tabs.tab(tab), DiscipleRedDotCfg[tab - 1]);
        // A row that opened while the list slides in would be misplaced.
        timerAfter(1, [this] { openTouchGate(); });
        tabs.setTabs({"道  友", "魂  魄", "回  收"}, guard([this](int tab) { chooseTab(tab); }));
    }

    void initEventFunc() override {
        onClick("btnHuiShou", [] { ctrl<JumpCtrl>().jumpToFunction(Functions::recycle); });
        addModelEvent(model<JumpModel>().EVENT_JUMP_SECOND, [this](const SecondJump& jump) {
            // The event is heard for jumps to other screens too; only one meant for this screen
            // presses a tab.
            if (!JumpModel::ifMineJunpEvent(jump.functionId, getUiName())) return;
            _nodeTopBar->clickBtn(JumpModel::getBtnName(jump.functionId));
        });
        // A hidden screen catches up when it is shown again.
        const auto onChange = [this] {
            if (isVisible()) refresh();
        };
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, onChange);
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, onChange);
        addModelEvent(model<RoleModel>().EVENT_UPDATE_DETAILINFO, onChange);
        addModelEvent(model<RecycleNews>().UPDATE_UI, onChange);
    }

    void onEnter() override {
        if (BagModel::isListNearlyFull(_disciples.size())) viewMgr().showUI(pop_bag_full_tip, {BagType::DISCIPLE});
    }

    void active(bool show) override {
        View::active(show);
        // Until a tab has been chosen there is no list, and refresh() uses the companion list
        // without testing for it.
        if (show && _discipleList) refresh();
    }

    void gather() {
        const SortedDisciples sorted = model<DiscipleModel>().getDiscipleSortList();
        _disciples = idsOfDisciple(sorted.list);
        // Both lengths are positions in the sorted list just taken, so they must be replaced
        // together with it.
        _lineupLen = sorted.lineupLen;
        _lineupYFLen = sorted.lineupYFLen;
        _souls = idsOfDisciple(sortedSouls());
    }

    void refresh() {
        gather();
        // Rows stop at the capacity: 120 companions with room for 100 give 100 rows.
        _discipleList->setMax(std::min(_disciples.size(), _capacity));
        // Taking the row out of the optional makes the jump happen once, on the first refresh
        // after a detail screen was opened. It follows setMax so that the list already has its new
        // length.
        if (const auto row = std::exchange(_rememberedRow, {})) _discipleList->jumpToLine(*row);
        if (_soulList) _soulList->setMax(_souls.size());
        if (_recycle) _recycle->refresh();
        showCount();
    }

    void chooseTab(int tab) {
        _tab = tab;
        widget("pnlTableView").setVisible(tab != recycleTab);
        widget("pnlRecycle").setVisible(tab == recycleTab);
        // Made whichever tab comes first, even souls or recycling, because the lines below and
        // refresh() rely on it. The other two wait until their own tab is chosen.
        if (!_discipleList) makeDiscipleList();
        if (tab == soulsTab && !_soulList) makeSoulList();
        if (tab == recycleTab && !_recycle) {
            _recycle = RecyclePanel::create(widget("pnlRecycle"), RecycleConst::disciple);
            // The red dot is cleared when the panel is made, which is the player's first look at
            // it.
            _recycle->cleanRedDot();
            _recycle->refresh();
        }
        _discipleList->setVisible(tab == disciplesTab);
        if (_soulList) _soulList->setVisible(tab == soulsTab);
        // Comes last, since on the recycle tab the count is read from the panel made above.
        showCount();
    }

    void showCount() {
        const size_t count = _tab == recycleTab ? _recycle->size() : _disciples.size();
        widget("pnlTxtNumberBg").setVisible(_tab != soulsTab);
        // The count is capped as the rows are: 120 with room for 100 reads 100/100.
        text("txtNumber").setString(fmt::format("{}/{}", std::min(count, _capacity), _capacity));
        widget("txtNoSouls").setVisible(_tab == soulsTab && _souls.empty());
    }

    void makeDiscipleList() {
        int lines = 1;
        for (int number = kActionsInLine + 1; number <= kActionCount; ++number) {
            // One visible button among 7 to 11 is enough to need the second line.
            if (isActionShown(number)) lines = 2;
        }
        Widget& more = widget("pnlMore");
        more.get("pnlLine2").setVisible(lines == 2);
        const float height = kActionLineHeight * static_cast<float>(lines) + kDiscipleRowInterval;
        more.setHeight(height);
        _discipleList = TableViewMore::create(
            {.parent = &widget("pnlTableView"),
             .max = std::min(_disciples.size(), _capacity),
             .cell = &widget("pnlTiao1"),
             .interval = kDiscipleRowInterval,
             .dataCB = guard([this](TableViewCell& row, int index) { fillDisciple(row, index); }),
             .more = &more,
             .hollow = height,
             .moreCB = guard([this](Widget& panel, int index, int) { fillActions(panel, index); })});
    }

    void makeSoulList() {
        _soulList = TableViewMore::create(widget("pnlTableView"), widget("pnlTiao2"),
                                          guard([this](TableViewCell& row, int index) { fillSoul(row, index); }),
                                          kDiscipleRowInterval);
        _soulList->setMax(_souls.size());
    }

    // The flag goes up first, so rows filled from now on skip the gate. The waiting buttons are
    // taken out of the member in one step, and any that have been destroyed meanwhile are passed
    // over.
    void openTouchGate() {
        _touchGateOpen = true;
        for (const Weak<Widget>& button : std::exchange(_gatedButtons, {})) {
            if (button) button->setEnabled(true);
        }
    }

    void prepareMoreButton(TableViewCell& row, int index) {
        // Rows are reused for other indexes, so the button may still bear the name given to it
        // last time. Both names have to be tried.
        Widget& button = row.find("btnMore") ? row.get("btnMore") : row.get("btnMore2");
        // The guide points at the second row.
        button.setName(index == 1 ? "btnMore2" : "btnMore");
        if (_touchGateOpen) return;
        button.setEnabled(false);
        // Set after disabling, so that the button does not look grey while it waits for the gate.
        button.setBright(true);
        _gatedButtons.emplace_back(button);
    }

    void fillDisciple(TableViewCell& row, int index) {
        const auto position = static_cast<size_t>(index);
        const Item* disciple = model<BagModel>().getGoodsInfoByItemId(_disciples[position]);
        if (!disciple) return;
        prepareMoreButton(row, index);
        const bool isAid = model<LineupModel>().getDiscipleIsYuanFormItemId(disciple->itemId);
        // With lengths 5 and 8, rows 0 to 4 get imgCZ and rows 5 to 7 get imgYF. An aid gets
        // imgYZ, and never imgCZ.
        row.widget("imgCZ").setVisible(position < _lineupLen && !isAid);
        row.widget("imgYF").setVisible(position >= _lineupLen && position < _lineupYFLen);
        row.widget("imgYZ").setVisible(isAid);
        if (!DiscipleModel::getDiscipleCfg(disciple->goodsId)) {
            return printDebug("道友缺少配置~~~~~~ {}", disciple->goodsId->value());
        }

        const DiscipleData& data = disciple->discipleData;
        row.text("txtName").setString(nameWithBreak(*disciple));
        row.text("txtName").setTextColor(QualityNoOutlineColor(data.quality));
        row.text("txtDJNum").setString(data.level);
        row.text("txtXLNum").setString(refineLevelName(data.refineLv));
        row.text("txtJMNum")
            .setString(meridianLevelName(service<MeridianHooks>().getMeridianLevelByDiscId(disciple->itemId)));
        auto& cell = row.get<ItemCell>("pnlIcon");
        cell.updateData({.goodsId = disciple->goodsId,
                         .amount = 1,
                         .quality = static_cast<int>(data.quality),
                         .modelId = index == 0 ? model<BagModel>().getGoodsModel(disciple->goodsId) : 0});
        // The id is copied into the handler, so a click does not depend on the item pointer used
        // while filling.
        cell.setTouchHandler(guard([this, index, itemId = *disciple->itemId] { showDetails(index, itemId); }));
    }

    void showDetails(int index, ItemId itemId) {
        _rememberedRow = index;
        // A fielded companion is opened by its place in the lineup, any other by its item id.
        if (const auto fielded = model<LineupModel>().getDiscipleIndexFormItemId(itemId)) {
            viewMgr().showUI(pop_lineup_details, {.index = fielded->place});
        } else {
            viewMgr().showUI(pop_lineup_tips, {.itemId = itemId});
        }
    }

    // Works in layers, each overriding the one before: first the system gate of every button, then
    // the forge lock, then the leader's own first button. The order must stay.
    void fillActions(Widget& panel, int index) {
        const ItemId itemId = _disciples[index];
        for (int number = 1; number <= kActionCount; ++number) {
            Widget& button = panel.get(actionName(number));
            button.setVisible(isActionShown(number));
            gateAction(button, actionSystem(number));
            onClick(button, [this, index, itemId, number] { act(index, itemId, number); });
        }
        const GoodsRow* kind = DiscipleModel::getDiscipleCfg(model<BagModel>().getDiscipleGoodsIdByItemId(itemId));
        // Applied after the gates, so that a companion without exclusive equipment keeps the forge
        // button locked even when its system is open.
        if (!kind || !kind->equipId) showLock(panel.get(actionName(forgeAction)), false, "无专属\n装备");
        if (index > 0) return;

        // The leader has the role's level, and unique skills in place of levelling.
        Widget& skills = panel.get(actionName(1));
        text(skills, "txtStr").setString("绝学");
        // Replaces the gate the loop put on this button, as the leader's button leads to a
        // different system.
        gateAction(skills, systemOf("imgR5", "sys_chengxian_main"));
        onClick(skills, [] { viewMgr().showUI("sys_chengxian_main"); });
    }

    void act(int index, ItemId itemId, int number) {
        // Refused before the row is remembered, so a refusal leaves no jump behind for the next
        // refresh.
        if (refuseTransmigrating(itemId)) return;
        _rememberedRow = index;
        // Numbers 1 to 5 open a page of the detail screen, 6 the forge and 7 the meridians.
        if (number <= std::ssize(kActionPages)) {
            viewMgr().showUI(sys_disciple_detailed, {.itemId = itemId, .btnIndex = kActionPages[number - 1]});
        } else if (number == forgeAction) {
            viewMgr().showUI(sys_exclusive_forge, {.opIndex = 1, .itemId = itemId});
        } else if (number == meridianAction) {
            viewMgr().showUI(sys_meridian_main, {.itemId = itemId});
        }
    }

    void fillSoul(TableViewCell& row, int index) {
        const Item* soul = model<BagModel>().getGoodsInfoByItemId(_souls[index]);
        if (!soul) return;
        const GoodsRow* kind = getGoodsCfgById(soul->goodsId);
        if (!kind) return printDebug("魂魄缺少配置~~~~~~ {}", soul->goodsId->value());

        // The exact number suffices: 80 of 80 is enough. This one flag picks the colour and
        // decides which of the two buttons is visible.
        const bool enough = soul->count >= kind->compdNeed;
        showGoodsName(row.text("txtName"), kind->id);
        row.text("txtSLNum").setString(soul->count);
        row.text("txtSLNum").setTextColor(Color::hex(enough ? 0x20A539 : 0xF90000));
        row.text("txtSLAll").setString(fmt::format("/{}", kind->compdNeed));
        row.widget("txtBZ").setVisible(!enough);
        row.widget("btnGo").setVisible(!enough);
        row.widget("btnGet").setVisible(enough);
        row.get<ItemCell>("pnlIcon").show({kind->id, 1});
        const ItemId itemId = soul->itemId;
        row.onClick("btnGo", [itemId] { viewMgr().showUI(pop_item_approach, {.itemId = itemId}); });
        // The handler copies both ids instead of holding the pointers, since it runs long after
        // the row was filled.
        row.onClick("btnGet", [itemId, goodsId = kind->id] {
            audio().playSound(kDiscipleCompoundSound);
            service<BagHooks>().compound({.itemId = itemId, .bagType = BagType::SOUL}, goodsId);
        });
    }

    std::vector<ItemId> _disciples;
    // In display order; a row's index is its position here, as it is for the companions.
    std::vector<ItemId> _souls;
    size_t _lineupLen = 0;
    // Counted from the top of the list and not from _lineupLen, so it marks where the second group
    // ends.
    size_t _lineupYFLen = 0;
    size_t _capacity = 0;
    int _tab = disciplesTab;
    // The row whose detail or action was opened last; empty once refresh() has jumped to it.
    std::optional<int> _rememberedRow;
    bool _touchGateOpen = false;
    // Buttons of rows filled before the gate opened. They are held weakly, as a row may be gone by
    // then.
    std::vector<Weak<Widget>> _gatedButtons;
    // This and the next two stay empty until chooseTab() makes them, so users test them first
    // unless the tab guarantees them.
    Weak<TableViewMore> _discipleList;
    Weak<TableViewMore> _soulList;
    Weak<RecyclePanel> _recycle;

    Weak<TabBar> _nodeTopBar;
};

}  // namespace

VIEW_CLASS(sys_disciple, SysDisciple, {.desc = "道友系统", .wtype = VC::SYSTEM})

}  // namespace cloudstep
