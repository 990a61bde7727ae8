// The expedition treasure's board: eighteen cells round a road, a box key a throw, the dice and the walk to the cell
// that gives its treasures; the special cells show their goods in a strip, and the day's gains and the board's goods
// are listed on demand.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/base/goods/goods_icons.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kSpecialEffect = 5362;
constexpr int kPickEffect = 5363;
// Faces shown in one roll, not sides of the die: 10 faces of 0.03 seconds make 0.3 seconds before
// the walk starts.
constexpr int kDiceFaces = 10;
constexpr double kFaceSeconds = 0.03;
constexpr double kExpeditionTreasureMainStepSeconds = 0.3;
constexpr double kStripFade = 0.5;
constexpr float kStripGap = 84;
// Cells 11 to 18 show their goods in the left strip, the others in the right.
constexpr int kFirstLeftCell = 11;

// The values double as indexes into _stripShown.
enum StripSide { kRight, kLeft };

// A throw runs through tapThrow, onThrown, rollDice, walkTo and pickUp, each started by the end of
// the one before. The board stays blocked along the way, and _point keeps the old cell until
// pickUp, because the walk is counted from it.
class SysExpeditionTreasureMain : public View<> {
    void initWidget() override {
        // The strips are shown and put away by opacity alone, so they start transparent, in step
        // with _stripShown.
        for (const StripSide side : {kRight, kLeft}) strip(side).setOpacity(0);
        widget("imgNumber").setVisible(false);
        Widget& walker = widget("imgWalker");
        // The blinking never ends by itself. The walk runs beside it as a second action, so
        // stopping all actions of the walker would end the blinking too.
        walker.runAction(act::repeatForever(act::sequence(act::delay(0.7), act::fadeOut(0.5), act::fadeIn(0.5))));
        drawTabs();
        ctrl<ExchangeCtrl>().reqGetTBData(guard([this](const TreasureBoard& board) { takeBoard(board); }));
    }

    void initEventFunc() override {
        onClick("btnTanbao", [this] { tapThrow(false); });
        onClick("btnAutoTanbao", [this] { tapThrow(true); });
        onClick("btnPerview", [this] {
            viewMgr().showUI(pop_expedition_treasure_boxpreview, {.goodsList = mergeTreasureGoods(_preview, false),
                                                                  .titleStr = "宝藏预览",
                                                                  .tipsStr = "秘境宝藏可能获得以下物品"});
        });
        onClick("btnToday", [this] { showToday(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1056}}); });
        // A change in the bag redraws the key count and leaves the board as it is.
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const auto&) { drawTabs(); });
    }

    void drawTabs() {
        std::vector<std::string> captions{"珍宝阁"};
        const bool stall =
            ExchangeModel::isVisiting() || model<OpenModel>().systemIsOpen(systemOf("btnShiEr", "sys_exchange_main"));
        if (stall) captions.emplace_back("交易所");
        child<TabBar>("nodeTopBar").setTabs(captions, guard([this](int tab) {
                                                // Tab 1 is this view itself, so there is nothing to
                                                // do for it. Tab 2 exists only while the stall can
                                                // be entered.
                                                if (tab != 2) return;
                                                close();
                                                viewMgr().showUI(sys_exchange_main, {.index = 2});
                                            }));
    }

    void redraw() override { drawKey(); }

    void drawKey() {
        image("imgKey").loadTexture(iconMgr::getGoodsSmallIconPath(kTreasureKey));
        text("txtKey").setString(numberText(model<BagModel>().getGoodsCountById(kTreasureKey)));
    }

    // The board as fetched: its cells in their order, what they may give, and what the board gave today.
    void takeBoard(const TreasureBoard& board) {
        // The point is set before drawBoard, which hides the item on the walker's cell.
        _point = pointOf(board.point.orElse(1));
        setCells(*board.list);
        _preview.clear();
        // The preview is taken from the cells that setCells kept, so it follows their order and
        // leaves out records that belong to no cell.
        for (const TreasureCell& cell : _cells) {
            for (const Goods& goods : *cell.goodsList) {
                if (goods.goodsId.has()) _preview.push_back({*goods.goodsId, goods.count.orElse(0)});
            }
        }
        _gains.clear();
        for (const Goods& goods : *board.dailyReward) {
            if (goods.goodsId.has()) _gains.push_back({*goods.goodsId, goods.count.orElse(0)});
        }
        widget("imgNumber").setVisible(false);
        drawKey();
        drawBoard();
        placeWalker(_point);
    }

    // Keeps _point within the cells of the board, as it becomes part of a panel's name. A missing
    // or impossible point puts the walker on cell 1.
    static int pointOf(std::int64_t point) {
        if (point >= 1 && point <= kTreasureCells) return static_cast<int>(point);
        log4misc.warn("treasure board: the walker's cell {} is no cell", point);
        return 1;
    }

    // Cell i shows the i-th record by `confId`; a record for no cell is left out.
    void setCells(const std::vector<TreasureCell>& list) {
        _cells.clear();
        for (const TreasureCell& cell : list) {
            // A record without an id counts as 0 and is dropped by the range check.
            const std::int64_t id = cell.confId.orElse(0);
            if (id < 1 || id > kTreasureCells) {
                log4misc.warn("treasure board: cell {} has no row", id);
                continue;
            }
            _cells.push_back(cell);
        }
        // The sort is stable, so of two records with the same id the one fetched first stays in
        // front, and that is the one cellRecord finds.
        std::ranges::stable_sort(_cells, {}, [](const TreasureCell& cell) { return cell.confId.orElse(0); });
    }

    // The pointer leads into _cells and holds only until the next setCells. Null means that the
    // cell has no record.
    const TreasureCell* cellRecord(int cell) const {
        const auto found = std::ranges::find(_cells, cell, [](const TreasureCell& c) { return c.confId.orElse(0); });
        return found == _cells.end() ? nullptr : &*found;
    }

    Widget& cellPanel(int cell) { return widget(fmt::format("pnlCell{}", cell)); }
    // The cell's copy of the item template, once it is drawn.
    static Widget* itemOf(Widget& panel) { return dynamic_cast<Widget*>(panel.getChildByName("pnlItem")); }

    void drawBoard() {
        for (int cell = 1; cell <= kTreasureCells; ++cell) drawCell(cell);
    }

    void drawCell(int cell) {
        Widget& panel = cellPanel(cell);
        Widget* item = itemOf(panel);
        // The item is cloned on the first drawing and reused later, so the board can be redrawn
        // after each throw without piling up copies.
        if (!item) {
            item = &widget("pnlItem").cloneInto(panel);
            item->setPosition({panel.getContentSize().width / 2, panel.getContentSize().height / 2});
        }
        const TreasureCell* record = cellRecord(cell);
        // Whether a cell is special comes from the config row and its showItem list, while whether
        // it is finished comes from the fetched record.
        const TreasureCellRow* row = config<TreasureCellRow>().find(cell);
        const bool special = row && !row->showItem.empty();
        widget(*item, "imgBox").setVisible(!special);
        Widget& icon = widget(*item, "imgX3");
        icon.setVisible(special);
        if (special) {
            image(*item, "imgX3").loadTexture(iconMgr::getGoodsIconPath(row->showItem.front()));
            Widget& glow = widget(*item, "nodeGlow");
            // The effect loops, so it is started only on an empty node; a redraw would otherwise
            // lay another one over it.
            if (glow.getChildren().empty())
                playEffect(kSpecialEffect, {.parent = &glow, .loop = true, .animation = "effect_2"});
            onClick(*item, [this, cell] { tapSpecial(cell); });
        }
        // A cell without a record counts as finished, so its item is hidden.
        const bool finished = !record || record->finish.orElse(false);
        // The item also hides under the walker, except on cell 1: with _point at 5 the item of
        // cell 5 is hidden, with _point at 1 that of cell 1 stays if it isn't finished.
        item->setVisible(!finished && !(cell != 1 && cell == _point));
    }

    void placeWalker(int cell) {
        Widget& panel = cellPanel(cell);
        // The walker stands 40 above the panel's position. walkTo adds the same offset, so placing
        // and walking end at the same spot.
        widget("imgWalker").setPosition(panel.getPosition() + Vec2{0, 40});
    }

    Widget& strip(StripSide side) { return widget(side == kLeft ? "pnlLeft" : "pnlRight"); }

    // A special cell's goods, in the strip of its side; a second tap on that side puts the strip away.
    void tapSpecial(int cell) {
        const TreasureCellRow* row = config<TreasureCellRow>().find(cell);
        if (!row) return;
        Widget& item = *itemOf(cellPanel(cell));
        item.setTouchEnabled(false);
        const StripSide side = cell >= kFirstLeftCell ? kLeft : kRight;
        Widget& shown = strip(side);
        // The goods are refilled on each tap, as cells of one side share a strip.
        shown.removeAllChildren();
        for (size_t at = 0; at < row->showItem.size(); ++at) {
            auto& goods = shown.add<ItemCell>();
            goods.updateData({.goodsId = row->showItem[at], .amount = 1});
            goods.setScale(0.8F);
            // Each goods sits in the middle of its 84 wide share, after a margin of 5: three goods
            // stand at 47, 131 and 215, in a strip 262 wide.
            goods.setPosition({kStripGap * (static_cast<float>(at) + 0.5F) + 5, 45});
        }
        shown.setContentSize({kStripGap * static_cast<float>(row->showItem.size()) + 10, 90});
        _stripShown[side] = !_stripShown[side];
        fadeStrip(side, _stripShown[side], guard([this, cell] {
                      if (Widget* again = itemOf(cellPanel(cell))) again->setTouchEnabled(true);
                  }));
        const StripSide other = side == kLeft ? kRight : kLeft;
        // At most one strip is open: a tap changes its own side and closes the other if that was
        // shown.
        if (_stripShown[other]) {
            _stripShown[other] = false;
            fadeStrip(other, false, {});
        }
    }

    void fadeStrip(StripSide side, bool in, Callback<> onEnd) {
        Widget& shown = strip(side);
        shown.stopAllActions();
        // A faded strip keeps its goods, and a transparent node can still be touched, so their
        // touch is switched together with the opacity.
        for (Node* cell : shown.getChildren()) cell->setTouchEnabled(in);
        shown.runAction(act::sequence(in ? act::fadeIn(kStripFade) : act::fadeOut(kStripFade), act::call(onEnd)));
    }

    void showToday() {
        if (_gains.empty()) return viewMgr().showTip("暂无获得宝藏");
        viewMgr().showUI(pop_expedition_treasure_boxpreview,
                         {.goodsList = mergeTreasureGoods(_gains, true), .titleStr = "启封获得", .tipsStr = ""});
        // Each badge shows once: the first gain of each goods is seen now.
        std::vector<GoodsId> seen;
        // The flags are cleared after the popup has been given its list; cleared before, they
        // would be missing from it.
        for (TreasureGoods& gain : _gains) {
            if (std::ranges::find(seen, gain.goodsId) != seen.end()) continue;
            seen.push_back(gain.goodsId);
            gain.isNew = false;
        }
    }

    // tapThrow sets the block, and each way a throw can end has to lift it: the request's second
    // callback, a landing on no cell, or pickUp, there at once or when its effect ends. A new
    // early return on this path must lift it as well, or no further throw is possible.
    void block(bool on) {
        _busy = on;
        widget("pnlSwallow").setTouchEnabled(on);
    }

    void tapThrow(bool oneKey) {
        if (_busy) return;
        // The keys are checked before the block is set, so this return leaves the board usable.
        if (model<BagModel>().getGoodsCountById(kTreasureKey) <= 0) {
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，商匣钥匙不足，是否要进行跑商？",
                                           .title = "温馨提示",
                                           .btnStr = {"取消", "去跑商"},
                                           .cb2 = guard([this] {
                                               close();
                                               // toRun makes the exchange open the trade run;
                                               // without it, the exchange would send the player
                                               // back to this board while the end item is held.
                                               viewMgr().showUI(sys_exchange_main, {.index = 1, .toRun = true});
                                           }),
                                           .btnTexture = "res/csbimages/common/tongyong_0020.png"});
            return;
        }
        block(true);
        ctrl<ExchangeCtrl>().reqTanbao(oneKey,
                                       guard([this, oneKey](const TreasureThrow& thrown) { onThrown(thrown, oneKey); }),
                                       guard([this] { block(false); }));
    }

    void onThrown(const TreasureThrow& thrown, bool oneKey) {
        drawKey();
        // A throw by one key shows its goods right away, before the dice roll, and pickUp then
        // skips the effect and the popup.
        if (oneKey && !thrown.goodsList->empty()) {
            viewMgr().showUI(pop_tips_goods_list,
                             {.goodsList = RewardList(*thrown.goodsList), .isMergeSameGoods = true});
        }
        // A missing point reads as 0 and fails the range check. The walker then stays where it is,
        // without dice or a walk.
        const std::int64_t landing = thrown.point.orElse(0);
        if (landing < 1 || landing > kTreasureCells) {
            log4misc.warn("treasure throw: the walker's cell {} is no cell", landing);
            if (thrown.list.has()) setCells(*thrown.list);
            drawBoard();
            return block(false);
        }
        const TreasureWalk walk = treasureWalk(_point, static_cast<int>(landing));
        // The throw is captured by value, because the dice and the walk end long after this call
        // has returned.
        rollDice(walk.steps, guard([this, walk, thrown, oneKey] { walkTo(walk.target, thrown, oneKey); }));
    }

    // Nine random faces, then the face of the steps.
    void rollDice(int steps, Callback<> onRolled) {
        Widget& number = widget("imgNumber");
        number.setVisible(true);
        std::vector<act::Action> faces;
        for (int face = 0; face < kDiceFaces; ++face) {
            // The last face folds the steps into 1 to 6: 6 steps show 6, and 7 show 1. Adding 6
            // before the second remainder keeps the face in range for 0 steps too, which show 6.
            const int shown = face + 1 < kDiceFaces ? rng().between(1, 6) : ((steps - 1) % 6 + 6) % 6 + 1;
            faces.push_back(act::call(guard([this, shown] {
                image("imgNumber")
                    .loadTexture(std::string(ExchangeConst::TurntableNumberImagePath[static_cast<size_t>(shown - 1)]));
            })));
            faces.push_back(act::delay(kFaceSeconds));
        }
        // The walk is the last action of the sequence, so it starts once the final face has had
        // its time.
        faces.push_back(act::call(std::move(onRolled)));
        number.stopAllActions();
        number.runAction(act::sequence(std::move(faces)));
    }

    void walkTo(int target, const TreasureThrow& thrown, bool oneKey) {
        Widget& walker = widget("imgWalker");
        std::vector<act::Action> steps;
        // With one key the walker jumps to the target and rests for one step's time instead of
        // going cell by cell.
        if (oneKey) {
            placeWalker(treasureCellOf(target));
            steps.push_back(act::delay(kExpeditionTreasureMainStepSeconds));
        } else {
            // Positions count on from _point and treasureCellOf turns each into a cell. From 16 to
            // a target of 20 there are four moves, for 17, 18, 19 and 20, which take 1.2 seconds.
            // A target not beyond _point gives no move, and the pick-up follows directly.
            for (int position = _point + 1; position <= target; ++position) {
                const Vec2 to = cellPanel(treasureCellOf(position)).getPosition() + Vec2{0, 40};
                steps.push_back(act::moveTo(kExpeditionTreasureMainStepSeconds, to));
            }
        }
        steps.push_back(act::call(guard([this, target, thrown, oneKey] { pickUp(target, thrown, oneKey); })));
        walker.runAction(act::sequence(std::move(steps)));
    }

    void pickUp(int target, const TreasureThrow& thrown, bool oneKey) {
        const int landing = treasureCellOf(target);
        // The item goes at once, without waiting for a redraw, which comes only if the throw
        // brought a new list.
        if (Widget* item = itemOf(cellPanel(landing))) item->setVisible(false);
        std::vector<Goods> goods;
        for (const Goods& one : *thrown.goodsList) {
            if (!one.goodsId.has()) continue;
            goods.push_back(one);
            // The gain is marked as new, which showToday clears after showing it.
            _gains.push_back({*one.goodsId, one.count.orElse(0), true});
        }
        // Without goods, or when they were shown before the roll, the board is free at once.
        // Otherwise it stays blocked until the effect has ended and the reward popup is up.
        if (goods.empty() || oneKey) {
            block(false);
        } else {
            playEffect(kPickEffect, {.parent = &widget("nodeEffect"),
                                     .onEnd = guard([this, goods] {
                                         viewMgr().showUI(pop_tips_goods_list, {.goodsList = RewardList(goods)});
                                         block(false);
                                     })});
        }
        widget("imgNumber").setVisible(false);
        // The new point has to be in place before drawBoard, which would otherwise hide the item
        // of the cell just left.
        _point = landing;
        // A throw without a list leaves the earlier records in force.
        if (thrown.list.has()) {
            setCells(*thrown.list);
            drawBoard();
        }
    }

    // The walker's cell, from 1 to kTreasureCells; during a walk still the cell it started from.
    int _point = 1;
    bool _busy = false;
    std::array<bool, 2> _stripShown{};
    std::vector<TreasureCell> _cells;
    std::vector<TreasureGoods> _preview;
    // Today's gains in the order they came, one entry for each pick-up; they are merged only for
    // showing.
    std::vector<TreasureGoods> _gains;
};

}  // namespace

VIEW_CLASS(sys_expedition_treasure_main, SysExpeditionTreasureMain,
           {.desc = "珍宝阁", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
