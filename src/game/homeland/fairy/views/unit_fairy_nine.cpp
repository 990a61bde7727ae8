// Divine fate: the lineup's disciples a page each, the bonus their active fates have at the fate level and at the
// next, what the step costs, and the step itself.
#include "engine/widgets/page_view.h"
#include "game/base/attr/attr_config.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/yuanfen_config.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fate_rules.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the disciples of the lineup as pages and, below them, what the fates of the current one
// give now and after one more level. A page turn ends in select(), which sets _page and calls
// drawBottom(); a change of the role data calls drawBottom() directly. That method reads the item
// afresh and stores _level, _fates, _before and _after, on which the fate window and step() then
// work. So step() sends what was last drawn, and _page has to be set before anything that calls
// current().
constexpr size_t kKeptFates = 6;

// Quality counts from 1 and the table from 0, so 1 is taken off after clamping: quality 3 reads
// entry 2, while 0 reads the first entry and 9 the last. The clamp keeps at() from throwing.
std::string qualityColour(std::int64_t quality) {
    constexpr std::array<std::string_view, 6> colours{"#5FCD0E", "#5FCD0E", "#03BEED", "#FE3EFC", "#FE863E", "#FF3737"};
    return std::string(colours.at(static_cast<size_t>(std::clamp<std::int64_t>(quality, 1, 6) - 1)));
}

std::string percentTextFairyNine(double value) {
    return numberText(value) + "%";
}

// The attributes of a fate, as the bonus reads them.
std::vector<FateAttr> attrsOfFairyNine(int fateId) {
    std::vector<FateAttr> attrs;
    const FateRow* fate = config<FateRow>().find(fateId);
    // An unknown fate gives an empty list, which adds nothing to the sums.
    if (!fate) return attrs;
    for (const AttrPair& pair : fate->fateAttr) {
        const AttrDefineRow* define = config<AttrDefineRow>().find(pair.attrType);
        // An attribute without a definition has neither name nor ratio flag, so it is left out and
        // the others still count.
        if (!define) continue;
        attrs.push_back({.name = define->name, .ratio = define->isRatio, .value = pair.attrValue});
    }
    return attrs;
}

class UnitFairyNine : public View<FairyNineArgs> {
    void initWidget() override {
        for (const LineupGrid& grid : model<LineupModel>().grids()) {
            // Grids with no disciple are passed over, so page numbers follow _disciples and not
            // the places of the lineup.
            if (grid.discItemId.has() && *grid.discItemId) _disciples.push_back(*grid.discItemId);
        }
        if (args().itemId) {
            const auto found = std::ranges::find(_disciples, args().itemId);
            if (found == _disciples.end()) {
                // A disciple outside the lineup is shown alone: the list shrinks to this one
                // entry, _page stays 0 and select() hides both arrows.
                _disciples = {args().itemId};
            } else {
                _page = static_cast<int>(found - _disciples.begin());
            }
        }
        auto& pages = child<PageView>("vwDisciple");
        // Built once the list is final, one page for each entry, because select() uses the page
        // number as an index into _disciples.
        for (const ItemId& itemId : _disciples) fillPage(pages.pushBackClone(widget("pnlDiscipleCell")), itemId);
    }

    void initEventFunc() override {
        addModelEvent(model<RoleModel>().EVENT_ROLE_DATA_CHANGED, [this](const auto&...) { drawBottom(); });
        onClick("btn_sLeft", [this] { turn(_page - 1); });
        onClick("btn_sRight", [this] { turn(_page + 1); });
        // This brings swipes to select() as well; the arrows reach it through turn().
        child<PageView>("vwDisciple").onPageTurned(guard([this](int page) { select(page); }));
        onClick("btnTupo", [this] { step(); });
        onClick("btnYuanFen",
                [this] { viewMgr().showUI(pop_nine_fate, {.data = _fates, .level = _level, .itemId = current()}); });
    }

    void onEnter() override {
        // Coming back to the view keeps the page the player had turned to, since the opening steps
        // run once.
        if (_entered) return;
        _entered = true;
        child<PageView>("vwDisciple").setCurrentPageIndex(_page);
        playAnimation("animation0");
        select(_page);
    }

    ItemId current() const {
        // An empty lineup or a page out of range gives an empty ItemId.
        return _page >= 0 && _page < std::ssize(_disciples) ? _disciples[static_cast<size_t>(_page)] : ItemId{};
    }

    void fillPage(Widget& page, const ItemId& itemId) {
        page.setVisible(true);
        const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
        // The page stays in place without a figure, so the pages after it keep their numbers.
        if (!item) return;
        const DiscipleData& data = *item->discipleData;
        Widget& figure = widget(page, "imgDisciple");
        const Figure shown = getDiscipleRes(model<BagModel>().getGoodsModel(*item->goodsId), figure);
        shown.node.setPosition({figure.getContentSize().width / 2, figure.getContentSize().height / 4});
        image(page, "imgDiscipleRank").loadTexture(getQualityTag(data.quality.orElse(1)));
        std::string name = data.isLeading.orElse(false) ? model<RoleModel>().getName() : getGoodsName(*item->goodsId);
        // The suffix appears from the first break on: breakLv 3 adds +3, while 0 or an absent
        // value adds nothing.
        if (data.breakLv.orElse(0) != 0) name += fillText("+$1", data.breakLv.orElse(0));
        Widget& holder = widget(page, "pnlName");
        auto& label = holder.add<HTMLLabel>(
            RichTextParams{.text = fillText("<font color=$1 outline=#000000,2>$2</font>",
                                            qualityColour(data.quality.orElse(1)), escapeText(name)),
                           .fontSize = 30});
        label.setAnchorPoint({0.5F, 0.5F});
        label.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
    }

    void turn(int page) {
        if (page < 0 || page >= std::ssize(_disciples)) return;
        child<PageView>("vwDisciple").scrollToPage(page, 0.6);
        // Selected at once, so that arrows and bonus change without waiting for the scroll to end.
        // Selecting the same page again only redraws it.
        select(page);
    }

    void select(int page) {
        if (page < 0 || page >= std::ssize(_disciples)) return;
        _page = page;
        const bool single = _disciples.size() <= 1;
        // With three disciples, page 0 shows the right arrow alone, page 1 both and page 2 the
        // left one alone.
        widget("btn_sLeft").setVisible(!single && page > 0);
        widget("btn_sRight").setVisible(!single && page + 1 < std::ssize(_disciples));
        drawBottom();
    }

    void drawBottom() {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(current());
        if (!item) return;
        const DiscipleData& data = *item->discipleData;
        _level = data.fateLevel.orElse(0);
        std::vector<ListedFate> fates = YuanFenModel::getGoodsfateListByQuality(current(), data.quality.orElse(1));
        // Cut before the sums are made, so a fate past the sixth counts neither in the bonus nor
        // in the list given to the fate window.
        if (fates.size() > kKeptFates) fates.resize(kKeptFates);
        _fates = fates;
        std::vector<std::vector<FateAttr>> active;
        for (const ListedFate& fate : fates) {
            if (fate.active) active.push_back(attrsOfFairyNine(fate.fateId));
        }
        const FateSums sums = sumActiveFates(active);
        const HxlFateRow* now = fateRowOf(_level);
        const HxlFateRow* next = fateRowOf(_level + 1);
        // Without both rows there is nothing to compare: the labels and the two stored bonuses
        // stay as they were.
        if (!now || !next) return;
        _before = fateBonus(sums, *now);
        _after = fateBonus(sums, *next);
        const bool top = isTopFateLevel(_level);
        text("lblBeforeTitle").setString("神缘" + fateLevelName(_level) + "阶");
        text("lblAfterTitle").setString(top ? "神缘已达到最大等级" : "神缘" + fateLevelName(_level + 1) + "阶");
        // The order of the values ties them to the widgets: entry 0 goes to lblA1 and lblB1, entry
        // 3 to lblA4 and lblB4. Both arrays must keep the same order.
        const std::array<double, 4> before{_before.total, _before.attack, _before.hp, _before.defence};
        const std::array<double, 4> after{_after.total, _after.attack, _after.hp, _after.defence};
        for (size_t row = 0; row < before.size(); ++row) {
            text(fmt::format("lblA{}", row + 1)).setString(percentTextFairyNine(before[row]));
            text(fmt::format("lblB{}", row + 1)).setString(percentTextFairyNine(after[row]));
            // The arrow needs a real gain; equal values hide it.
            widget(fmt::format("imgUp{}", row + 1)).setVisible(after[row] > before[row]);
        }
        // The bonus at the current level alone decides whether the extra line shows.
        const bool extra = _before.extra.has_value();
        for (const char* name : {"lblTitleAExtra", "lblAExtra", "lblTitleBExtra", "lblBExtra", "imgUpExtra"}) {
            widget(name).setVisible(extra);
        }
        if (extra) {
            text("lblTitleAExtra").setString(_before.extra->first + "：");
            text("lblTitleBExtra").setString(_after.extra->first + "：");
            text("lblAExtra").setString(numberText(_before.extra->second));
            text("lblBExtra").setString(numberText(_after.extra->second));
            widget("imgUpExtra").setVisible(_after.extra->second > _before.extra->second);
        }
        drawCost(*now, top);
    }

    void drawCost(const HxlFateRow& row, bool top) {
        widget("txtMax").setVisible(top);
        widget("imgConsum").setVisible(!top);
        widget("pnl").setVisible(!top);
        // At the top level there is no further step to pay for, so the cost panels are hidden and
        // not filled.
        if (top) return;
        for (size_t place = 0; place < 2; ++place) {
            Widget& panel = widget(fmt::format("pnlGoods{}", place + 1));
            // The layout has two places: with one item cost the second panel is hidden, and a
            // third cost would not be drawn.
            const bool shown = place < row.itemCost.size();
            panel.setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& cost = row.itemCost[place];
            Text& name = text(panel, "lblName");
            name.setString(getGoodsName(cost.goodsId));
            name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(cost.goodsId)));
            Widget& icon = widget(panel, "pnlIcon");
            // drawBottom() comes here again on each change of the role data, so the old cell has
            // to go before a new one is added. The same holds for the number label below.
            icon.removeAllChildren();
            auto& cell = icon.add<ItemCell>();
            cell.updateData({.goodsId = cost.goodsId, .amount = 0});
            cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
            cell.setClickFunc(
                guard([goodsId = cost.goodsId] { viewMgr().showUI(pop_item_approach, {.goodsId = goodsId}); }));
            const Amount owned = model<BagModel>().getGoodsCountById(cost.goodsId);
            Widget& number = widget(panel, "pnlNumber");
            number.removeAllChildren();
            auto& label = number.add<HTMLLabel>(RichTextParams{
                .text = fillText("<font size=20 color=$1>$2</font><font size=20 color=#FFFFFF>/$3</font>",
                                 owned < cost.amount ? "#F90000" : "#20A539", owned, cost.amount),
                .textWidth = number.getContentSize().width,
                .fontSize = 24});
            label.setAnchorPoint({0, 0.5F});
            label.setPosition({0, number.getContentSize().height / 2});
        }
        if (row.resourceCost) {
            image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(row.resourceCost->goodsId));
            text("lblHaveNum").setString(numberText(row.resourceCost->amount));
        }
    }

    void step() {
        const auto& rows = config<HxlFateRow>();
        // The number of rows sets the limit: with 11 rows a step from level 9 passes and one from
        // level 10 is refused.
        if (_level + 1 >= static_cast<std::int64_t>(rows.size())) return viewMgr().showTip("已达到最大神缘等级");
        // A total of zero or less at the next level means that the step would bring this disciple
        // nothing.
        if (_after.total <= 0) return viewMgr().showTip("尚未激活任何缘分");
        // Both bonuses are stored before the request, while they still describe the step being
        // asked for; a later drawBottom() overwrites them.
        model<XuanJingModel>().setJuYuanData(_before, _after);
        ctrl<XuanJingCtrl>().upFateLevel(current(), static_cast<int>(_level));
    }

    std::vector<ItemId> _disciples;
    std::vector<ListedFate> _fates;
    FateBonus _before;
    FateBonus _after;
    std::int64_t _level = 0;
    int _page = 0;
    bool _entered = false;
};

}  // namespace

VIEW_CLASS(unit_fairy_nine, UnitFairyNine, {.desc = "神缘"})

}  // namespace cloudstep
