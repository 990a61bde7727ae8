// The Penglai grid: four columns of enemies, stones and chests; a fight's reply is played back on them cell by cell.
#include "engine/scene/action.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/base/unit_config.h"
#include "game/base/windows/buy_windows.h"
#include "game/challenges/penglai/grid_board.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/challenges/penglai/shop_badge.h"
#include "game/common/item/item_cell.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "platform/task.h"
#include "runtime/log.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using grid::Board;

// The two glows loop on standing cells; the other four effects play with an onEnd that carries the
// replay on, so dropping one of those callbacks would leave a Join waiting.
constexpr int kGoldGlow = 5234;
constexpr int kBurst = 5235;
constexpr int kBigChestGlow = 5236;
constexpr int kBlast = 5237;
constexpr int kStoneBurst = 5238;
constexpr int kBigChestOpen = 5239;
constexpr double kFallSeconds = 0.5;
constexpr double kBaigujiguandongFadeSeconds = 0.3;
// Child name given to a looping glow, by which landed() finds and removes the one on a big chest.
constexpr std::string_view kBaigujiguandongGlow = "glow";

const PhoenixSingRow& gridRow() {
    return config<PhoenixSingRow>().at(3);
}

NumberType fightsCounterBaigujiguandong() {
    return static_cast<NumberType>(gridRow().timesId);
}

NumberType refreshCounter() {
    return static_cast<NumberType>(gridRow().freshTimesId);
}

PenglaixianyuCtrl& realm() {
    return ctrl<PenglaixianyuCtrl>();
}

// An icon id without a row falls back to icon 0.
std::string headOfBaigujiguandong(std::int64_t iconId) {
    const HeadIconRow* row = config<HeadIconRow>().find(static_cast<int>(iconId));
    return iconMgr::getSystemTxIcon(row ? row->icon : 0);
}

}  // namespace

// Keeps two stores under the same keys: _board holds each cell's record and current row, _cells
// its widget. A key stays with its cell while the row changes in a fall, so handlers and callbacks
// carry keys and look up the rest when they run. A reply to a fight enters through the model event
// and runs as the replay() task.
class SysBaigujiguandong : public View<> {
    void initWidget() override {
        const M_BaiGuDong::GridData& data = realm().getModel().getData_baigudong();
        showAppraise(data.evaluat.orElse(0));
        _score = data.sumScore.orElse(0);
        text("lblScore").setString(_score);
        initPnl(data);
        showCounters();
        guide().checkAppointUiGuide(sys_baigujiguandong.name);
        // replay() takes the record by value because it goes on after this handler has returned,
        // when the event's reference may no longer hold.
        addModelEvent(realm().getModel().EVENT_UPDATE_UPDATEBGJGD,
                      [this](const GridFightOver& fight) { _tasks.start(replay(fight.fubenData)); });
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const NumberInfo&) { showCounters(); });
    }

    void initEventFunc() override {
        onClick("btnRefresh", [this] { refresh(); });
        onClick("btnYueLi", [] { viewMgr().showUI(sys_penglaixianyu_shop); });
        onClick("btnJiFeng", [] { viewMgr().showUI(pop_penglai_rank); });
        onClick("btnAddChallenge", [this] {
            viewMgr().showUI(pop_challenge_buy,
                             {.numberType = fightsCounterBaigujiguandong(), .cbk = guard([this] { showCounters(); })});
        });
    }

    void active(bool show) override {
        View::active(show);
        // Mirrored whenever the screen is shown rather than once in initWidget(), since the
        // badge's state can change in between.
        if (show) mirrorShopBadge(widget("btnYueLi"));
    }

    void showAppraise(std::int64_t grade) {
        // Grade 0 means no grade: the label is hidden and no picture is looked up.
        widget("lblAppraise").setVisible(grade != 0);
        if (grade != 0) image("imgAppraise").loadTexture(PenglaixianyuConst::passQualityOf(grade));
    }

    void showCounters() {
        const NumberModel& numbers = model<NumberModel>();
        const Amount fights = numbers.getCurCountByType(fightsCounterBaigujiguandong());
        text("lblChallengeNumber").setString(fights);
        widget("btnAddChallenge").setVisible(fights == 0);
        text("lblRefresh")
            .setString(fmt::format("{}/{}", numbers.getCurCountByType(refreshCounter()),
                                   numbers.getMaxCountByType(refreshCounter())));
    }

    // Every cell anew, from the grid's columns.
    void initPnl(const M_BaiGuDong::GridData& data) {
        // The keys come from the board, so the widgets go first and the board is cleared after
        // them. Clearing it earlier would leave old cells standing in the panels with nothing
        // pointing to them.
        for (const Board::Key key : _board.keys()) removeCell(key);
        _board.clear();
        _cells.clear();
        int column = 0;
        for (const M_BaiGuDong::Column& cells : data.placeInfo) {
            // A column's number is its place in the list, counted from 1, and not a field of the
            // record.
            if (++column > grid::kColumns) {
                logw("penglai: a grid of more than {} columns", grid::kColumns);
                break;
            }
            for (const M_BaiGuDong::Cube& cube : cells.dataList) {
                // An empty place gets neither a board entry nor a widget.
                if (cube.type.orElse(0) == grid::EMPTY) continue;
                addCell(column, cube, cube.rowId.orElse(0));
            }
        }
    }

    Widget& columnPanel(int column) { return widget(fmt::format("pnl{}", column)); }

    // The anchors are children of the column panel, as the cells are, so their positions can be
    // set on a cell without conversion.
    Vec2 anchorOf(int column, std::int64_t row) {
        return widget(columnPanel(column), fmt::format("item{}", row)).getPosition();
    }

    // Makes the record's cell at the anchor of `standsOn`; a kind or a place that the grid has not is left out.
    void addCell(int column, M_BaiGuDong::Cube cube, std::int64_t standsOn) {
        const std::int64_t kind = cube.type.orElse(0);
        // Checked before the board is touched, so a record left out here occupies no row. The row
        // tested is the one the widget starts on, which needs an anchor.
        if (kind < grid::BRONZE || kind > grid::BIG_CHEST || standsOn < 1 || standsOn > grid::kTopRow) {
            logw("penglai: a grid cell of kind {} on row {} is left out", kind, standsOn);
            return;
        }
        // Comes before the board takes the record, so that the stored record and the drawn cell
        // both have the mapped values.
        grid::mapRobot(cube);
        const std::optional<Board::Key> key = _board.add(column, cube);
        if (!key) {
            logw("penglai: a grid cell on a taken row {} of column {} is left out", *cube.rowId, column);
            return;
        }
        Widget& cell = makeCell(cube).cloneInto(columnPanel(column));
        cell.setVisible(true);
        // The name follows the record's row, not the starting anchor: a chest added for row 5 of
        // column 2 is cell2_5 even while it still hangs at the top.
        cell.setName(fmt::format("cell{}_{}", column, *cube.rowId));
        cell.setPosition(anchorOf(column, standsOn));
        // The panel owns the widget; this map only refers to it, so a cell that has gone reads as
        // null in cellOf().
        _cells[*key] = Weak<Widget>(cell);
        dressCell(cell, cube);
        // Holds the key instead of the row, so a tap after a fall asks about the row the cell
        // stands on by then.
        onClick(cell, [this, key = *key] { inquire(key); });
    }

    Widget& makeCell(const M_BaiGuDong::Cube& cube) {
        const std::int64_t kind = cube.type.orElse(0);
        if (grid::isEnemy(kind)) return widget("cell1");
        return widget(kind == grid::STONE ? "cell2" : "cell3");
    }

    void dressCell(Widget& cell, const M_BaiGuDong::Cube& cube) {
        const std::int64_t kind = cube.type.orElse(0);
        if (grid::isEnemy(kind)) {
            // Enemy kinds count from 1 and the borders from 0, so kind 2 takes border 1. The cast
            // relies on makeCell() having picked a button template for the cell.
            static_cast<Button&>(cell).loadTextureNormal(
                PenglaixianyuConst::BaiGuDongCubeBorder[static_cast<std::size_t>(kind - 1)]);
            auto& item = cell.get<ItemCell>("itemNode");
            item.updateData({.goodsId = GoodsId(cube.leadingId.orElse(0)),
                             .amount = 1,
                             .quality = static_cast<int>(cube.quality.orElse(0)),
                             .iconPath = headOfBaigujiguandong(cube.icon.orElse(0))});
            // The head lets touches through, so a tap on it reaches the cell's own click handler.
            item.setTouchEnabled(false);
            item.setSwallowTouches(false);
            // A child of the cell, so the glow falls with it and goes when it is removed.
            if (kind == grid::GOLD)
                playEffect(kGoldGlow, {.parent = &cell, .loop = true}).setName(std::string(kBaigujiguandongGlow));
        } else if (grid::isChest(kind)) {
            static_cast<Button&>(cell).loadTextureNormal(
                PenglaixianyuConst::BaiGuDongBox[static_cast<std::size_t>(kind - grid::CHEST)]);
            if (kind == grid::BIG_CHEST) {
                playEffect(kBigChestGlow, {.parent = &cell, .loop = true}).setName(std::string(kBaigujiguandongGlow));
            }
        }
    }

    // Null both for an unknown key and for a widget that is gone; callers need not tell the two
    // apart.
    Widget* cellOf(Board::Key key) {
        const auto found = _cells.find(key);
        return found == _cells.end() ? nullptr : found->second.get();
    }

    // Leaves the board entry alone: whoever calls this clears or removes it there too, or the
    // place would still count as taken.
    void removeCell(Board::Key key) {
        if (Widget* cell = cellOf(key)) cell->removeFromParent();
        _cells.erase(key);
    }

    // A second tap while the first inquiry is on its way asks nothing more; a refused one frees the cells in a second.
    void inquire(Board::Key key) {
        const Board::Cell* found = _board.find(key);
        if (!found) return;
        // Copied, because the reply comes later and the board may have changed by then.
        const Board::Cell cell = *found;
        const std::int64_t kind = cell.cube.type.orElse(0);
        // A chest is answered on the spot: the popup finds the goods by kind, so no request is
        // sent and the lock is not taken.
        if (grid::isChest(kind)) {
            viewMgr().showUI(pop_baigujiguandong_box, {.isOpen = false, .type = static_cast<int>(kind)});
            return;
        }
        if (!_asking.take()) return;
        realm().getRoleInfo_baigudong({.colum = cell.column, .rowId = cell.cube.rowId.orElse(0)},
                                      guard([this, cell](const M_BaiGuDong::RoleInfo& info) {
                                          // Freed before the answer is handled, so every way out
                                          // of answered() leaves the cells open to the next tap.
                                          _asking.release();
                                          answered(cell, info);
                                      }));
    }

    void answered(const Board::Cell& cell, M_BaiGuDong::RoleInfo info) {
        const std::int64_t kind = cell.cube.type.orElse(0);
        // Comes before the lineup check, since a stone needs only its score.
        if (kind == grid::STONE) {
            viewMgr().showUI(pop_baigujiguandong_stone, {.score = info.score.orElse(0)});
            return;
        }
        if (!info.lineup.has()) {
            viewMgr().showTip("无阵容信息,未知错误.");
            logw("后端发送的data.lineup不能为空: {}", info.nickname.orElse(""));
            return;
        }
        const std::int64_t robot = cell.cube.robot.orElse(0);
        // A robot's members arrive with ids of robot rows. They are rewritten to disciple ids
        // here, once, because the enemy popup draws this lineup, hands it to the editor and sends
        // it with the fight. A member without a row keeps its id but is still marked as a robot.
        if (robot != 0) {
            for (M_BaiGuDong::Member& member : info.lineup.edit()) {
                const RobotDiscipleRow* row =
                    config<RobotDiscipleRow>().find(static_cast<int>(member.confId.orElse({}).value()));
                if (row) member.confId = row->discipleId;
                member.robot = robot;
            }
        }
        const GoodsId lead(cell.cube.leadingId.orElse(0));
        // The lead's configured figure holds unless the reply names a xianFaId; then the figure is
        // chosen by that id and the lead's sex, with 0 for a lead that has no goods row.
        int figure = configuredModel(lead);
        if (info.xianFaId.has()) {
            const GoodsRow* goods = config<GoodsRow>().find(lead);
            figure = RoleModel::getChengxianModelId(goods ? goods->sex : 0, static_cast<int>(*info.xianFaId));
        }
        viewMgr().showUI(pop_baigujiguandong_enemy, {.data = std::move(info),
                                                     .colum = cell.column,
                                                     .rowId = cell.cube.rowId.orElse(0),
                                                     .model = figure,
                                                     .type = static_cast<int>(kind),
                                                     .cbk = guard([this] { showCounters(); })});
    }

    void refresh() {
        // The grid is rebuilt only when the reply arrives, so the old cells stay in place until
        // then.
        realm().refresh_baigudong(guard([this](const M_BaiGuDong::GridData& data) {
            initPnl(data);
            showCounters();
        }));
    }

    // The fight's cells burst bout by bout, the columns fall, added chests drop in, and a cleared grid shows its grade.
    Task replay(M_BaiGuDong::Challenge fight) {
        // Stays visible through every co_await below and is hidden only as the last step.
        widget("pnlSwallow").setVisible(true);
        showCounters();
        // Must be filled before the first fall, since landed() takes from it without checking that
        // it is there.
        _rewards.emplace(fight.chalRewars);
        if (fight.delData.has()) {
            // Declared outside the bout loop, so a silver enemy counts for every entry from its
            // own onwards, in later bouts too. With stone, silver, bronze in that order, the stone
            // bursts without a blast, and the other two ask blastAnimation() for one.
            std::optional<M_BaiGuDong::Removal> silver;
            for (const M_BaiGuDong::Bout& bout : grid::sortedBouts(fight.delData)) {
                Join join;
                for (const M_BaiGuDong::Removal& entry : bout.dataInfo) {
                    if (entry.type.orElse(0) == grid::SILVER) silver = entry;
                    // The entry's row is looked up on a board that has not fallen yet: falls()
                    // waits until every bout is done, so a later bout still finds its cells on the
                    // rows they had before the fight.
                    const Board::Cell* cell = _board.at(static_cast<int>(entry.colum.orElse(0)), entry.rowId.orElse(0));
                    if (!cell || !cellOf(cell->key)) {
                        logw("找不到要删除的数据：{}", describe(bout.dataInfo));
                        // Skipped before join.add(), so the bout does not wait for a burst that
                        // will not come.
                        continue;
                    }
                    const std::string blast = silver ? grid::blastAnimation(*silver, entry) : std::string();
                    boxBombEffect(cell->key, entry, blast, join.add());
                }
                // The cells of one bout burst together; the next bout starts when the last of them
                // has reported.
                co_await join;
            }
            co_await falls();
        }
        if (fight.addBox.has()) {
            // Added after the first falls, when the columns have closed up. The record gets its
            // final row at once while the widget starts at the top anchor, and the second falls()
            // brings it down.
            for (const M_BaiGuDong::Position& added : *fight.addBox) {
                addCell(static_cast<int>(added.colum.orElse(0)),
                        {.rowId = added.rowId.orElse(0), .type = grid::BIG_CHEST}, grid::kTopRow);
            }
            co_await falls();
        }
        // By now every opened chest has been settled, so the pass popup does not open over a
        // chest's goods.
        if (fight.evaluat.has()) {
            const std::int64_t grade = *fight.evaluat;
            showAppraise(grade);
            if (grade != 0) {
                viewMgr().showUI(pop_baigujiguandong_levelpass, {.gameType = LevelPassArgs::grid,
                                                                 .evaluatRewars = toAmounts(fight.evaluatRewars),
                                                                 .evaluat = grade,
                                                                 .boxCount = fight.boxCount.orElse(0)});
            }
        }
        widget("pnlSwallow").setVisible(false);
    }

    static std::string describe(const std::vector<M_BaiGuDong::Removal>& removals) {
        std::string text;
        for (const M_BaiGuDong::Removal& removal : removals) {
            text += fmt::format("[{},{} type {}]", *removal.colum, *removal.rowId, *removal.type);
        }
        return text;
    }

    // The entry's cell bursts, after the silver enemy's blast reaches it when there is one.
    void boxBombEffect(Board::Key key, const M_BaiGuDong::Removal& entry, const std::string& blast,
                       Callback<> removed) {
        Widget& background = widget("pnlGrid");
        // replay() calls this only after finding the cell's widget, which is why the pointer is
        // used directly.
        Widget* cell = cellOf(key);
        // Worked out now and in the grid panel's space, because the effects hang on that panel:
        // the cell is hidden when the burst starts and removed when it ends.
        const Vec2 place = background.convertToNodeSpace(cell->getWorldPosition());
        const int effect = entry.type.orElse(0) == grid::STONE ? kStoneBurst : kBurst;
        const Callback<> bursts = guard([this, key, place, effect, score = entry.score.orElse(0), removed] {
            if (Widget* shown = cellOf(key)) shown->setVisible(false);
            playEffect(effect, {.parent = &widget("pnlGrid"),
                                .onEnd = guard([this, key, score, removed] {
                                    // removed() comes last, because the bout's last report lets
                                    // replay() go on to the falls, and the board must have the row
                                    // free by then. The score grows per burst: 100 with entries of
                                    // 20 and 30 shows 120, then 150.
                                    removeCell(key);
                                    _score += score;
                                    text("lblScore").setString(_score);
                                    _board.remove(key);
                                    removed();
                                }),
                                .position = place});
        });
        // Without a blast the burst starts at once; otherwise it waits for the blast to end.
        if (blast.empty()) {
            bursts();
            return;
        }
        playEffect(kBlast, {.parent = &background, .onEnd = bursts, .animation = blast, .position = place});
    }

    // Fall passes, one after another while the last one opened a chest.
    Task falls() {
        // An opened chest leaves a gap under its column, so the column falls again. If two chests
        // come down to rows 1 and 2 and both have rewards, the first pass opens the lower, the
        // second brings down and opens the other, and the third opens none and ends the loop.
        do {
            co_await moveItem();
        } while (_openedChest);
    }

    Task moveItem() {
        // Reset for each pass, since landed() sets it while the Join below is still waiting.
        _openedChest = false;
        Join join;
        // The board moves first: the cells come back with their new rows, and the widgets then
        // catch up.
        for (const Board::Cell& cell : _board.fall()) {
            Widget* shown = cellOf(cell.key);
            if (!shown) continue;
            const std::int64_t row = cell.cube.rowId.orElse(0);
            shown->setName(fmt::format("cell{}_{}", cell.column, row));
            const Vec2 target = anchorOf(cell.column, row);
            // A cell already at its anchor does not move and so does not land: a chest resting on
            // the bottom row stays closed until something else changes.
            if (shown->getPosition().distance(target) < 0.5F) continue;
            Callback<> settled = join.add();
            // landed() runs after the move, and each of its paths has to lead to settled() once,
            // or the pass would not finish.
            shown->runAction(act::sequence(act::easeBackInOut(act::moveTo(kFallSeconds, target)),
                                           act::call(guard([this, cell, settled] { landed(cell, settled); }))));
        }
        co_await join;
    }

    // A chest that lands on the bottom row opens with the first reward of its column not yet given.
    void landed(const Board::Cell& cell, Callback<> settled) {
        const std::int64_t kind = cell.cube.type.orElse(0);
        // Enemies, stones and chests that stop higher up settle at once.
        if (!grid::isChest(kind) || cell.cube.rowId.orElse(0) != 1) {
            settled();
            return;
        }
        // Taking a reward uses it up, so the next chest landing in this column gets the one after
        // it. With none left the chest stays where it is.
        const std::optional<M_BaiGuDong::ChestReward> reward = _rewards->take(cell.column);
        Widget* shown = cellOf(cell.key);
        if (!reward || !shown) {
            settled();
            return;
        }
        // Off the board before the opening is played, so the next pass finds the bottom row free;
        // that pass still waits for settled().
        _board.remove(cell.key);
        _openedChest = true;
        const auto opened = guard([this, key = cell.key, reward = *reward, settled] {
            removeCell(key);
            // The popup passes settled on to the goods window it opens on closing, so the columns
            // rest until the player has seen the goods. If the popup does not open, settled() is
            // called here instead.
            const ViewBase* popup =
                viewMgr().showUI(pop_baigujiguandong_box, {.isOpen = true,
                                                           .type = static_cast<int>(reward.type.orElse(grid::CHEST)),
                                                           .goodsList = toAmounts(reward.goodsList),
                                                           .cbk = settled});
            if (!popup) settled();
        });
        // The reward's kind, not the cell's, decides how the chest opens.
        if (reward->type.orElse(0) == grid::BIG_CHEST) {
            // Only made invisible, since opened() removes the widget when the effect ends; the
            // glow is taken off separately.
            shown->setOpacity(0);
            if (Node* glow = shown->getChildByName(kBaigujiguandongGlow)) glow->removeFromParent();
            Widget& background = widget("pnlGrid");
            playEffect(kBigChestOpen, {.parent = &background,
                                       .onEnd = opened,
                                       .position = background.convertToNodeSpace(shown->getWorldPosition())});
            return;
        }
        shown->runAction(act::sequence(act::fadeOut(kBaigujiguandongFadeSeconds), act::call(opened)));
    }

    Board _board;
    std::map<Board::Key, Weak<Widget>> _cells;
    // Empty until the first replay, and replaced by each new one, so rewards left from an earlier
    // fight are not handed out later.
    std::optional<grid::ChestRewards> _rewards;
    // Running total on the label: set from the grid's data at the start, then raised by each
    // burst.
    std::int64_t _score = 0;
    bool _openedChest = false;
    PressLock _asking{*this, "inquire", 1};
    Tasks _tasks{*this};
};

VIEW_CLASS(sys_baigujiguandong, SysBaigujiguandong,
           {.desc = "百骨机关洞", .file = "penglai/sys_baigujiguandong", .wtype = VC::SYSTEM})

}  // namespace cloudstep
