// The raising of a rune's level by feeding it other runes.
#include <algorithm>
#include <cmath>

#include "engine/widgets/loading_bar.h"
#include "engine/widgets/page_view.h"
#include "game/base/attr/attr.h"
#include "game/base/quality.h"
#include "game/common/item/rune_cell.h"
#include "game/common/number_texts.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/runes_rules.h"
#include "game/roster/runes/runes_tips.h"
#include "game/roster/runes/views/rune_widgets.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/table_view_more.h"

namespace cloudstep {
namespace {

// Raises a rune's level by feeding it other runes or stored rune experience. A worn rune brings a
// page for each rune of its wearer, any other rune a single page. _feeding holds the choice for
// the current page and works out its effect: refresh() starts it anew from the record and redraws
// the window, while showChoice() redraws just what a choice changes. levelUp() sends the choice,
// and the reply leads back to refresh().
constexpr int kFeedPerRow = 5;
// A sideways travel of exactly 50 does not yet turn the page.
constexpr float kRunesUpgradeSwipe = 50;
constexpr double kRunesUpgradeTurnSeconds = 0.5;

class SysRunesUpgrade : public View<RuneArgs> {
    void initWidget() override {
        _btnUpgrade = widget("btnUpgrade");
        _pageView = child<PageView>("pageView");
        if (const auto wearer = RunesModel::getDiscipleRunesDress(args().itemId)) {
            for (const WornItem& worn : wornBy(Gear::rune, wearer->discItemId)) addPage(*worn.item);
        } else {
            addPage(model<BagModel>().item(args().itemId));
        }
        // Set after the pages are in, because addPage() finds _current on the way.
        _pageView->setCurrentPageIndex(_current);
        // Created without a length, which refresh() sets.
        _list = TableViewMore::create(widget("pnlList"), widget("pnlCell"),
                                      guard([this](TableViewCell& row, int index) { fillRow(row, index); }));
    }

    void initEventFunc() override {
        onClick("btn_sLeft", [this] { turnTo(_current - 1); });
        onClick("btn_sRight", [this] { turnTo(_current + 1); });
        // A finger moving left gives a negative travel and leads on: from page 1, a travel of -80
        // goes to page 2 and +80 to page 0.
        const auto swipe = [this](const TouchEvent& event) {
            if (event.released() && std::abs(event.travel().x) > kRunesUpgradeSwipe)
                turnTo(_current + (event.travel().x < 0 ? 1 : -1));
        };
        _pageView->onTouch(guard(swipe), false, false);
        // Gives back the touch that turnTo() took from btnUpgrade and takes over the page view's
        // own index, so that _current matches the page in view.
        _pageView->onPageTurned(guard([this](int page) {
            _btnUpgrade->setTouchEnabled(true);
            _current = page;
            refresh();
        }));
        onClick("btnAutoAdd", [this] {
            _feeding.autoAdd();
            showChoice();
        });
        onClick("btnUpgrade", [this] { levelUp(); });
        onClick("lblGoto", [] { openRuneDrawing("上仙，加入道盟才能绘纹"); });
    }

    void active(bool show) override {
        View::active(show);
        // The bag may have changed while the window was hidden, so the choice is dropped and the
        // candidates are read again.
        if (show) refresh();
    }

    void addPage(const Item& rune) {
        // Read before the push, when the size is still the index of the page being added. The page
        // name below is made after it and so counts from 1.
        if (rune.itemId == args().itemId) _current = static_cast<int>(_runes.size());
        _runes.push_back(rune.itemId);
        const GoodsRow& kind = config<GoodsRow>().at(rune.goodsId);
        Widget& page = _pageView->pushBackClone(widget("pnlPage"));
        page.setName(fmt::format("pnlPage{}", _runes.size()));
        image(page, "img_tag").loadTexture(getQualityTag(kind.quality));
        text(page, "lbl_name").setString(kind.name);
        text(page, "lbl_name").setTextColor(getColorByQuality(kind.quality));
        page.get<RuneCellBig>("pnl").updateData({.goodsId = kind.id});
        page.get("pnl").setTouchEnabled(false);
    }

    void turnTo(int page) {
        // Turns past either end are ignored, so arrows and swipes need no check of their own.
        if (page < 0 || page >= std::ssize(_runes)) return;
        // No level-up can be started by touch while the page is moving; onPageTurned gives the
        // button back.
        widget("btnUpgrade").setTouchEnabled(false);
        _current = page;
        _pageView->scrollToPage(page, kRunesUpgradeTurnSeconds);
        refresh();
    }

    // Looked up at each call and not kept, since the record can change with a reply.
    const Item& rune() const { return model<BagModel>().item(_runes[_current]); }

    // Starts afresh from the record, with nothing chosen.
    void refresh() {
        _feeding = RuneFeeding(_runes[_current]);
        const bool atTop = _feeding.isTopLevel();
        const std::int64_t level = rune().runeData.level;
        const AttrPair now = RunesModel::attrOf(rune());
        const AttrPair next = RunesModel::attrAt(rune().goodsId, level + 1);
        for (const char* section : {"pnlAttribute", "pnlBottom"})
            text(widget(section), "lblLevel").setString(fillText("$1级", level));
        text("lblNextLevel").setString(atTop ? "已满级" : fillText("$1级", level + 1));
        // Both titles take the present type, as a level changes the value and not the kind of
        // attribute.
        for (const char* name : {"lblTitle", "lblNextTitle"}) text(name).setString(getAttrName(now.attrType) + ":");
        text(widget("pnlAttribute"), "lblNumber").setString(attrValueText(now.attrType, now.attrValue));
        text("lblNextNumber").setString(atTop ? "满级" : attrValueText(next.attrType, next.attrValue));

        // With three pages, page 0 has just the right arrow, page 1 both and page 2 just the left;
        // a single page has none.
        widget("btn_sLeft").setVisible(_current > 0);
        widget("btn_sRight").setVisible(_current + 1 < std::ssize(_runes));
        for (const char* name : {"btnAutoAdd", "btnUpgrade"}) widget(name).setEnabled(!atTop);
        widget("txtTop").setVisible(atTop);
        // One entry more than the candidates, for the experience slot: nine candidates make ten
        // entries at five a row. At the top level the list is empty, so nothing can be chosen.
        _list->setMax(atTop ? 0 : rowsFor(_feeding.candidates().size() + 1, kFeedPerRow));
        showChoice();
    }

    void showChoice() {
        child<LoadingBar>("loadingBar")
            .setProgress(static_cast<double>(_feeding.exp()), static_cast<double>(_feeding.cost()));
        text("lbl_exp").setString(fillText("$1/$2", _feeding.exp(), _feeding.cost()));
        // One choice can bring several levels; with none gained the preview is blank.
        const int gained = _feeding.levelsGained();
        text("lblPreviewLevel").setString(gained > 0 ? fillText("+$1", gained) : "");
        // Every row is redrawn, because a choice may change the mark on any cell, while the length
        // stays as it is.
        for (int row = 0; row < _list->getMax(); ++row) _list->updateCellAtIndex(row);
    }

    // The first entry is rune experience.
    void fillRow(TableViewCell& row, int index) {
        // The total must match the one in refresh(). Entry 0 is the experience, and entry 3 is
        // candidates()[2].
        row.fillSlots("pnl", kFeedPerRow, index, _feeding.candidates().size() + 1, [this](Widget& slot, int entry) {
            auto& cell = slot.get<RuneCell>("cell");
            cell.setVisibleName(true);
            slot.get("lblNumber").setVisible(entry == 0);
            entry == 0 ? fillPureExp(slot, cell) : fillFodder(slot, cell, _feeding.candidates()[entry - 1]);
        });
    }

    void fillPureExp(Widget& slot, RuneCell& cell) {
        const Amount held = model<RoleModel>().getResNum(ResType::RUNE_EXP);
        cell.updateData({.goodsId = ResType::RUNE_EXP, .notRunes = true});
        text(slot, "lblNumber").setString(countText(held));
        // Grey means either chosen or none held; imgChosen tells the two apart.
        cell.setGray(_feeding.pureExp() || held == 0);
        slot.get("imgChosen").setVisible(_feeding.pureExp().has_value());
        cell.setTouchHandler(guard([this] {
            _feeding.togglePureExp();
            showChoice();
        }));
        // With nothing held the cell takes no touch, so no empty amount can be chosen.
        cell.setTouchEnabled(held > 0);
    }

    void fillFodder(Widget& slot, RuneCell& cell, ItemId itemId) {
        // What was fed leaves the bag a moment before the reply refreshes the list.
        const Item* fodder = model<BagModel>().getGoodsInfoByItemId(itemId);
        if (!fodder) return slot.setVisible(false);
        cell.updateData({.goodsId = fodder->goodsId, .level = *fodder->runeData.level});
        cell.setGray(_feeding.isChosen(itemId));
        slot.get("imgChosen").setVisible(_feeding.isChosen(itemId));
        // Keeps the id and not the record, which may have left the bag by the time of the touch.
        cell.setTouchHandler(guard([this, itemId] {
            _feeding.toggle(itemId);
            showChoice();
        }));
    }

    void levelUp() {
        // Either kind of fodder will do; with neither, no request is sent.
        if (_feeding.chosen().empty() && !_feeding.pureExp()) return viewMgr().showTip("未选择要消耗的符纹");
        M_Rune::LevelUpRequest request{.itemId = rune().itemId, .itemIds = _feeding.chosen()};
        // Experience travels apart from the runes, with its amount, and is left out when not
        // chosen.
        if (_feeding.pureExp()) request.goods = Goods{.goodsId = ResType::RUNE_EXP, .count = *_feeding.pureExp()};
        // The expected result is worked out while the request is being sent. By the time of the
        // reply the record has changed, and refresh() has replaced _feeding, so the gain could no
        // longer be told.
        ctrl<RunesCtrl>().reqLevelUp(
            request, guard([this, result = expectedResult()](const RuneData& reply) {
                refresh();
                runesUpgradeTips({result.levelled, reply.level, result.value, result.attrName});
            }));
    }

    FeedResult expectedResult() const {
        const int gained = _feeding.levelsGained();
        // Without a new level the tip gets the experience added in place of an attribute gain.
        if (gained == 0) return {.value = numberText(_feeding.added())};
        const AttrPair now = RunesModel::attrOf(rune());
        const AttrPair then = RunesModel::attrAt(rune().goodsId, rune().runeData.level + gained);
        // The gain is the difference over all the levels at once: from 120 now to 150 after two
        // levels gives the text for 30.
        return {.levelled = true,
                .value = attrValueText(now.attrType, then.attrValue - now.attrValue),
                .attrName = getAttrName(now.attrType)};
    }

    RuneIds _runes;  // By page.
    // Index into _runes and of the page alike.
    int _current = 0;
    // Belongs to the current page alone, so turning the page discards the choice.
    RuneFeeding _feeding;
    Weak<PageView> _pageView;
    Weak<TableViewMore> _list;

    Weak<Widget> _btnUpgrade;
};

}  // namespace

VIEW_CLASS(sys_runes_upgrade, SysRunesUpgrade, {.desc = "符纹升级", .wtype = VC::SYSTEM})

}  // namespace cloudstep
