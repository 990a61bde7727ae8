// The board duel's screen: matching and the tries between games; during one the nine cells, both lineups with their
// states, the round and game countdowns and the report lines, the quick battle animation, the outcome banners, the
// hit effect and the lines of three at the end. Leaving during a game is a surrender.
#include <algorithm>

#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/page_view.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace TictactoeConst;

// Shows one window in two frames, matching and board, and switches between them as the duel model
// raises events. Requests go out through TictactoeCtrl; the answers change the model, and the
// redraw methods read it back into cells, heads, clocks and report lines. Each cell's kind is
// settled first and stored in the model, then drawn, and the drawn tag decides what a press does.
// Animations and banners mark the board busy, so the end of a game waits for them, and the board
// then stays until the result has been read. The cells must be built before any board redraw,
// because drawing looks their children up by name.
constexpr SystemId kTictactoeHelp{1052};
// Heads, hops and cells are numbered from 1, as their widgets are. Arrays that hold them are one
// longer and leave slot 0 unused.
constexpr int kTictactoeHeads = 7;
constexpr int kHops = 8;
// The first number of the matching countdown, which is only a display: reaching zero neither
// cancels nor repeats the request.
constexpr int kMatchingFrom = 5;
// The furthest ahead, in seconds, that a stored waiting time may lie and still be believed on
// entering.
constexpr int kMatchingAtMost = 20;
constexpr int kHelpPages = 5;
constexpr int kAppear = 5346;
constexpr int kBanner = 5361;
constexpr int kTictactoeHit = 5371;
constexpr int kEndLine = 5372;
constexpr int kFlourish = 5373;
constexpr int kTictactoeMatchingEffect = 5379;
constexpr int kTictactoeGlow = 5389;
constexpr float kMaskSide = 95;
// Marks the action that moves a portrait's cover, so that a new run can stop the former one
// without touching other actions on the same widget.
constexpr int kMaskTag = 0x3A5C;
constexpr std::string_view kBgIdle = "res/csbimages/common/bg/syjz_0046.png";
constexpr std::string_view kBgGame = "res/csbimages/common/bg/syjz_0045.png";
constexpr std::string_view kPlus = "res/csbimages/common/sanjiejingying_0009.png";
constexpr std::string_view kCardBack = "res/csbimages/tictactoe/syjz_0008.png";
constexpr std::string_view kOwnBar = "res/csbimages/tictactoe/syjz_0041.png";
constexpr std::string_view kEnemyBar = "res/csbimages/tictactoe/syjz_0042.png";
// The order follows the state numbers 1 to 3 and matches StateName; both are read at the state
// less one.
constexpr std::array<std::string_view, 3> kStateBadges{"res/csbimages/common/dfdunwu_0004.png",
                                                       "res/csbimages/common/dfdunwu_0007.png",
                                                       "res/csbimages/common/dfdunwu_0008.png"};
const Color kWarningRed = *Color::parse("#FF3737");
const Color kTictactoeYellow = *Color::parse("#FFF177");
const Color kHealthyGreen = *Color::parse("#5FCD0E");

TictactoeModel& duel() {
    return model<TictactoeModel>();
}

// Time left is an end time minus the server's time and can fall below zero between updates; -3 is
// shown as zero.
std::string clock(std::int64_t seconds) {
    return countdownText(std::max<std::int64_t>(seconds, 0), "%M:%S");
}

// Takes 0.2 + 0.1 + 0.2 = 0.5 seconds, so it has ended before the next one-second tick can start
// another.
act::Action pulseTictactoe() {
    return act::sequence(act::scaleTo(0.2, 1.2F), act::delay(0.1), act::scaleTo(0.2, 1));
}

Vec2 middleOfTictactoe(const Node& node) {
    return {node.getContentSize().width / 2, node.getContentSize().height / 2};
}

// Cells and held positions name their holder by role id. An empty cell has occupant 0, which
// upLatticeTag rules out before asking this.
bool isOwnSide(std::int64_t occupant) {
    return occupant == model<RoleModel>().getRoleId().value();
}

}  // namespace

class SysTictactoe : public View<> {
    void initWidget() override {
        findWidgets();
        // Bound before the usual close, which it replaces: leaving asks first.
        onClick("btnClose", [this] { willClose(guard([this] { close(); })); });
        _pnlReport->setVisible(false);
        _pnlCenter->setVisible(false);
        _pnlHelp->setVisible(false);
        _pnlTips->setVisible(false);
        _pnlReady->setVisible(false);
        _pnlMatchingMask->setVisible(false);
        _btnMatching->setVisible(true);
        _btnCancel->setVisible(false);
        _imgBg->loadTexture(kBgIdle);
        bindHelp(widget("btnHelp"), kTictactoeHelp);
        // One timer serves both the game clock and the round clock; a clock without a value is
        // skipped, so stopping one needs no timer call.
        timerRepeats(1, [this] { tick(); });
    }

    // Must run before the rest of the setup and before any drawing, since the head, hop and cell
    // arrays hold nothing until then.
    void findWidgets() {
        for (const char* side : {"pnlRight", "pnlLeft", "btnLineup", "txtTips"}) _sides.push_back(widget(side));
        for (int hop = 1; hop <= kHops; ++hop) _hops[static_cast<size_t>(hop)] = image(fillText("imgEff$1", hop));
        for (int pos = 1; pos <= kCells; ++pos) _cells[static_cast<size_t>(pos)] = widget(fillText("btnCell_$1", pos));
        // The two lineups differ in one character of the widget name: pnlHead1 belongs to the
        // opponent, pnlHead_1 to the player.
        for (int head = 1; head <= kTictactoeHeads; ++head) {
            Widget& theirs = widget(fillText("pnlHead$1", head));
            _enemyHeads[static_cast<size_t>(head)] = {
                .cell = theirs, .badge = image(theirs, "imgColor"), .state = text(theirs, "txtState")};
            Widget& mine = widget(fillText("pnlHead_$1", head));
            _ownHeads[static_cast<size_t>(head)] = {.cell = mine,
                                                    .item = child<ItemCell>(mine, "imgItem"),
                                                    .power = text(mine, "txtPower"),
                                                    .lv = text(mine, "txtLv"),
                                                    .hp = text(mine, "txtHp"),
                                                    .state = text(mine, "txtState"),
                                                    .badge = image(mine, "imgColor"),
                                                    .mask = widget(mine, "pnlMask")};
        }
        // Only the first opposing head has a portrait that is replaced. It is read from the array,
        // so this has to follow the loop that fills it.
        _enemyPortrait = image(*_enemyHeads[1].cell, "imgItem");
    }

    void initEventFunc() override {
        onClick("btnMatching", [this] {
            if (_matchLock.take()) startMatching();
        });
        onClick("btnCancel", [this] { cancelMatching(); });
        onClick("btnAdd", [] { viewMgr().showUI(pop_tic_buy); });
        onClick("btnShop", [this] {
            // A visible report panel means the board frame is up; the shop and the window behind
            // btnQi are refused until it is gone.
            if (_pnlReport->isVisible()) return viewMgr().showTip("请上仙离开对战后再查看");
            viewMgr().showUI(sys_tic_shop, {});
        });
        onClick("btnQi", [this] {
            if (_pnlReport->isVisible()) return viewMgr().showTip("请上仙离开对战后再查看");
            viewMgr().showUI(sys_tic_attainment);
        });
        onClick("btnLineup", [] { viewMgr().showUI(pop_lineup_embattle); });
        onClick("btnHelp2", [this] {
            _pnlHelp->setVisible(true);
            _btnHelp2->setVisible(false);
        });
        onClick("btnHelpClose", [this] {
            _pnlHelp->setVisible(false);
            _btnHelp2->setVisible(true);
        });
        onClick("btnLeft", [this] { showHelpPage(0); });
        onClick("btnRight", [this] { showHelpPage(kHelpPages - 1); });
        auto& quick = child<CheckBox>("chkCheck");
        quick.setSelected(TictactoeCtrl::quickMode());
        quick.onEvent(guard([](bool ticked) { variables().setUserVar("ticquick", ticked ? 1 : 0); }));
        _vwHelp->onPageTurned(
            guard([this](int page) { _txtPers->setString(fillText("$1/$2", page + 1, kHelpPages)); }));
        // A touch ends the banner early by the same method as its timer, so the clean-up of
        // animations is identical either way.
        _pnlTips->onTouch(guard([this](const TouchEvent& touch) {
            if (touch.ended()) closeBanner();
        }));

        TictactoeModel& game = duel();
        addModelEvent(game.UPDATE_REPORT, [this] { drawReport(); });
        addModelEvent(game.UPDATE_LATTICE, [this] { roundRedraw(); });
        addModelEvent(game.EVENT_MATCHED, [this] { leaveMatching(); });
        // The ready event redraws the frame around the board; with keep set it also goes through
        // setKeepUI, which refills the board or asks for the data it lacks.
        addModelEvent(game.EVENT_READY, [this](bool keep) {
            acReady();
            if (keep) setKeepUI();
        });
        addModelEvent(game.EVENT_OCCUPIED, [this] {
            upLatticeTag();
            upMyLineup();
        });
        addModelEvent(game.EVENT_HIT, [this](TicHit hit) { showHitEffect(hit); });
        // When the event says a battle is playing, the window closes without showing the end;
        // onEnter finds the unread result later and holds the board for it. Otherwise the clocks
        // stop before the end is shown.
        addModelEvent(game.EVENT_OVER, [this](bool playing) {
            if (playing) return close();
            _resultPending = true;
            stopTurnClocks();
            showOverEffect();
        });
        addModelEvent(game.EVENT_LEAVE_FOR_BATTLE, [this] { close(); });
        // These all lead to redraw, whose last step is settleResult. That is how reading the
        // result brings the matching frame back.
        refreshOn(game.UPDATE_STATUS, game.UPDATE_ATTAINMENT, game.EVENT_RESULT_READ,
                  model<LineupModel>().EVENT_UPDATE_EMBTL_ORDER, model<NumberModel>().EVENT_CHANGE_NUMBER,
                  model<BagModel>().EVENT_BAG_INFO_CHANGED);
        // The first entry of a found game that fails leaves it: back to matching.
        addModelEvent(game.EVENT_ENTRY_LOST, [this] { clear(); });
        onUpdate<TicRoundRedraw>([this] { roundRedraw(); });
        // A won cell now holds the player's piece, so the animation plays on the "own" child.
        // Battles that leave the opponent in place are started from drawPiece instead.
        onUpdate<TicQuickBattle>([this](const TicQuickBattle& battle) {
            if (battle.wonCell) startBattleAnim(*battle.wonCell, "own");
            setKeepUI();
        });
        // The old game is settled first. In the other order clear would bring back the match
        // button and hide the cancel button of the search just started.
        onUpdate<TicMatchAgain>([this] {
            settleResult();
            startMatching();
        });
    }

    void onEnter() override {
        ctrl<TictactoeCtrl>().getJZQData();
        // A result left unread, as when the game ended during its battle, still holds the board.
        _resultPending = duel().getOverData().has_value();
        // Comes before setKeepUI, which may draw the cells at once and dereferences the children
        // made here.
        buildCells();
        setKeepUI();
        // The waiting window is reopened only for an end time within the next 20 seconds. With the
        // time at 1000, a stored 1015 reopens it, while 1000 or 1021 does not.
        const std::int64_t wait = variables().getUserVar("ticMatchingWait").asInt64(0);
        const std::int64_t now = serverTime().getTime();
        if (wait > now && wait - now <= kMatchingAtMost && !viewMgr().findShowUI(pop_tic_matching.name)) {
            viewMgr().showUI(pop_tic_matching);
        }
        showHelpPage(0);
    }

    void redraw() override {
        drawTries();
        drawAttainment();
        drawMyHeads();
        drawEnemyHeads();
        settleResult();
    }

    // Once the end of a game has been read, the board goes back to matching.
    void settleResult() {
        // Both conditions are needed: this window has seen or found a finished game, and the model
        // no longer holds its result. Without the flag every redraw on the matching frame would
        // clear it again.
        if (!_resultPending || duel().getOverData()) return;
        _resultPending = false;
        // Repaints the cells from the model, which clear does not do. It also sets the clocks
        // again, so clear has to come second to stop them.
        roundRedraw();
        clear();
    }

    // Leaving by the close button or the back key asks first; the window's own closes do not.
    void willClose(const Callback<>& proceed) override {
        // The frame is read off the widgets: a visible cancel button means a search, a hidden
        // matching panel means the board. Neither a search nor a running game lets the close go
        // ahead unasked.
        const bool matching = _btnCancel->isVisible();
        const bool onBoard = !_pnlMatching->isVisible();
        if (!matching && !duel().inGame()) return proceed();
        // A game that runs while the matching frame is still shown, with no search going on, also
        // closes without a question.
        if (!onBoard && !matching) return proceed();
        const std::string reason = onBoard ? "正在对战中，离开即投降，" : "正在匹配中，";
        viewMgr().showUI(pop_two_btn, {.desc = fillText("上仙，$1是否离开？", reason),
                                       .title = "提示",
                                       .btnStr = {"取消", "确定"},
                                       .cb2 = guard([this, onBoard, proceed] {
                                           if (onBoard) ctrl<TictactoeCtrl>().giveup();
                                           // Safe to call in both cases: on the board the matching
                                           // panel is hidden and the call returns at once.
                                           cancelMatching();
                                           proceed();
                                       })});
    }

    // Timers.

    void tick() {
        // The counts run down locally between redraws, which set them afresh from the model's end
        // times. They stop at zero and an empty count is left alone.
        if (_gameCount) {
            _gameCount = std::max(*_gameCount - 1, 0);
            _txtTimeCount->setString(clock(*_gameCount));
        }
        if (_roundCount) {
            _roundCount = std::max(*_roundCount - 1, 0);
            showRoundCount();
        }
    }

    // A finished game is nobody's turn: its clocks stand still and its turn markers go.
    void stopTurnClocks() {
        // Clearing the counts, not zeroing them, is what makes tick leave the texts as they are.
        _gameCount.reset();
        _roundCount.reset();
        _pnlNow->setVisible(false);
        _txtWait->setVisible(false);
        stopEnemyTurn();
    }

    // Needs a value in the round count; callers set or check it first. The text is green at 11 or
    // more and red from 10 down, and it also pulses from 5 down, zero included.
    void showRoundCount() {
        Text& count = *_txtWaitCount;
        count.setString(clock(*_roundCount));
        count.setTextColor(*_roundCount > 10 ? kHealthyGreen : kWarningRed);
        if (*_roundCount <= 5) count.runAction(pulseTictactoe());
    }

    // Matching.

    void startMatching() {
        const NumberInfo* tries = model<NumberModel>().getNumberInfoByType(TictactoeModel::getTimesId());
        // Without a known, positive number of tries the buy window opens and nothing else changes,
        // so the match button stays ready for another press.
        if (!tries || *tries->freeNumber <= 0) {
            viewMgr().showUI(pop_tic_buy);
            return;
        }
        _btnMatching->setVisible(false);
        _btnCancel->setVisible(true);
        ctrl<TictactoeCtrl>().jzqMatch();
        _matchingLeft = kMatchingFrom;
        showMatchingLabel();
        // Named so that cancelling or finding a game can stop it. The label falls 5, 4, 3, 2, 1, 0
        // and then stays at 0.
        timerRepeats(1, "matching", [this] {
            _matchingLeft = std::max(_matchingLeft - 1, 0);
            showMatchingLabel();
        });
        _pnlMatchingMask->setVisible(true);
        // The effect is looped and held weakly; the test keeps a second start from stacking
        // another on top.
        if (!_matchingEffect) {
            _matchingEffect = playEffect(kTictactoeMatchingEffect, {.loop = true});
        }
        for (const Weak<Widget>& hidden : {_pnlHelp, _btnHelp2, _btnLineup}) hidden->setVisible(false);
    }

    void showMatchingLabel() { _txtMatching->setString(fillText("匹配中...($1s)", _matchingLeft)); }

    // Undoes what startMatching hid, except the help panel, which stays closed until asked for.
    // Dropping the handle lets the next search play the effect again.
    void stopMatchingEffect() {
        if (Effect* effect = _matchingEffect.get()) effect->removeFromParent();
        _matchingEffect = {};
        _pnlMatchingMask->setVisible(false);
        _btnHelp2->setVisible(true);
        _btnLineup->setVisible(true);
    }

    void cancelMatching() {
        // Does nothing unless a search is on screen, so willClose can call it in every case
        // without sending a needless cancel request.
        if (!_pnlMatching->isVisible() || !_btnCancel->isVisible()) return;
        _btnMatching->setVisible(true);
        _btnCancel->setVisible(false);
        cancelTimer("matching");
        ctrl<TictactoeCtrl>().jzqCannelMatch();
        stopMatchingEffect();
    }

    void leaveMatching() {
        cancelTimer("matching");
        _pnlReport->setVisible(true);
        _pnlMatching->setVisible(false);
        stopMatchingEffect();
    }

    // Unknown tries are shown as 0/0 until the number model has them.
    void drawTries() {
        const NumberInfo* tries = model<NumberModel>().getNumberInfoByType(TictactoeModel::getTimesId());
        _txtTimesNum->setString(fillText("$1/$2", tries ? *tries->freeNumber : 0, tries ? *tries->maxNumber : 0));
        _imgTimesGoods->loadTexture(iconMgr::getGoodsSmallIconPath(kTicTokenGoodsId));
        _txtTimesGoodsNum->setString(model<BagModel>().getGoodsCountById(kTicTokenGoodsId));
    }

    // Pages count from 0 and the text from 1: page 0 of five reads 1/5.
    void showHelpPage(int page) {
        _vwHelp->scrollToPage(page, 0);
        _txtPers->setString(fillText("$1/$2", page + 1, kHelpPages));
    }

    void drawAttainment() {
        const auto& info = duel().getAttainmentInfo();
        if (!info) return;
        _txtAttainmentLv->setString(fillText("Lv.$1", *info->achiveLevel));
        // The coefficient comes from the row one above the level reached: level 3 reads row 4. A
        // value of 12500 there shows as 1.25; with no such row the coefficient is 1.
        const TictactoeAchiveLvRow* row = config<TictactoeAchiveLvRow>().find(static_cast<int>(*info->achiveLevel + 1));
        const double coefficient = row ? static_cast<double>(row->para) / 10000 : 1;
        _txtAttainmentNum->setString("成就系数：" + numberText(coefficient));
    }

    // The game frame.

    void setKeepUI() {
        // The board can be drawn only from begin data with a round role and a running game.
        // Failing that, the controller is asked for the state and nothing is drawn here.
        const auto& begin = duel().getBeginData();
        if (begin && begin->roundRole && duel().inGame()) return fullRedraw();
        ctrl<TictactoeCtrl>().getOffLineInfo();
    }

    // Dereferences the begin data without a test, so it may be reached only through the check in
    // setKeepUI.
    void fullRedraw() {
        // Comes first because ending the matching effect shows the lineup button again, and
        // showSides(false) below has to hide it.
        leaveMatching();
        upLatticeTag();
        acReady();
        drawReport();
        upMyLineup();
        const bool mine = duel().getOccupyTheOffensive() == Camp::own;
        _pnlNow->setVisible(mine);
        _txtWait->setVisible(true);
        const std::int64_t now = serverTime().getTime();
        // The model keeps absolute end times, so what is left is the difference to the server's
        // clock: an end at 1600 seen at 1540 gives 60 seconds.
        _gameCount = static_cast<int>(duel().getBeginData()->gameEndTime - now);
        _roundCount = static_cast<int>(duel().getBeginData()->roundEndTime - now);
        _txtTimeCount->setString(clock(*_gameCount));
        showRoundCount();
        stopEnemyTurn();
        if (!mine) startEnemyTurn();
        _imgBg->loadTexture(kBgGame);
        _pnlCenter->setVisible(true);
        showSides(false);
    }

    void roundRedraw() {
        // While the window pop_tic_random is up the round is not redrawn; its clocks and markers
        // wait for a later call.
        if (viewMgr().findShowUI(pop_tic_random.name)) return;
        const std::int64_t now = serverTime().getTime();
        const auto& begin = duel().getBeginData();
        // Without begin data the current time stands in for the end, which gives 0 seconds and not
        // a huge negative number.
        _gameCount = static_cast<int>((begin ? begin->gameEndTime : now) - now);
        _txtTimeCount->setString(clock(*_gameCount));
        upLatticeTag();
        upMyLineup();
        // Unlike fullRedraw this also runs after a game has ended, so the turn counts as the
        // player's only while the game is on.
        const bool mine = duel().inGame() && duel().getOccupyTheOffensive() == Camp::own;
        _pnlNow->setVisible(mine);
        _txtWait->setVisible(mine);
        _roundCount = static_cast<int>((begin ? begin->roundEndTime : now) - now);
        showRoundCount();
        stopEnemyTurn();
        if (!mine && duel().inGame()) startEnemyTurn();
    }

    // Stops any earlier run first, so repeated redraws within one turn do not double the timers.
    void startEnemyTurn() {
        stopEnemyTurn();
        _pnlReady->setVisible(true);
        const auto& begin = duel().getBeginData();
        _enemyLeft = static_cast<int>((begin ? begin->roundEndTime : 0) - serverTime().getTime());
        showEnemyLeft();
        // Ends itself: starting from 3 it shows 3, 2 and 1, and the third tick stops both timers
        // and hides the panel. A start at or below zero shows 0 and stops on the first tick.
        timerRepeats(1, "enemyTurn", [this] {
            --_enemyLeft;
            if (_enemyLeft <= 0) return stopEnemyTurn();
            showEnemyLeft();
        });
        _hop = 0;
        timerRepeats(0.1, "hop", [this] {
            // Walks 1 to 8 and round again: 0 gives 1, 7 gives 8, and 8 gives 1.
            _hop = _hop % kHops + 1;
            // A hop lasts 0.24 seconds and the next widget starts after 0.1, which makes a wave.
            // The same widget is used again after 0.8 seconds, when it has long returned to its
            // place, so the moves do not add up.
            _hops[static_cast<size_t>(_hop)]->runAction(
                act::sequence(act::moveBy(0.12, {0, 20}), act::moveBy(0.12, {0, -20})));
        });
    }

    void showEnemyLeft() { _txtDiTime->setString(fillText("($1s)", std::max(_enemyLeft, 0))); }

    void stopEnemyTurn() {
        cancelTimer("enemyTurn");
        cancelTimer("hop");
        _pnlReady->setVisible(false);
    }

    void acReady() {
        _pnlTop->setVisible(true);
        _imgBg->loadTexture(kBgGame);
        _pnlCenter->setVisible(true);
        showSides(false);
        const auto& opponent = duel().getEheadInfo();
        Image& portrait = *_enemyPortrait;
        // An opponent without a configured id keeps the portrait already shown.
        if (opponent && opponent->confId.value() != 0) {
            portrait.loadTexture(getIconById(opponent->confId, MODEL_ICON_TYPE::ICON));
        }
        drawEnemyHeads();
        _txtTitleTime->setVisible(true);
    }

    void drawEnemyHeads() {
        const std::vector<M_Pvp::OtherPiece> states = duel().orderedEheadStates();
        for (int head = 1; head <= kTictactoeHeads; ++head) {
            const EnemyHead& cell = _enemyHeads[static_cast<size_t>(head)];
            const bool shown = head <= std::ssize(states);
            cell.cell->setVisible(shown);
            if (!shown) continue;
            // Head 1 is the opponent's portrait and has no state; badges and state texts start
            // with the second head.
            cell.badge->setVisible(head > 1);
            if (head == 1) continue;
            // The state comes from outside and indexes two arrays of three, so it is forced into
            // range: 0 is drawn as 1 and 5 as 3.
            const std::int64_t status = std::clamp<std::int64_t>(*states[static_cast<size_t>(head - 1)].status, 1, 3);
            cell.badge->loadTexture(kStateBadges[static_cast<size_t>(status - 1)]);
            cell.state->setString(std::string(StateName[static_cast<size_t>(status - 1)]));
        }
    }

    void drawMyHeads() {
        const Grids disciples = model<LineupModel>().getDiscipleList();
        for (int head = 1; head <= kTictactoeHeads; ++head) {
            const OwnHead& cell = _ownHeads[static_cast<size_t>(head)];
            const bool shown = head <= std::ssize(disciples);
            cell.cell->setVisible(shown);
            if (!shown) continue;
            const LineupGrid& grid = *disciples[static_cast<size_t>(head - 1)];
            const Item* item = model<BagModel>().getGoodsInfoByItemId(*grid.discItemId);
            // A grid whose item is not in the bag keeps its cell visible but is not refilled.
            if (!item) continue;
            cell.item->updateData(
                {.goodsId = *item->goodsId, .amount = 1, .quality = static_cast<int>(*item->discipleData->quality)});
            cell.power->setString(*grid.fightPoint);
            cell.lv->setString(fillText("Lv.$1", *item->discipleData->level));
        }
        // Health, state and cover are left to upMyLineup, which board events also call alone when
        // the pictures have not changed.
        upMyLineup();
    }

    void upMyLineup() {
        const Grids disciples = model<LineupModel>().getDiscipleList();
        for (int head = 1; head <= std::min<int>(kTictactoeHeads, static_cast<int>(disciples.size())); ++head) {
            const OwnHead& cell = _ownHeads[static_cast<size_t>(head)];
            // The duel has no state for a disciple outside a game; such a head is drawn as
            // standing by with full health.
            const TicOwnState* state =
                duel().getMyDiscipleInfoByIndex(*disciples[static_cast<size_t>(head - 1)]->discItemId);
            Text& hp = *cell.hp;
            hp.setTextColor(kHealthyGreen);
            int percent = 100;
            LineupType status = LineupType::Standby;
            if (state) {
                status = state->status;
                // A fallen disciple shows 0% whatever health the record still carries.
                percent = status == LineupType::Fail ? 0 : ticHpPercent(state->leftHp, state->hp);
                // Red at exactly 0, yellow from 1 to 99, green at 100.
                hp.setTextColor(percent == 0 ? kWarningRed : (percent < 100 ? kTictactoeYellow : kHealthyGreen));
            }
            hp.setString(fillText("$1%", percent));
            // The state's value, counted from 1, doubles as the index into the names and badges
            // once one is taken off.
            const size_t index = static_cast<size_t>(status) - 1;
            cell.state->setString(std::string(StateName[index]));
            cell.badge->loadTexture(kStateBadges[index]);
            cell.mask->setVisible(status != LineupType::Standby);
        }
    }

    // Switches what belongs to the matching frame, including the level texts on the player's
    // heads. Hiding also shuts the help panel and the lineup window, which may still be open when
    // a game begins.
    void showSides(bool shown) {
        for (const Weak<Widget>& side : _sides) side->setVisible(shown);
        for (int head = 1; head <= kTictactoeHeads; ++head) _ownHeads[static_cast<size_t>(head)].lv->setVisible(shown);
        if (!shown) {
            _pnlHelp->setVisible(false);
            viewMgr().closeUI(pop_lineup_embattle.name);
        }
    }

    // Puts the window back into the matching frame. It does not touch the cells or what they show;
    // settleResult repaints them beforehand.
    void clear() {
        _vwTxt->removeAllItems();
        _pnlMatching->setVisible(true);
        _btnMatching->setVisible(true);
        for (const Weak<Widget>& hidden :
             {_btnCancel, _txtWait, _pnlReport, _pnlTop, _pnlTips, _txtTitleTime, _pnlCenter})
            hidden->setVisible(false);
        _imgBg->loadTexture(kBgIdle);
        _gameCount.reset();
        _roundCount.reset();
        stopEnemyTurn();
        showSides(true);
    }

    // The report lines.

    void drawReport() {
        ListView& list = *_vwTxt;
        // The whole list is rebuilt on each report change, so no line is doubled and links always
        // belong to the current text.
        list.removeAllItems();
        const float width = list.getContentSize().width;
        for (const std::string& line : duel().getReport()) {
            auto label = std::make_unique<HTMLLabel>(RichTextParams{.text = line, .textWidth = width, .fontSize = 22});
            // A link in a line carries the number of the battle to replay; a value that is not a
            // number does nothing.
            label->addInnerActionHandler(guard([](const MarkupValue& value) {
                if (const std::optional<double> number = value.number()) {
                    ctrl<TictactoeCtrl>().replay(static_cast<int>(*number));
                }
            }));
            list.pushBackCustomItem(std::move(label));
        }
        list.jumpToBottom();
    }

    // The cells.

    Widget& cellOf(int pos) { return *_cells[static_cast<size_t>(pos)]; }

    void buildCells() {
        const Widget& piece = *_pnlOwn;
        for (int pos = 1; pos <= kCells; ++pos) {
            Widget& cell = cellOf(pos);
            // The plus is the first child added, so finding it means the cell is complete and
            // entering the window again adds nothing.
            if (cell.getChildByName("imgAdd")) continue;
            auto plus = std::make_unique<Image>(kPlus);
            plus->setName("imgAdd");
            plus->setContentSize({96, 96});
            plus->setPosition(middleOfTictactoe(cell));
            plus->setVisible(false);
            // Started once and repeated for good; drawCell only shows or hides the plus and never
            // restarts the pulse.
            plus->runAction(act::repeatForever(act::sequence(act::spawn(act::scaleTo(0.8, 1.2F), act::fadeTo(0.8, 255)),
                                                             act::spawn(act::scaleTo(0.8, 1), act::fadeTo(0.8, 80)))));
            cell.addChild(std::move(plus));
            // Each cell gets three copies of the same piece up front, named after the tags that
            // drawCell looks for. A change of state then only swaps visibility.
            for (const std::string_view name : {"imgHideCard", "own", "enemy"}) {
                Widget& copy = piece.cloneInto(cell);
                copy.setName(std::string(name));
                copy.setVisible(false);
                copy.setPosition(middleOfTictactoe(cell));
                // The copies cover the cell, so they must let touches through to the handler set
                // on the cell itself.
                copy.setTouchEnabled(false);
                const bool theirs = name != "own";
                child<LoadingBar>(copy, "barHp").loadTexture(theirs ? kEnemyBar : kOwnBar);
                widget(copy, "imgHp").setVisible(name != "imgHideCard");
                if (name == "imgHideCard") image(copy, "item").loadTexture(kCardBack);
                // Frame 2 marks the player's piece, frame 1 the other two. Its glow is created
                // hidden and is shown by drawCell for held positions.
                Widget& frame = widget(copy, theirs ? "imgFrame1" : "imgFrame2");
                playEffect(kTictactoeGlow,
                           {.parent = &frame, .loop = true, .animation = theirs ? "effect_2" : "effect_1"})
                    .setVisible(false);
            }
            cell.onTouch(guard([this, pos](const TouchEvent& touch) {
                // The cell shrinks on the first touch, and every other phase puts it back to full
                // size, so a cancelled press does not leave it small.
                cellOf(pos).setScale(touch.began() ? 0.8F : 1);
                // The tag is looked up at the moment of release, so one handler stays right
                // through all later redraws.
                if (touch.ended()) cellAction(_cellTags[static_cast<size_t>(pos)], pos);
            }));
        }
    }

    // Works in two passes: the first settles a kind for each cell and stores it in the model, the
    // second draws them all from there.
    void upLatticeTag() {
        const bool mine = duel().inGame() && duel().getOccupyTheOffensive() == Camp::own;
        for (int pos = 1; pos <= kCells; ++pos) {
            std::optional<LatticeType> kind = duel().getLatticeUiInfo(pos);
            // A stored empty cell follows the turn: the plus becomes nothing on the opponent's
            // turn and comes back on the player's.
            if (kind == LatticeType::imgAdd && !mine) kind = LatticeType::null;
            if (kind == LatticeType::null && mine) kind = LatticeType::imgAdd;
            // Reached only for a cell without a stored kind, which is then worked out from its
            // record: empty, the player's, or the opponent's, open once attacked and face down
            // before that.
            if (!kind) {
                const M_Pvp::Lattice cell = duel().getLatticeLineupInfo(pos);
                if (*cell.occupant == 0) {
                    kind = mine ? LatticeType::imgAdd : LatticeType::null;
                } else if (isOwnSide(*cell.occupant)) {
                    kind = LatticeType::own;
                } else {
                    kind = *cell.isAttack > 0 ? LatticeType::enemy : LatticeType::imgHideCard;
                }
            }
            duel().setLatticeUiInfo(pos, *kind);
        }
        // Read before the drawing pass, because drawCell takes the highlighted frames from it. The
        // end lines use the same map later.
        _posState = duel().getPosState();
        for (int pos = 1; pos <= kCells; ++pos) drawCell(pos, *duel().getLatticeUiInfo(pos));
    }

    void drawCell(int pos, LatticeType kind) {
        Widget& cell = cellOf(pos);
        const std::string_view tag = LatticeTag[static_cast<size_t>(kind)];
        for (const std::string_view name : {"imgAdd", "imgHideCard", "own", "enemy"}) {
            cell.getChildByName(name)->setVisible(name == tag);
        }
        _cellTags[static_cast<size_t>(pos)] = std::string(tag);
        // A cell without a piece is finished here; the two frames exist only on the copies.
        if (kind == LatticeType::null || kind == LatticeType::imgAdd) return;
        auto& child = static_cast<Widget&>(*cell.getChildByName(tag));
        const M_Pvp::Lattice record = duel().getLatticeLineupInfo(pos);
        if (kind == LatticeType::imgHideCard) {
            const GoodsId goods = TictactoeModel::getDiscipleConfId(*record.confId);
            GoodsId& drawn = _drawn[static_cast<size_t>(pos)][0];
            // The appear effect plays when the card differs from the one last drawn here, so a
            // plain redraw of the same card stays still.
            if (goods != drawn || drawn.value() == 0) playEffect(kAppear, {.parent = &child});
            drawn = goods;
        } else {
            drawPiece(pos, child, record, kind == LatticeType::own);
        }
        for (const char* frameName : {"imgFrame1", "imgFrame2"}) {
            Widget& frame = widget(child, frameName);
            // The name is compared as a string view because comparing two character pointers would
            // compare addresses. The result leaves frame 2 for the player's piece and frame 1 for
            // the others.
            frame.setVisible((frameName == std::string_view("imgFrame2")) == (kind == LatticeType::own));
            // An earlier highlight may have been stopped halfway through its fade, so the action
            // is ended and full opacity restored before the frame is used again.
            frame.stopAllActions();
            frame.setOpacity(255);
            for (Node* glow : frame.getChildren()) glow->setVisible(false);
        }
        // Positions in this map get a glowing, pulsing frame in the colour of the side that holds
        // them; all others stop here with a still frame.
        const auto held = _posState.find(pos);
        if (held == _posState.end()) return;
        Widget& frame = widget(child, isOwnSide(held->second) ? "imgFrame2" : "imgFrame1");
        frame.setVisible(true);
        for (Node* glow : frame.getChildren()) glow->setVisible(true);
        frame.runAction(
            act::repeatForever(act::sequence(act::fadeTo(0.3, 255), act::delay(0.3), act::fadeTo(0.3, 80))));
    }

    void drawPiece(int pos, Widget& piece, const M_Pvp::Lattice& record, bool own) {
        const GoodsId goods = TictactoeModel::getDiscipleConfId(*record.confId);
        // Without a goods id there is no picture to load, and the piece keeps what it showed
        // before.
        if (goods.value() == 0) return;
        Image& picture = image(piece, "item");
        // The player's disciples take their icon through the goods' model, the opponent's directly
        // from the configured id.
        picture.loadTexture(own ? getIconByModelId(getModelIdByGoodsId(goods), MODEL_ICON_TYPE::ICON)
                                : getIconById(goods, MODEL_ICON_TYPE::ICON));
        GoodsId& drawn = _drawn[static_cast<size_t>(pos)][own ? 1 : 2];
        if (goods != drawn) playEffect(kAppear, {.parent = &picture});
        drawn = goods;
        const int percent = ticHpPercent(*record.leftHp, *record.hp);
        // A battle's animation over the piece has bars of the same names: the piece's own are its children.
        child<LoadingBar>(piece, "imgHp/barHp").setPercent(static_cast<float>(percent));
        Text& hp = ownChild<Text>(piece, "txtHp");
        hp.setString(fillText("$1%", percent));
        hp.setTextColor(percent <= 30 ? kWarningRed : Color::white);
        // The cover grows with the health lost: at 40 percent left it is 95 * 60 / 100 = 57 high.
        widget(piece, "pnlMaskHp").setContentSize({kMaskSide, kMaskSide * static_cast<float>(100 - percent) / 100});
        // Redraws are what start the animation on an opposing piece, since it may have been face
        // down until this very draw.
        if (!own) triggerBattleAnim(pos);
    }

    void cellAction(const std::string& tag, int pos) {
        // Checks run from general to special: a finished game, then the tag, then whether anyone
        // is left to send. A press outside the player's turn is dropped without a tip.
        if (!duel().inGame()) return viewMgr().showTip("上仙本次对战已经结束");
        if (tag == "imgAdd") {
            viewMgr().showUI(sys_tic_select, {.index = pos, .isBattle = false});
        } else if (tag == "imgHideCard" || tag == "enemy") {
            if (!duel().hasStandby()) return viewMgr().showTip("您已经没有可以派遣的道友");
            if (duel().getOccupyTheOffensive() != Camp::own) return;
            // With nothing stored, the default lies one second in the past and the tip is shown. A
            // stored time still ahead skips the tip and opens the selection directly.
            const std::int64_t silence = variables().getUserVar("ticTipTime").asInt64(serverTime().getTime() - 1);
            if (serverTime().getTime() < silence) {
                viewMgr().showUI(sys_tic_select, {.index = pos, .isBattle = true});
            } else {
                viewMgr().showUI(pop_tic_tip, {.index = pos});
            }
        } else {
            viewMgr().showTip("上仙不可对该位置进行操作");
        }
    }

    // The quick battle animation and the banners.

    // The last battle fought at an opposing cell plays once on the piece it revealed.
    void triggerBattleAnim(int pos) {
        const std::vector<TicBattlePtr>& battles = duel().getBattleReport();
        // Only the newest battle counts, so redrawing the other cells starts nothing.
        if (battles.empty() || *battles.back()->occupyData.pos != pos) return;
        int& started = _animStarted[static_cast<size_t>(pos)];
        const int number = static_cast<int>(battles.size());
        // The number of battles so far identifies the battle. If the third was fought at cell 5,
        // that cell stores 3 and further redraws do nothing until a fourth is fought there.
        if (started == number) return;
        // Stored before quick mode is checked, so switching it on later does not play a battle
        // that has already passed.
        started = number;
        startBattleAnim(pos, "enemy");
    }

    void startBattleAnim(int pos, std::string_view childName) {
        if (!TictactoeCtrl::quickMode() || duel().getBattleReport().empty()) return;
        auto& host = static_cast<Widget&>(*cellOf(pos).getChildByName(childName));
        // A second battle on the same cell replaces the running animation and does not lie on top
        // of it.
        if (Node* old = host.getChildByName("pnlAnim")) old->removeFromParent();
        const TicBattlePtr battle = duel().getBattleReport().back();
        // The animation's own bars stand in for the piece's while it plays.
        widget(host, "txtHp").setVisible(false);
        widget(host, "imgHp").setVisible(false);
        Widget& anim = _pnlAnim->cloneInto(host);
        anim.setName("pnlAnim");
        anim.setVisible(true);
        anim.setPosition(middleOfTictactoe(host));
        _pnlTouchEnabled->setVisible(true);
        // Makes busy report true from here until closeBanner empties the list, which holds back
        // the end of the game.
        _anims.push_back(pos);

        const std::optional<ItemId> attacker = duel().getItemIdBylineupIndex(*battle->occupyData.lineupIndex);
        const TicOwnState* own = attacker ? duel().getMyDiscipleInfoByIndex(*attacker) : nullptr;
        const bool won = *battle->reply.ret == 2;
        // Health before the fight is what is left plus what was taken: 40 left and 35 taken gives
        // 75. The clamps keep both bars within 0 to 100 and stop the loss from exceeding the
        // start.
        const int before =
            std::clamp<int>(static_cast<int>(*battle->reply.leftHpRatio + *battle->reply.attHpRatio), 0, 100);
        const int taken = std::clamp<int>(static_cast<int>(*battle->reply.attHpRatio), 0, before);
        Widget& mine = widget(anim, "pnl1");
        Widget& theirs = widget(anim, "pnl2");
        if (own) {
            image(mine, "imgIcon")
                .loadTexture(getIconByModelId(getModelIdByGoodsId(own->confId), MODEL_ICON_TYPE::ICON));
        }
        image(theirs, "imgIcon").loadTexture(getIconById(battle->confId, MODEL_ICON_TYPE::ICON));
        setBar(anim, 1, 100);
        setBar(anim, 2, before);
        maskTo(mine, 100);
        const Size defender = theirs.getContentSize();
        widget(theirs, "pnlMask")
            .setContentSize({defender.width, defender.height * static_cast<float>(100 - before) / 100});
        // The animation can be removed while steps are still waiting, so each step asks the weak
        // handle for a live widget first.
        const Weak<Widget> handle(anim);
        // Steps run at 0, 1 and 2 seconds. From 75 with 35 taken, the defender goes to 64, 52 and
        // 40; a losing attacker goes to 67, 34 and 0, and a winning one stays at 100.
        for (int step = 1; step <= 3; ++step) {
            anim.runAction(
                act::sequence(act::delay(step - 1.0), act::call(guard([this, handle, step, won, before, taken] {
                                  Widget* live = handle.get();
                                  if (!live) return;
                                  if (!won) stepTo(*live, 1, 100 - 100 * step / 3);
                                  stepTo(*live, 2, before - taken * step / 3);
                              }))));
        }
        // Three seconds leave the last step, begun at two, its full second before the banner
        // appears.
        anim.runAction(
            act::sequence(act::delay(3), act::call(guard([this, won] { showBanner(won ? bannerWon : bannerLost); }))));
    }

    void setBar(Widget& anim, int side, int percent) {
        Widget& bar = widget(anim, fillText("imgHp$1", side));
        child<LoadingBar>(bar, "barHp").setPercent(static_cast<float>(percent));
        text(bar, "txtHp").setString(fillText("$1%", percent));
    }

    // Moves the bar and the cover together; the percent text belongs to the bar but is driven by
    // maskTo.
    void stepTo(Widget& anim, int side, int percent) {
        Widget& bar = widget(anim, fillText("imgHp$1", side));
        child<LoadingBar>(bar, "barHp").setPercent(static_cast<float>(percent), 1);
        maskTo(widget(anim, fillText("pnl$1", side)), percent, &text(bar, "txtHp"));
    }

    // The grey cover of a portrait grows to the share of hp lost in ten steps a tenth of a second apart, the text
    // following the cover and ending on the percent itself.
    void maskTo(Widget& panel, int percent, Text* text = nullptr) {
        Widget& mask = widget(panel, "pnlMask");
        const Size size = panel.getContentSize();
        const float target = size.height * static_cast<float>(100 - percent) / 100;
        // Starts from the present height, so a step that interrupts another carries on from where
        // it stood without a jump.
        const float start = mask.getContentSize().height;
        mask.stopActionByTag(kMaskTag);
        const Weak<Widget> cover(mask);
        const Weak<Text> label(text);
        // The counter is shared because the callback captures by value and runs ten times; a plain
        // captured number could not be raised there.
        auto step = std::make_shared<int>(0);
        mask.runAction(
            act::repeat(act::sequence(act::delay(0.1), act::call(guard([=] {
                                          Widget* live = cover.get();
                                          if (!live) return;
                                          const int at = ++*step;
                                          // With a height of 100, a start of 0 and a target of 60,
                                          // the fifth step gives 30 and the text reads 70%.
                                          const float height = start + (target - start) * static_cast<float>(at) / 10;
                                          live->setContentSize({size.width, height});
                                          Text* shown = label.get();
                                          if (!shown) return;
                                          const int covered =
                                              size.height > 0 ? static_cast<int>(height * 100 / size.height) : 0;
                                          shown->setString(fillText("$1%", at == 10 ? percent : 100 - covered));
                                      }))),
                        10),
            kMaskTag);
    }

    // Banner ids start at 1 and index the picture and effect names at one less. Stopping earlier
    // actions keeps a former banner's timer from closing this one too soon.
    void showBanner(int id) {
        Widget& tips = *_pnlTips;
        tips.stopAllActions();
        tips.runAction(
            act::sequence(act::delay(0.2), act::show(), act::delay(2), act::call(guard([this] { closeBanner(); }))));
        image(tips, "imgTip")
            .loadTexture(fillText("res/csbimages/tictactoe/$1.png", Tips[static_cast<size_t>(id - 1)]));
        playEffect(kBanner, {.parent = &tips, .animation = std::string(TipsEffect[static_cast<size_t>(id - 1)])});
    }

    // The common end of banners, timed or touched: it removes the animations, gives the pieces
    // their own bars back and lets a waiting end of game go ahead.
    void closeBanner() {
        Widget& tips = *_pnlTips;
        tips.stopAllActions();
        tips.setVisible(false);
        const std::vector<TicBattlePtr>& battles = duel().getBattleReport();
        const bool won = !battles.empty() && *battles.back()->reply.ret == 2;
        for (const int pos : _anims) {
            // The list holds only cell numbers, not which piece carried the animation, so both are
            // restored.
            for (const std::string_view name : {"own", "enemy"}) {
                auto& host = static_cast<Widget&>(*cellOf(pos).getChildByName(name));
                if (Node* anim = host.getChildByName("pnlAnim")) anim->removeFromParent();
                widget(host, "txtHp").setVisible(true);
                widget(host, "imgHp").setVisible(true);
            }
            if (won)
                playEffect(kFlourish, {.parent = &cellOf(pos),
                                       .position = Vec2{cellOf(pos).getContentSize().width / 2,
                                                        cellOf(pos).getContentSize().height / 2 - 50}});
        }
        // Emptied, and the banner hidden above, before the end is shown: otherwise showOverEffect
        // would still find the board busy and put it off again.
        _anims.clear();
        _pnlTouchEnabled->setVisible(false);
        if (!duel().inGame() && _overPending) showOverEffect();
    }

    void showHitEffect(TicHit hit) {
        Widget& cell = cellOf(hit.pos);
        playEffect(kTictactoeHit,
                   {.parent = &cell,
                    .position = Vec2{cell.getContentSize().width / 2, cell.getContentSize().height / 2 - 40}});
        // The hit gets 0.3 seconds before the board changes under it. A surviving piece leads to a
        // full refresh and the held banner, a fallen one to new cells, a new lineup and the fell
        // banner.
        timerAfter(0.3, [this, hit] {
            if (hit.leftHp > 0) {
                setKeepUI();
                showBanner(bannerHeld);
            } else {
                upLatticeTag();
                upMyLineup();
                showBanner(bannerFell);
            }
        });
    }

    // The end of a game.

    bool busy() { return !_anims.empty() || _pnlTips->isVisible(); }

    void showOverEffect() {
        // Set before the busy test, so that a refused call leaves a note for closeBanner, which
        // calls again once the banner has gone.
        _overPending = true;
        if (busy()) return;
        _overPending = false;
        _pnlCenter->setVisible(true);
        // Leaves the lit lines three seconds on the board before the result window may open.
        timerAfter(3, "result", [this] { resultCheck(); });
        // Each full line lights through its middle cell.
        for (const int line : TictactoeModel::completeLines(_posState)) {
            // The effect spans the whole line, so it is placed once, on the second of the line's
            // three cells.
            const int middle = PosIndex[static_cast<size_t>(line)][1];
            Widget& cell = cellOf(middle);
            const auto which = static_cast<OverLine>(line);
            // One animation serves straight lines and is turned by 90 degrees for rows; the two
            // diagonals have an animation each.
            const bool row = which == OverLine::top || which == OverLine::centerHorizontal || which == OverLine::bottom;
            const bool diagonal = which == OverLine::X1 || which == OverLine::X2;
            Effect& effect = playEffect(
                kEndLine, {.parent = &cell,
                           .animation = diagonal ? (which == OverLine::X1 ? "effect_3" : "effect_2") : "effect_1"});
            effect.setName(std::string(OverEffectPos[static_cast<size_t>(line)]));
            if (row) effect.setRotation(90);
        }
    }

    void resultCheck() {
        if (busy()) return;
        // Three things must hold: the game is over, the result is not already open, and the window
        // has not gone back to matching in the meantime.
        if (!duel().inGame() && !viewMgr().findShowUI(pop_tic_result.name) && !_pnlMatching->isVisible()) {
            viewMgr().showUI(pop_tic_result);
        }
    }

    PressLock _matchLock{*this, "matchLock", 0.5};
    // Weak, because the effect belongs to the scene and may be gone before the search ends.
    Weak<Effect> _matchingEffect;
    int _matchingLeft = kMatchingFrom;
    int _enemyLeft = 0;
    int _hop = 0;
    // Empty means the clock is stopped, which differs from zero, where tick still refreshes the
    // text.
    std::optional<int> _gameCount;
    std::optional<int> _roundCount;
    std::map<int, std::int64_t> _posState;
    std::array<std::string, kCells + 1> _cellTags;
    // For each cell, the goods last drawn on its three pieces: 0 for the face-down card, 1 for the
    // player's, 2 for the opponent's. It decides when the appear effect plays.
    std::array<std::array<GoodsId, 3>, kCells + 1> _drawn{};
    std::array<int, kCells + 1> _animStarted{};
    // Cells with a battle animation on them. closeBanner is the one place that empties it.
    std::vector<int> _anims;
    // The game has ended but its lines are still waiting for an animation or banner to finish.
    bool _overPending = false;
    // The end of a game is on the board until the player has read it.
    bool _resultPending = false;

    struct EnemyHead {
        Weak<Widget> cell;
        Weak<Image> badge;
        Weak<Text> state;
    };
    // findWidgets fills this with named initialisers, which C++ requires in declaration order, so
    // moving a field means moving it there too.
    struct OwnHead {
        Weak<Widget> cell;
        Weak<ItemCell> item;
        Weak<Text> power;
        Weak<Text> lv;
        Weak<Text> hp;
        Weak<Text> state;
        Weak<Image> badge;
        Weak<Widget> mask;
    };
    Found<Widget> _pnlReport{this, "pnlReport"};
    Found<Widget> _pnlCenter{this, "pnlCenter"};
    Found<Widget> _pnlHelp{this, "pnlHelp"};
    Found<Widget> _pnlTips{this, "pnlTips"};
    Found<Widget> _pnlReady{this, "pnlReady"};
    Found<Widget> _pnlMatchingMask{this, "pnlMatchingMask"};
    Found<Widget> _pnlMatching{this, "pnlMatching"};
    Found<Widget> _pnlNow{this, "pnlNow"};
    Found<Widget> _pnlTop{this, "pnlTop"};
    Found<Widget> _pnlTouchEnabled{this, "pnlTouchEnabled"};
    Found<Widget> _btnMatching{this, "btnMatching"};
    Found<Widget> _btnCancel{this, "btnCancel"};
    Found<Widget> _btnHelp2{this, "btnHelp2"};
    Found<Widget> _btnLineup{this, "btnLineup"};
    Found<Image> _imgBg{this, "imgBg"};
    Found<PageView> _vwHelp{this, "vwHelp"};
    Found<Text> _txtPers{this, "txtPers"};
    Found<ListView> _vwTxt{this, "vwTxt"};
    Found<Text> _txtTimeCount{this, "txtTimeCount"};
    Found<Widget> _txtWait{this, "txtWait"};
    Found<Text> _txtWaitCount{this, _txtWait, "txt"};
    Found<Text> _txtMatching{this, "txtMatching"};
    Found<Text> _txtDiTime{this, "txtDiTime"};
    Found<Widget> _txtTitleTime{this, "txtTitleTime"};
    Found<Widget> _pnlSubTimes{this, "pnlSubTimes"};
    Found<Text> _txtTimesNum{this, _pnlSubTimes, "txtNum"};
    Found<Image> _imgTimesGoods{this, _pnlSubTimes, "imgGoods"};
    Found<Text> _txtTimesGoodsNum{this, _pnlSubTimes, "txtGoodsNum"};
    Found<Widget> _pnlAttainment{this, "pnlAttainment"};
    Found<Text> _txtAttainmentLv{this, _pnlAttainment, "txtLv"};
    Found<Text> _txtAttainmentNum{this, _pnlAttainment, "txtNum"};
    // Used as a pattern as well as a widget: buildCells clones it three times into each cell.
    Found<Widget> _pnlOwn{this, "pnlOwn"};
    // The pattern for battle animations; each one is a clone placed on a piece and removed
    // afterwards.
    Found<Widget> _pnlAnim{this, "pnlAnim"};
    Weak<Image> _enemyPortrait;
    std::vector<Weak<Widget>> _sides;
    std::array<Weak<Image>, kHops + 1> _hops;
    std::array<Weak<Widget>, kCells + 1> _cells;
    std::array<EnemyHead, kTictactoeHeads + 1> _enemyHeads;
    std::array<OwnHead, kTictactoeHeads + 1> _ownHeads;
};

VIEW_CLASS(sys_tictactoe, SysTictactoe, {.desc = "井字对决", .wtype = VC::SYSTEM, .wneed = VC::TOP, .closeCheck = true})

}  // namespace cloudstep
