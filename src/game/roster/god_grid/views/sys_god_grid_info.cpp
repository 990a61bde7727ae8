// The overview of one god grid: its level, quality step, star element, devour bonus and description; a swipe turns
// to the next open grid.
#include <memory>

#include "engine/widgets/page_view.h"
#include "game/base/attr/attr.h"
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/roster/god_grid/views/unit_godgrid_item.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::string_view kNoStar = "暂无可装备星元,无属性加成预览";

std::string attrTitle(int attrType) {
    // Three attribute types have titles of their own, spread out with spaces; the rest use the
    // common name with a colon added.
    switch (attrType) {
        case 101: return "攻    击:";
        case 102: return "防    御:";
        case 104: return "气    血:";
        default: return getAttrName(attrType) + ":";
    }
}

// Only grids that are open and have a record get a page, so a page's position is not its grid
// number. _grids translates between them: turning a page sets _grid through it, and draw then
// fills the shared panels from that grid's record.
class SysGodGridInfo : public View<GodGridArgs> {
    void initWidget() override {
        auto& pages = child<PageView>("pageView");
        for (int grid = 1; grid <= kGodGrids; ++grid) {
            // _grids grows together with the pages, which keeps positions equal. If grid 3 is
            // closed and the others are shown, page 2, counted from 0, is grid 4.
            if (!GodGridModel::isXiangeOpen(grid) || !model<GodGridModel>().getRecord(grid)) continue;
            Widget& page = pages.pushBackClone(widget("pnlPage"));
            auto& card = *_cards.emplace_back(std::make_unique<UnitGodgridItem>(page.get("pnlGodGridItem")));
            card.updateItem(grid);
            _grids.push_back(grid);
        }
        text(widget("pnl_tag1"), "lblTagTitle").setString("突破等级");
        text(widget("pnl_tag2"), "lblTagTitle").setString("提品加成");
        _grid = args().index;
        const auto at = std::find(_grids.begin(), _grids.end(), _grid);
        // A grid without a page gives way to the first that has one. If there are no pages at all,
        // the number that was asked for stays.
        if (at == _grids.end() && !_grids.empty()) _grid = _grids.front();
        if (at != _grids.end()) pages.setCurrentPageIndex(static_cast<int>(at - _grids.begin()));
        // The goto badges follow the grid the overview was opened on, whichever page is turned to.
        for (int tab = 1; tab <= 4; ++tab) {
            const std::string name = fmt::format("btnGoto{}", tab);
            const auto id = redDots().getRedDotIdByKey(getConfName(), name);
            // For btnGoto2 and btnGoto3 this is the same sub-node that pageRule in the red dot
            // rules lights for the grid. A button without a dot number gets no badge.
            if (id && id->number()) addRedDot(button(name), subDotId(*id->number(), args().index));
        }
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= 4; ++tab) onClick(fmt::format("btnGoto{}", tab), [this, tab] { goTo(tab); });
        child<PageView>("pageView").onPageTurned(guard([this](int page) {
            // A position outside the list is ignored, as it would index past _grids.
            if (page < 0 || page >= std::ssize(_grids)) return;
            _grid = _grids[static_cast<std::size_t>(page)];
            draw();
        }));
    }

    void onEnter() override { draw(); }

    void goTo(int tab) {
        const SystemId system(GodGridConst::TabSystems.at(static_cast<std::size_t>(tab - 1)));
        // A closed system only shows its tip, and the overview stays open.
        if (!model<OpenModel>().systemIsOpen(system)) return viewMgr().showTip(model<OpenModel>().getNoOpenTip(system));
        // Takes the grid now on view, which may differ from the one the overview was opened on
        // after a swipe.
        viewMgr().showUI(sys_god_grid_frame, {.index = tab, .pageIndex = _grid});
        close();
    }

    void draw() {
        const GodGridRecord* record = model<GodGridModel>().getRecord(_grid);
        const GodGridRow* row = GodGridModel::getGodGridList().find(_grid);
        // Without a record or a row the panels keep what they showed before.
        if (!record || !row) return;
        text("lblName").setString(row->name);
        text("lblName").setTextColor(getColorByQuality(record->quality));
        image("imgEquipRank").loadTexture(ImgQualityTagNotBlank(record->quality));

        Widget& level = widget("pnl_tag1");
        text(level, "lblLevel").setString(fmt::format("Lv.{}", *record->level));
        // The attributes depend on the quality as well as the level, so a quality step changes
        // them even at the same level.
        drawAttrs(level, GodGridModel::getTupoAttrs(static_cast<int>(record->level), record->quality));
        Widget& step = widget("pnl_tag2");
        const GodGridBreakRow* breakRow = GodGridModel::getBreakUpConfig(static_cast<int>(record->breakLv));
        // Stored in hundredths of a percent: 250 reads as 2.5%. A step without a row shows 0% and
        // no attributes.
        text(step, "lblLevel").setString(numberText((breakRow ? breakRow->addLvAttrs : 0) / 100.0) + "%");
        drawAttrs(step, breakRow ? breakRow->unlockAddAttrs : std::vector<AttrPair>{});

        const ItemId inlaid = *record->xianyuan;
        // The record holds the item's id, while the star table goes by goods id. With nothing
        // inlaid, or if either lookup fails, star is null and both the description and the chance
        // show kNoStar.
        const auto goodsId = inlaid ? model<GodGridModel>().getXianyuanIdByItemId(inlaid) : std::nullopt;
        const XianyuanRow* star = goodsId ? config<XianyuanRow>().find(*goodsId) : nullptr;
        text(widget("pnl_tag3"), "lblDesc").setString(star ? star->desc : std::string(kNoStar));
        const std::int64_t bonus = GodGridModel::devourBonus(static_cast<int>(record->inlayLv));
        {
            // The bonus is in ten-thousandths, so 150 appears as +1.5% beside the base chance, not
            // added to it. Without a star element the bonus is not shown, since there is no chance
            // to raise.
            child<RichText>("txtRate").setString(
                star ? fillText("触发赋元属性的概率为$1%(<font color=#5FCD0E >+$2%</font>)",
                                numberText(GodGridModel::baseChance(*star)), numberText(bonus / 100.0))
                     : std::string(kNoStar));
        }
        text(widget("pnl_tag5"), "lblDesc").setString(row->desc);
    }

    void drawAttrs(Widget& section, const std::vector<AttrPair>& attrs) {
        // The panel has three fixed lines. Those without an attribute are hidden, so nothing from
        // the previous grid remains, and attributes after the third are not shown.
        for (std::size_t at = 0; at < 3; ++at) {
            Widget& line = section.get(fmt::format("pnlAttack{}", at + 1));
            line.setVisible(at < attrs.size());
            if (at >= attrs.size()) continue;
            text(line, "lbl_title").setString(attrTitle(attrs[at].attrType));
            text(line, "lbl_value").setString(std::to_string(attrs[at].attrValue));
        }
    }

    std::vector<std::unique_ptr<UnitGodgridItem>> _cards;
    // Grid numbers by page position, in rising order; filled once in initWidget.
    std::vector<int> _grids;
    int _grid = 1;
};

}  // namespace

VIEW_CLASS(sys_god_grid_info, SysGodGridInfo, {.desc = "星格总览", .wtype = VC::SYSTEM})

}  // namespace cloudstep
