// The god grid home: the seven grids, and below them the one selected, whom it serves and what it gives.
#include <memory>

#include "game/base/attr/attr.h"
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/views/unit_godgrid_item.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Order matters: drawBottom pairs these by position with the attribute lists and with txtAttr1 to
// txtAttr3, and the array's size sets how many lines it draws.
constexpr std::array<std::string_view, 3> kAttrTitles{"攻击", "防御", "气血"};
// Scale of the selected grid; light puts the others back to 1.
constexpr float kLitScale = 1.1F;
constexpr int kGodGridMainSearchEffect = 5380;
// Absent or 1 until the search entry has been seen open.
constexpr std::string_view kSearchSeen = "godGridNingYuan";

// The [distance, seconds] of each float: the grids, then the decorations.
std::vector<std::pair<float, float>> floats() {
    // The default is an empty list. Users of the result compare their row with its size first, so
    // an entry that isn't there leaves its widget still.
    return commonConfig<std::vector<std::pair<float, float>>>("xinggeMove", {});
}

// Builds one item per grid, then shows one of them as selected, with its details in the bottom
// panel. _selected ties the parts together: it starts from the window's argument, select changes
// it on a tap, and light, drawBottom and openOverview read it. Entering the screen asks for the
// grid list and sets up the search entry; redraw draws nothing while the model's list is empty.
// The search entry has its own state in _searchEnabled, apart from the grids.
class SysGodGridMain : public View<GodGridArgs> {
    void initWidget() override {
        const auto moves = floats();
        for (int grid = 1; grid <= kGodGrids; ++grid) {
            // Items are appended in grid order, so grid n is found at _items[n - 1] in the rest of
            // the class.
            auto& item =
                *_items.emplace_back(std::make_unique<UnitGodgridItem>(widget(fmt::format("pnlGodGridItem{}", grid))));
            // The pair is stored as distance then seconds, while runFloatAction is given the
            // seconds first. Grid 1 takes moves[0].
            if (std::cmp_less_equal(grid, moves.size()))
                item.runFloatAction(moves[grid - 1].second, moves[grid - 1].first);
            // Every item starts unlit; light picks out the selected one once there is data.
            item.setOffLight(true);
        }
        // Rows count from 1, so row 8 is moves[7]. The two backgrounds share row 8 and imageInto
        // shares row 9 with imgShitou1, which gives the sharers the same distance and duration.
        for (const auto& [name, row] : {std::pair{"imgBg1", 8},
                                        {"imgBg3", 8},
                                        {"imageInto", 9},
                                        {"imgShitou1", 9},
                                        {"imgShitou2", 10},
                                        {"imgShitou3", 11},
                                        {"imgShitou4", 12},
                                        {"imgShitou5", 13}}) {
            if (std::cmp_less_equal(row, moves.size())) floatDecoration(widget(name), moves[row - 1]);
        }
        for (int grid = 1; grid <= kGodGrids; ++grid) {
            // The dot is looked up by view name and grid, such as img_3 for the third, and hangs
            // on the imgBg inside that item's card.
            addRedDot(widget(_items[grid - 1]->card(), "imgBg"),
                      redDots().idOf(getConfName(), fmt::format("img_{}", grid)));
        }
        // Zero means nothing is chosen yet; the first redraw with data turns it into 1.
        _selected = args().index;

        _btnBaoGuo = widget("btnBaoGuo");
    }

    void initEventFunc() override {
        for (int grid = 1; grid <= kGodGrids; ++grid) {
            _items[grid - 1]->setTouchHandler(guard([this](int chosen) { select(chosen); }), grid);
        }
        // The two tabs are this screen and the martial chapters, which share the bar and close together.
        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setTabs({"封神宝禄", "星  格"}, guard([this](int tab) { chooseTab(tab); }), 2);
        for (int tab = 1; tab <= 2; ++tab) {
            // A tab whose entry is kNoRedDot gets no badge.
            if (fsTitleRedDotCfg[tab - 1] != kNoRedDot) addRedDot(tabs.tab(tab), RedDotId(fsTitleRedDotCfg[tab - 1]));
        }
        onClick("btn_close", [] {
            viewMgr().closeUI("sys_martial_arts_cheats");
            viewMgr().closeUI(sys_god_grid_main);
        });
        onClick("btnBuZhen", [] { viewMgr().showUI(pop_god_grid_embattle); });
        onClick("btnAttribute", [this] { openOverview(); });
        onClick("pnlBottom", [this] { openOverview(); });
        onClick("btnBaoGuo", [] { viewMgr().showUI(sys_godgrid_bag); });
        onClick("pnlCenter", [this] {
            if (_searchEnabled) {
                viewMgr().showUI(sys_search_xianyuan);
            } else {
                viewMgr().showTip(_searchClosedTip);
            }
        });
        GodGridModel& grids = model<GodGridModel>();
        refreshOn(grids.EVENT_GOD_GRID_UP, grids.EVENT_UPDATE_DISC, grids.EVENT_BREAK_UP);
    }

    void onEnter() override {
        // Asked for again on each entry.
        ctrl<GodGridCtrl>().reqXianGeList();
        setUpSearch();
        _btnBaoGuo->setVisible(model<OpenModel>().systemIsOpen(SystemId(GodGridConst::BagSystem)));
    }

    // The search entry in the middle: locked, or glowing; the first time it opens it flares once before it takes taps.
    void setUpSearch() {
        // Works out the entry's state afresh on each entry. The flag is cleared and the old
        // effects are removed first, since otherwise a second entry would stack another effect on
        // the anchor and keep the earlier answer.
        const OpenModel& openings = model<OpenModel>();
        const SystemId system = systemOf("imageInto", getConfName());
        _searchClosedTip = openings.getNoOpenTip(system);
        _searchEnabled = false;
        Widget& anchor = widget("nodeEffect");
        anchor.removeAllChildren();
        const bool open = openings.systemIsOpen(system);
        // This picture marks the locked state and gives way to the effect once the system is open.
        widget("imageInto").setVisible(!open);
        if (!open) return;
        // The default of 1 makes an absent variable count as not yet seen.
        if (variables().getUserVar(kSearchSeen).asInt(1) == 1) {
            // Written before the flare plays, so leaving midway doesn't bring it back: the next
            // entry finds 0 and goes straight to the loop.
            variables().setUserVar(kSearchSeen, 0);
            // The end callback starts the looping glow and only then lets taps through to the
            // search window.
            searchEffect(anchor, true, guard([this] {
                             searchEffect(widget("nodeEffect"), false).play("effect", true);
                             _searchEnabled = true;
                         }))
                .play();
            return;
        }
        searchEffect(anchor, false).play("effect", true);
        _searchEnabled = true;
    }

    // Adds the effect at the centre of the anchor and leaves starting it to the caller, who picks
    // the animation and whether it loops.
    static Effect& searchEffect(Widget& anchor, bool once, Callback<> onEnd = {}) {
        Effect& effect = anchor.add<Effect>(kGodGridMainSearchEffect, once, std::move(onEnd));
        effect.setPosition(anchor.getContentSize().at(anchor::center));
        return effect;
    }

    void chooseTab(int tab) {
        // Tab 2 is this screen itself, so there is nothing to switch to.
        if (tab != 1) return;
        child<TabBar>("nodeTopBar").exitPractice(2);
        // The chapters are shown only if their function is open; the call on the tab bar above is
        // made either way.
        if (ctrl<OpenCtrl>().isFuncOpen(systemOf("btnTongJian", "sys_martial_arts_cheats"))) {
            viewMgr().showUI("sys_martial_arts_cheats");
        }
    }

    static void floatDecoration(Widget& decoration, std::pair<float, float> move) {
        const auto [distance, seconds] = move;
        // The second move undoes the first, so the widget returns to its start and doesn't drift
        // over many rounds. With distance 10 and 2 seconds, a full round takes 4 seconds.
        decoration.runAction(act::repeatForever(
            act::sequence(act::moveBy(seconds, {0, distance}), act::moveBy(seconds, {0, -distance}))));
    }

    void openOverview() {
        if (_selected) viewMgr().showUI(sys_god_grid_info, {.index = _selected});
    }

    void redraw() override {
        if (model<GodGridModel>().getXianGeItemList().empty()) return;
        for (int grid = 1; grid <= kGodGrids; ++grid) {
            UnitGodgridItem& item = *_items[grid - 1];
            item.updateItem(grid);
            // A grid that isn't open takes no touch, so a tap can't select it.
            item.setTouchEnabled(GodGridModel::isXiangeOpen(grid));
        }
        if (!_selected) _selected = 1;
        light(_selected);
        drawBottom();
    }

    // The first tap on a grid selects it; a tap on the one already selected opens its overview.
    void select(int grid) {
        if (grid == _selected) {
            light(grid);
            return openOverview();
        }
        _selected = grid;
        light(grid);
        drawBottom();
    }

    // Sets both the light and the scale on every item, not just the chosen one, so the previous
    // choice is undone without being remembered.
    void light(int grid) {
        for (int other = 1; other <= kGodGrids; ++other) {
            _items[other - 1]->setOffLight(other != grid);
            _items[other - 1]->setScale(other == grid ? kLitScale : 1);
        }
    }

    // Needs both the player's record and the grid's config row; if either is missing the panel is
    // hidden and its old texts stay untouched.
    void drawBottom() {
        const GodGridRecord* record = model<GodGridModel>().getRecord(_selected);
        const GodGridRow* row = GodGridModel::getGodGridList().find(_selected);
        widget("pnlBottom").setVisible(record && row);
        if (!record || !row) return;
        drawOwner(*record);
        const auto& levelAttrs = GodGridModel::getTupoAttrs(static_cast<int>(record->level), record->quality);
        // May be null, in which case the step adds nothing and the percentage reads 0.
        const GodGridBreakRow* step = GodGridModel::getBreakUpConfig(static_cast<int>(record->breakLv));
        for (std::size_t at = 0; at < kAttrTitles.size(); ++at) {
            // A list shorter than the titles counts as 0. With 200 from the level and 50 from the
            // step the line shows 250.
            std::int64_t value = at < levelAttrs.size() ? levelAttrs[at].attrValue : 0;
            if (step && at < step->unlockAddAttrs.size()) value += step->unlockAddAttrs[at].attrValue;
            // Stored in hundredths of a percent: 1500 becomes 15. It is only shown beside the
            // value, not multiplied into it.
            const std::string raise = numberText((step ? step->addLvAttrs : 0) / 100.0);
            text(fmt::format("txtAttr{}", at + 1)).setString(fmt::format("{} {}(+{}%)", kAttrTitles[at], value, raise));
        }
        child<RichText>("txtStar").setString(starText(*record));
        text("txtDesc").setString(fillText("$1令佩戴者可获得全部加成", row->name));
        text("lblName").setString(row->name);
        text("lblName").setTextColor(Color::hex(static_cast<int>(GodGridConst::nameColor(record->quality))));
        image("imgDiscipleRank").loadTexture(getQualityTag(record->quality));
        image("imgDiscipleRank").setScale(0.8F);
    }

    void drawOwner(const GodGridRecord& record) {
        Text& owner = text("txtBelong");
        const LineupGrid* served = model<LineupModel>().getDiscipleDataFormIndex(record.lineupIdx);
        // The way to the owner runs from lineup slot to item id to bag item. An empty slot or an
        // item that isn't found ends it, and the panel then says nobody is served.
        const Item* disciple =
            served && served->discItemId ? model<BagModel>().getGoodsInfoByItemId(served->discItemId) : nullptr;
        if (!disciple) {
            owner.setString("无");
            owner.setTextColor(Color::hex(0x454545));
            return;
        }
        const GoodsRow& goods = config<GoodsRow>().at(disciple->goodsId);
        // The lead disciple stands for the player, so name and colour come from the role and not
        // from the goods row.
        const bool leads = RoleModel::isLeadDiscipleByGoodsId(disciple->goodsId);
        owner.setString(leads ? model<RoleModel>().getName() : goods.name);
        owner.setTextColor(QualityNoOutlineColor(leads ? model<RoleModel>().getRoleQuality() : goods.quality));
    }

    std::string starText(const GodGridRecord& record) const {
        const ItemId inlaid = *record.xianyuan;
        // Goes from the inlaid item to its goods id to its config row; an inlaid id of 0 or a
        // failed lookup falls through to the placeholder text.
        const auto goodsId = inlaid ? model<GodGridModel>().getXianyuanIdByItemId(inlaid) : std::nullopt;
        const XianyuanRow* star = goodsId ? config<XianyuanRow>().find(*goodsId) : nullptr;
        if (!star) return "暂无可装备星元,无属性加成预览";
        return GodGridModel::describeWithBonus(*star, GodGridModel::devourBonus(static_cast<int>(record.inlayLv)));
    }

    // Owned here, in grid order from index 0.
    std::vector<std::unique_ptr<UnitGodgridItem>> _items;
    // Counts from 1, unlike _items.
    int _selected = 0;
    // False while the system is locked and also while the first flare is playing.
    bool _searchEnabled = false;
    std::string _searchClosedTip;

    Weak<Widget> _btnBaoGuo;
};

}  // namespace

VIEW_CLASS(sys_god_grid_main, SysGodGridMain, {.desc = "星格", .wtype = VC::SYSTEM})

}  // namespace cloudstep
