// The drawing of runes: the patterns known and what they take.
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/res_type.h"
#include "game/base/windows/handbook_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/runes_rules.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/open_model.h"
#include "ui/audio.h"
#include "ui/components/table_view_more.h"

namespace cloudstep {
namespace {

// Draws new runes and shows them one by one in a grid behind those already owned. A reply starts a
// chain: draw() raises the touch shield, reveal() adds one rune per timer step, and endReveal()
// lowers the shield and tells the other windows. _runes is this window's own list and the source
// of the grid, and _level is the drawing level last shown, which changes along with the runes.
constexpr int kRunesLearnPerRow = 5;
// Serves as the pause between two runes and as the time of the marker's move, so the marker
// arrives as the next rune appears.
constexpr double kRevealSeconds = 0.3;
constexpr int kLevelSound = 6023;
constexpr SystemId kRunesLearnHelp{1026};

class SysRunesLearn : public View<> {
    struct ListedRune {
        ItemId itemId;
        GoodsId goodsId;
    };

    void initWidget() override {
        _pnlTouchSwallow = widget("pnlTouchSwallow");
        image("imgFund").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::GONGXIAN));
        // Stands in until the reply in onEnter() brings the real fund.
        showCost(0);
        for (const char* name : {"btnAuto10", "btnAuto50"}) {
            widget(name).setVisible(model<OpenModel>().systemIsOpen(systemOf(name, sys_runes_learn)));
        }
        // Filled before the grid is created, because rowCount() reads it.
        for (const Item* rune : model<BagModel>().getBagDataByBagType(BagType::RUNES)) {
            _runes.push_back({rune->itemId, rune->goodsId});
        }
        _grid = TableViewMore::create({.parent = &widget("pnlTableView"),
                                       .max = rowCount(),
                                       .cell = &widget("pnlCell"),
                                       .interval = 7,
                                       .dataCB = guard([this](TableViewCell& row, int index) { fillRow(row, index); }),
                                       .playAnim = false});
        // Nine runes make 9 / 5 + 1 = 2 rows, ten make 3. From the third row on the grid opens at
        // its end, where new runes are added.
        if (_runes.size() > 9) _grid->scrollToBottom();

        _imgTipsTitle = image("imgTipsTitle");
        _imgPerson = image("imgPerson");
        _imgSelect = widget("imgSelect");
    }

    void initEventFunc() override {
        onClick("btnLearn", [this] { draw(RuneDraw::once); });
        onClick("btnAuto10", [this] { draw(RuneDraw::tenTimes); });
        onClick("btnAuto50", [this] { draw(RuneDraw::fiftyTimes); });
        bindHelp(widget("btnHelp"), kRunesLearnHelp);
        onClick("btnRuneHandBook", [] { viewMgr().showUI(sys_fuwenpu_display); });
        onClick("btnEquip", [] { viewMgr().showUI(sys_lineup, {.isRunes = true}); });
    }

    void onEnter() override {
        ctrl<RunesCtrl>().reqGetDrawLevel(guard([this](const M_Rune::DrawLevel& known) {
            showCost(known.fund);
            // A level out of range leaves title, figure and marker as they are; the fund has been
            // shown by then.
            if (!isLevel(known.level)) return;
            _level = static_cast<int>(known.level);
            _imgTipsTitle->loadTexture(RunesConst::LearnTipsTitlePath(_level));
            _imgPerson->loadTexture(RunesConst::LearnPersonPath(_level));
            _imgSelect->setPosition(markerOf(_level));
        }));
        playAnimation("animation0");
        guide().checkAppointUiGuide(getConfName());
    }

    void destroy() override {
        // Closing in the middle of a reveal would leave the bottom bar, which is another window,
        // untouchable, and the listeners untold. The visible shield is the sign that a reveal is
        // still running.
        if (_pnlTouchSwallow->isVisible()) endReveal();
    }

    // Takes the wide number as it was received, so callers check the range before they narrow it
    // to int.
    static bool isLevel(std::int64_t level) { return level >= 1 && level <= kRuneDrawLevels; }
    Vec2 markerOf(int level) { return widget(widget("pnlImg"), fmt::format("Img{}", level)).getPosition(); }
    // A full last row is followed by an empty one.
    size_t rowCount() const { return _runes.size() / kRunesLearnPerRow + 1; }

    void showCost(Amount fund) {
        // With a free draw left, lblFree takes the place of the fund, which is written all the
        // same.
        const bool isFree = model<NumberModel>().getCurCountByType(kFreeRuneDraws) > 0;
        text(widget("imgConsume"), "lbl").setString(fund);
        widget("imgConsume").setVisible(!isFree);
        widget("lblFree").setVisible(isFree);
    }

    void fillRow(TableViewCell& row, int index) {
        for (int column = 0; column < kRunesLearnPerRow; ++column) {
            // Row 2, column 3 is entry 2 * 5 + 3 = 13, counting from 0.
            const size_t entry = index * kRunesLearnPerRow + column;
            auto& cell = row.widget(fmt::format("pnl{}", column + 1)).get<RuneCell>("cell");
            // Cells past the end are hidden, and shown again once a rune reaches them.
            cell.setVisible(entry < _runes.size());
            if (entry >= _runes.size()) continue;
            ListedRune& rune = _runes[entry];
            // Brings the kind up to date from the bag. A rune no longer there keeps its last known
            // kind, so its cell can still be drawn.
            if (const Item* record = model<BagModel>().getGoodsInfoByItemId(rune.itemId))
                rune.goodsId = record->goodsId;
            cell.updateData({.goodsId = rune.goodsId});
            cell.setVisibleName(true);
            // `rune` is a reference, but the capture copies the entry, so the handler outlives any
            // regrowth of _runes. The goodsId goes along for the case that the popup finds no
            // record.
            cell.setTouchHandler(guard(
                [rune] { viewMgr().showUI(pop_runes_equipped, {.itemId = rune.itemId, .goodsId = rune.goodsId}); }));
        }
    }

    void draw(RuneDraw kind) {
        // Checked before the request, so a nearly full bag costs nothing. The count includes what
        // was drawn in this window.
        if (BagModel::isListNearlyFull(_runes.size())) return void(viewMgr().showUI(pop_runes_full_tips));
        ctrl<RunesCtrl>().reqDrawRune(kind, guard([this](const M_Rune::DrawReply& reply) {
                                          // Raised for an empty reply too: reveal() then finds
                                          // nothing at index 0 and endReveal() lowers it at once.
                                          shield(true);
                                          // A reply without a fund leaves the shown amount alone.
                                          if (reply.fund.has()) showCost(reply.fund);
                                          if (reply.rewards.empty()) viewMgr().showTip("道盟供奉不足");
                                          // The reveal outlasts this callback, about 10 * 0.3 = 3
                                          // seconds for ten runes, so it shares a copy of the
                                          // reply.
                                          reveal(std::make_shared<M_Rune::DrawReply>(reply), 0);
                                      }));
    }

    void reveal(const std::shared_ptr<const M_Rune::DrawReply>& drawn, size_t index) {
        // The end is met one step after the last rune, which therefore gets its full pause before
        // the shield falls.
        if (index >= drawn->rewards.size()) return endReveal();
        _runes.push_back({drawn->rewards[index].itemId, drawn->rewards[index].goodsId});
        // levels may be shorter than rewards, and an entry out of range changes nothing.
        if (index < drawn->levels.size() && isLevel(drawn->levels[index]))
            showLevel(static_cast<int>(drawn->levels[index]));
        // Counted after the new rune was added. The 15th fills its row, so the grid grows from 3
        // rows to 4 and scrolls down; the 13th just redraws row 13 / 5 = 2.
        if (_runes.size() % kRunesLearnPerRow == 0) {
            _grid->setMax(rowCount(), true);
            _grid->scrollToBottom();
        } else {
            _grid->updateCellAtIndex(static_cast<int>(_runes.size() / kRunesLearnPerRow));
        }
        timerAfter(kRevealSeconds, [this, drawn, index] { reveal(drawn, index + 1); });
    }

    void endReveal() {
        shield(false);
        // Fired once per draw, not per rune. sys_runes_choose answers it by listing its runes
        // anew.
        model<RunesModel>().EVENT_REQ_DRAW_RUNE_SUC.fire();
    }

    void shield(bool on) {
        _pnlTouchSwallow->setVisible(on);
        viewMgr().updateData(win_botton, SetBottomTouchable{!on});
    }

    void showLevel(int level) {
        // Must come before _level is updated, since the direction depends on old and new level: a
        // rise slides by +50, anything else by -50.
        slideTitle(level, {level > _level ? 50 : -50, 0});
        _level = level;
        Widget& highlight = widget("imgSelect");
        // An unfinished move would otherwise go on pulling the marker away from its new place.
        highlight.stopAllActions();
        // Back to level 1 the marker jumps, while other changes glide.
        if (level == 1) {
            highlight.setPosition(markerOf(level));
        } else {
            highlight.runAction(act::moveTo(kRevealSeconds, markerOf(level)));
        }
        audio().playSound(kLevelSound);
    }

    void slideTitle(int level, Vec2 travel) {
        constexpr double seconds = 0.2;
        Image& old = image("imgTipsTitle");
        // Cloned before the old title is renamed, so that the copy carries the name by which the
        // next call finds it.
        auto& title = static_cast<Image&>(old.cloneInto(*old.getParent()));
        old.setName("imgOldTitle");
        old.runAction(
            act::sequence(act::spawn(act::fadeOut(seconds), act::moveBy(seconds, travel)), act::removeSelf()));
        title.loadTexture(RunesConst::LearnTipsTitlePath(level));
        title.setOpacity(0);
        // Starts one travel short of the centre, so the move ends exactly there: with +50 it goes
        // from 50 left of the centre to the centre.
        title.setPosition(old.getParent()->getContentSize().center() - travel);
        // The figure changes when the title has arrived, after 0.2 seconds and so before the next
        // rune at 0.3.
        const auto showFigure = [this, level] { image("imgPerson").loadTexture(RunesConst::LearnPersonPath(level)); };
        title.runAction(act::sequence(act::spawn(act::fadeIn(seconds), act::moveBy(seconds, travel)),
                                      act::call(guard(showFigure))));
    }

    // The bag's runes as they were at the opening, then those drawn since.
    std::vector<ListedRune> _runes;
    Weak<TableViewMore> _grid;
    // Level 1 is assumed until the server's answer arrives.
    int _level = 1;

    Weak<Image> _imgTipsTitle;
    Weak<Image> _imgPerson;
    Weak<Widget> _imgSelect;
    Weak<Widget> _pnlTouchSwallow;
};

}  // namespace

VIEW_CLASS(sys_runes_learn, SysRunesLearn, {.desc = "绘纹", .wtype = VC::SYSTEM})

}  // namespace cloudstep
