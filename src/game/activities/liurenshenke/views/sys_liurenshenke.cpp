// The liurenshenke board: eight cards turned for tokens at a rising cost, each revealing one entry of the pool, a
// board that resets itself once all are up, a paid reset, and chests along the count of turns.
#include <set>

#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/liurenshenke/liurenshenke_ctrl.h"
#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/activities/liurenshenke/liurenshenke_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/res_type.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/chest_bar.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLiurenshenkeGlow = 5163;
constexpr int kLiurenshenkeFlipSound = 6038;
// A flip is made of two such quarters, so a single turned card takes 0.4 in all and the flip back
// of a full board 1.0.
constexpr double kTurnQuarter = 0.2;
constexpr double kResetQuarter = 0.5;
// Stands in as a card's face when its row names no pool entry, or names one without a usable
// reward, so drawing code needs no empty case.
constexpr GoodsAmount kPlaceholder{ResType::YUANBAO, 1};
// The first index is the chest, the second its look as drawStrip works it out: 0 not reached, 1
// reached and waiting, 2 taken. A waiting second chest, for instance, uses [1][1],
// baoxiang_0009.png.
constexpr std::array<std::array<std::string_view, 3>, 4> kLiurenshenkeChestLooks{{
    {"baoxiang_0010.png", "baoxiang_0012.png", "baoxiang_0011.png"},
    {"baoxiang_0007.png", "baoxiang_0009.png", "baoxiang_0008.png"},
    {"baoxiang_0004.png", "baoxiang_0006.png", "baoxiang_0005.png"},
    {"baoxiang_0001.png", "baoxiang_0003.png", "baoxiang_0002.png"},
}};

// A turn runs in stages: turn() remembers the card, blocks input and sends the request; the push
// that answers starts flipTurned(); the end of the flip redraws the board, which unblocks it,
// shows the prize and lets autoReset() start if all cards are up. _turning, _flipping and _blocked
// carry this between callbacks, so a change to one stage has to keep all three in step.
class SysLiurenshenke : public View<> {
    void initEventFunc() override {
        onClick("btnTaskReward", [this] {
            if (_blocked) return;
            if (!conf().eTime) return viewMgr().showTip("活动已结束");
            viewMgr().showUI(pop_liurenshenke_task);
        });
        onClick("btnNowReward", [this] {
            if (!_blocked) openPool();
        });
        onClick("btnReset", [this] {
            if (!_blocked) paidReset();
        });
        onClick("btnAdd", [this] {
            if (!_blocked) ctrl<LiurenCtrl>().openTokenPurchase(guard([] {}));
        });
        for (int i = 1; i <= kBoardCards; ++i) {
            back(i).onTouch(guard([this, i](const TouchEvent& touch) { touchBack(i, touch); }));
        }
        for (int i = 1; i <= 4; ++i) {
            onClick(fmt::format("box{}", i), [this, i] {
                if (!_blocked) tapChest(i);
            });
        }
        addModelEvent(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kLiuren}),
                      [this](const ActivityState& actData) { onPush(actData); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) { drawTokens(); });
    }

    void onEnter() override {
        // Comes first because the reset price, the turn cost, the token and the chests drawn below
        // are all read from _rows.
        readRows();
        drawReset();
        drawBoard();
        drawStrip();
    }

    ActConfView conf() const { return model<ActivityModel>().getActConfigById(kLiuren); }
    const ActivityState* state() const { return model<ActivityModel>().getLimitDataById(kLiuren); }
    const ActivitySubState* sub(int subId) const { return model<ActivityModel>().setSubData(kLiuren, subId); }
    Widget& cardAt(int i) { return widget(fmt::format("pnlCard{}", i)); }
    Widget& back(int i) { return widget(cardAt(i), "imgBack"); }

    void readRows() { _rows = readLiurenRows(conf()); }

    // In the activity's extraData, entry 0 counts the turns and entry 1 the resets used. Either
    // may be absent and then reads as 0.
    std::int64_t turns() const { return state() && !state()->extraData.empty() ? state()->extraData[0] : 0; }
    std::int64_t resetsLeft() const {
        const std::int64_t used = state() && state()->extraData.size() > 1 ? state()->extraData[1] : 0;
        // This can fall below 0 if the used count exceeds the cap, so callers test for <= 0 and
        // drawReset clamps the shown number.
        return _rows.resetCap() - used;
    }

    // Every change of the board comes as a push; a push that begins with a chest row changes only the strip.
    void onPush(const ActivityState& actData) {
        readRows();
        // Rows above 100 are chests here, so a push starting at 101 goes to the strip alone.
        // Returning early also leaves _turning and _blocked untouched, so a chest push can't end a
        // turn that still waits for its card. An absent or empty list falls through to the board.
        if (actData.subList.has() && !actData.subList->empty() && actData.subList->begin()->first > 100) {
            return drawStrip();
        }
        // Only the first push after a turn starts the flip. One that arrives while the card is
        // moving takes the plain redraw below, so the animation isn't started twice.
        if (_turning && !_flipping) return flipTurned();
        drawReset();
        drawBoard();
    }

    void drawReset() {
        text("txtResetCount").setString(fillText("($1/$2)", std::max<std::int64_t>(0, resetsLeft()), _rows.resetCap()));
        const GoodsAmount price = _rows.resetPrice();
        image("imgResetIcon").loadTexture(iconMgr::getGoodsSmallIconPath(price.goodsId));
        text("txtResetPrice").setString(price.amount);
        const std::optional<std::int64_t> end = conf().eTime;
        // The end date stands only until tick() writes the remaining time over it.
        text("txtTime").setString(end ? "活动截止时间:" + serverTime().getTimeStr("%Y.%m.%d", *end)
                                      : std::string("活动截止时间:活动已结束"));
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
    }

    void tick() {
        const std::optional<std::int64_t> end = conf().eTime;
        // A missing end time counts as no time left, so it takes the same path as an expired one:
        // the timer is cancelled under the name drawReset gave it and the ended text stays.
        const std::int64_t left = end ? *end - serverTime().getTime() : 0;
        if (left <= 0) {
            cancelTimer("countdown");
            return text("txtTime").setString("活动截止时间:活动已结束");
        }
        text("txtTime").setString(liurenClock(left));
    }

    // The first number in the row's extraData is the id of a pool row in the config, whose reward1
    // and count1 make the face. Each check guards the read after it, and any failure gives the
    // placeholder instead.
    GoodsAmount faceOf(const ActivitySubState* row) const {
        if (!row || row->extraData.empty()) return kPlaceholder;
        const ActivityConfRow* entry = conf().row(static_cast<int>(row->extraData[0]));
        if (!entry || entry->number("reward1") <= 0) return kPlaceholder;
        return {GoodsId(entry->number("reward1")), entry->number("count1", 1)};
    }

    void drawBoard() {
        // Counted afresh on each draw, since both the cost of the next turn and the automatic
        // reset depend on it.
        _faceUp = 0;
        for (int i = 1; i <= kBoardCards; ++i) {
            const ActivitySubState* row = sub(i);
            const GoodsAmount face = faceOf(row);
            const bool turning = _turning && *_turning == i;
            // The card being turned counts as up even if its row isn't marked finished yet, so the
            // cost already reflects it.
            const bool up = turning || (row && row->finish);
            if (up) ++_faceUp;
            // The flip animation controls the back of the card being turned; resetting it here
            // would disturb that, so only the other cards are set.
            if (!turning) {
                back(i).setVisible(!up);
                back(i).setScaleX(1);
            }
            if (up) child<ItemCell>(cardAt(i), "item").show(face);
            text(cardAt(i), "txtName").setString(up ? getGoodsName(face.goodsId) : std::string());
            // The prize is shown once: _turning is cleared before the window opens, so later
            // redraws treat this card like any other. The row must already name its entry, and no
            // other goods tip may be open.
            if (turning && row && !row->extraData.empty() && !viewMgr().findShowPopUI(pop_tips_goods.name)) {
                _turning.reset();
                viewMgr().showUI(
                    pop_tips_goods,
                    {.goodsId = face.goodsId, .amount = face.amount, .cb = guard([this] { autoReset(); })});
            }
        }
        // Runs before the cost is drawn because it may set _faceUp to 0. With eight cards up and a
        // reset left, the cost below is then that of the first turn on a new board; with no reset
        // left it is worked out for eight.
        autoReset();
        if (_rows.turnCost) {
            text("txtCost").setString(fmt::format("本次消耗:    {}", liurenTurnCost(*_rows.turnCost, _faceUp)));
            image("imgCostIcon").loadTexture(iconMgr::getGoodsSmallIconPath(_rows.token()));
        }
        drawTokens();
        // Ends the block that turn() set; every full redraw of the board gives input back.
        _blocked = false;
        enableBacks();
    }

    void drawTokens() {
        const GoodsId token = _rows.token();
        image("imgToken").loadTexture(iconMgr::getGoodsSmallIconPath(token));
        text("txtTokenName").setString(getGoodsName(token));
        const Amount held = model<BagModel>().getGoodsCountById(token);
        Text& count = text("txtTokenCount");
        count.setString(held);
        // Uses _faceUp from the last drawBoard, because a bag change calls this method alone.
        const Amount cost = _rows.turnCost ? liurenTurnCost(*_rows.turnCost, _faceUp) : 0;
        // Red means the next turn can't be paid: 3 held against a cost of 5 is red, 5 against 5 is
        // white. Holding none is red even when the cost is 0.
        count.setTextColor(held <= 0 || held < cost ? Color::hex(0xF80304) : Color::hex(0xFFFFFF));
    }

    void enableBacks() {
        for (int i = 1; i <= kBoardCards; ++i) back(i).setTouchEnabled(true);
    }

    // While a turn waits for the server the board and its buttons take nothing.
    void block() {
        // The flag stops the buttons and chests, whose handlers test it, while the loop stops the
        // card backs themselves. drawBoard() lifts both on success and the error callback in
        // turn() lifts both on failure.
        _blocked = true;
        for (int i = 1; i <= kBoardCards; ++i) back(i).setTouchEnabled(false);
    }

    // A press on one back holds the others still; a press that slides off gives them back.
    void touchBack(int i, const TouchEvent& touch) {
        if (touch.began()) {
            for (int other = 1; other <= kBoardCards; ++other) {
                if (other != i) back(other).setTouchEnabled(false);
            }
        } else if (touch.cancelled()) {
            enableBacks();
        } else if (touch.ended()) {
            turn(i);
        }
    }

    void turn(int i) {
        if (_blocked) return;
        // Set before the request goes out, because onPush uses it to tell the answer to a turn
        // from any other change. On an error no flip will follow, so the callback undoes all of
        // it: the remembered card, the flag and the disabled backs.
        _turning = i;
        block();
        ctrl<ActivityCtrl>().reqOperate({.actId = kLiuren, .subId = i, .errorCBK = guard([this] {
                                                                           _turning.reset();
                                                                           _blocked = false;
                                                                           enableBacks();
                                                                       })});
    }

    // The turned card's new row has come: it flips face up, then the board is drawn again.
    void flipTurned() {
        // Copied, since _turning can be cleared by a redraw while the animation is still running.
        const int i = *_turning;
        Widget& shown = back(i);
        shown.setVisible(true);
        shown.setTouchEnabled(false);
        // The face is filled in while the back still covers it, so it is ready when the back
        // disappears.
        const GoodsAmount face = faceOf(sub(i));
        child<ItemCell>(cardAt(i), "item").show(face);
        text(cardAt(i), "txtName").setString(getGoodsName(face.goodsId));
        _flipping = true;
        // The back is hidden between the two quarters, when the card stands edge-on, so the change
        // of side isn't seen. The second quarter then starts at 270 to bring the face round.
        cardAt(i).runAction(act::sequence(act::flip(kTurnQuarter, 0, 90), act::call(guard([this, i] {
                                              back(i).setVisible(false);
                                              audio().playSound(kLiurenshenkeFlipSound);
                                          })),
                                          act::flip(kTurnQuarter, 270, 90), act::call(guard([this] {
                                              // Cleared before drawBoard(), because autoReset()
                                              // inside it does nothing while a flip is under way
                                              // and a full board would otherwise stay up.
                                              _flipping = false;
                                              drawReset();
                                              drawBoard();
                                          }))));
    }

    // A full board flips back and asks the server for a new one while resets are left.
    void autoReset() {
        if (_faceUp < kBoardCards || _flipping || resetsLeft() <= 0) return;
        // Also keeps the reset from starting twice. drawBoard() calls this directly and again
        // through the goods tip's callback; the second call finds fewer than eight cards up and
        // returns.
        _faceUp = 0;
        for (int i = 1; i <= kBoardCards; ++i) {
            const bool last = i == kBoardCards;
            cardAt(i).runAction(act::sequence(
                act::flip(kResetQuarter, 0, 90), act::call(guard([this, i] {
                    back(i).setVisible(true);
                    audio().playSound(kLiurenshenkeFlipSound);
                })),
                act::flip(kResetQuarter, 270, 90), act::call(guard([this, last] {
                    // All eight cards run the same animation, but only the last one sends, so the
                    // server gets a single request. _turning is cleared first so that the
                    // answering push redraws the board instead of flipping a card.
                    if (!last) return;
                    _turning.reset();
                    // The extra 1 sets this request apart from the paid reset, which uses the same
                    // row without extraData.
                    ctrl<ActivityCtrl>().reqOperate(
                        {.actId = kLiuren, .subId = kResetRow, .extraData = std::vector<std::int64_t>{1}});
                }))));
        }
    }

    void paidReset() {
        if (resetsLeft() <= 0) return viewMgr().showTip("已达到本次活动重置次数上限");
        const GoodsAmount price = _rows.resetPrice();
        // The charge tip is asked for only when too little is held, and stops the reset only if it
        // returns true; otherwise the confirmation below opens.
        if (model<BagModel>().getGoodsCountById(price.goodsId) < price.amount &&
            service<BuyHooks>().isShowChargeTip(price.amount, "sys_liurenshenke", guard([this] { close(); }))) {
            return;
        }
        viewMgr().showUI(pop_two_btn,
                         {.desc = fillText("上仙确定消耗<img scale='$1' path='$2'/><img />$3进行奖励重置吗？", 1,
                                           iconMgr::getGoodsSmallIconPath(price.goodsId), price.amount),
                          .cb2 = guard([this] {
                              // As in the automatic reset, no card may be left as turning when the
                              // new board arrives.
                              _turning.reset();
                              ctrl<ActivityCtrl>().reqOperate({.actId = kLiuren, .subId = kResetRow});
                          })});
    }

    void drawStrip() {
        const std::int64_t count = turns();
        text("lblPoints").setString(count);
        auto& bar = child<LoadingBar>("barStrip");
        const float width = bar.getContentSize().width;
        float filled = 0;
        float previousX = 0;
        std::int64_t previousNeed = 0;
        for (int i = 1; i <= 4; ++i) {
            Widget& box = widget(fmt::format("box{}", i));
            const bool shown = i <= std::ssize(_rows.chests);
            box.setVisible(shown);
            if (!shown) continue;
            const ActivitySubState* row = sub(_rows.chests[static_cast<std::size_t>(i - 1)]->id);
            const std::int64_t need = row ? std::int64_t{row->progress->targetNum} : std::int64_t{0};
            const bool reached = count >= need;
            // This is the second index into kLiurenshenkeChestLooks. Finish counts only once the
            // needed turns are reached, and look 1 alone gets the dot and the glow.
            const int look = !reached ? 0 : (row && row->finish ? 2 : 1);
            image(box, "imgBox")
                .loadTexture(fmt::format(
                    "res/csbimages/common/treasure/{}",
                    kLiurenshenkeChestLooks[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(look)]));
            text(box, "txtNum").setString(need);
            widget(box, "imgDot").setVisible(look == 1);
            // The strip is drawn many times over the window's life, so the old looping glow is
            // removed by name first; without this they would pile up, or stay on a chest already
            // taken.
            if (Node* glow = box.getChildByName("glow")) glow->removeFromParent();
            if (look == 1) {
                playEffect(kLiurenshenkeGlow,
                           {.parent = &box, .loop = true, .position = box.getContentSize().at({0.43F, 0.9F})})
                    .setName("glow");
            }
            // Chests stand at the quarters of the strip; each stretch runs from the chest before to this one.
            const float x = width * static_cast<float>(i) / 4;
            // Places the box so that its right edge meets x whatever its anchor: a box 80 wide
            // with anchor 0.5 and x at 100 goes to 60 and ends at 100.
            box.setPositionX(x - box.getContentSize().width * (1 - box.getAnchorPoint().x));
            // Each stretch adds its share of a quarter of the width, however many turns it spans.
            // On a strip 400 wide, a full first stretch and a half-filled second give 100 + 50 =
            // 150, or 37.5 percent.
            filled += (x - previousX) * static_cast<float>(chestStretchFill(count, previousNeed, need));
            previousX = x;
            previousNeed = need;
        }
        bar.setPercent(width > 0 ? filled / width * 100 : 0);
    }

    void tapChest(int i) {
        if (i > std::ssize(_rows.chests)) return;
        const ActivityConfRow& chest = *_rows.chests[static_cast<std::size_t>(i - 1)];
        const ActivitySubState* row = sub(chest.id);
        const GoodsAmounts rewards = chest.rewardColumns(4);
        // Opens for a chest in any state, and the popup picks the look from the flags. The claim
        // is guarded by the controller rather than this window, and holds its own copies of the
        // row id and rewards, as it runs after this method has returned.
        viewMgr().showUI(pop_liurenshenke_reward,
                         {.isFinish = row && row->finish,
                          .isComplete = row && row->complete,
                          .rewards = rewards,
                          .targetNumber = row ? std::int64_t{row->progress->targetNum} : std::int64_t{0},
                          .sureCBK = ctrl<LiurenCtrl>().guard(
                              [subId = chest.id, rewards] { ctrl<LiurenCtrl>().claim(subId, rewards); })});
    }

    void openPool() {
        // Holds the pool ids named by finished cards. The list keeps the order of the pool and
        // drops these ids, so with a pool of eight and two cards turned, six entries are shown.
        std::set<std::int64_t> revealed;
        for (int i = 1; i <= kBoardCards; ++i) {
            const ActivitySubState* row = sub(i);
            if (row && row->finish && !row->extraData.empty()) revealed.insert(row->extraData[0]);
        }
        GoodsAmounts left;
        for (const ActivityConfRow* entry : _rows.pool) {
            if (!revealed.contains(entry->id))
                left.push_back({GoodsId(entry->number("reward1")), entry->number("count1", 1)});
        }
        viewMgr().showUI(pop_liurenshenke_all_rewards, {.goodsList = left});
        clearLiurenNowRewardRd();
    }

    LiurenRows _rows;
    // The card from 1 to kBoardCards whose turn was requested and whose prize hasn't been shown
    // yet; empty at other times.
    std::optional<int> _turning;
    bool _blocked = false;
    // True only while the turned card's own animation runs; the flip back of a full board doesn't
    // set it.
    bool _flipping = false;
    // Cards up at the last drawBoard(), or 0 from the moment a full board starts flipping back.
    int _faceUp = 0;
};

}  // namespace

VIEW_CLASS(sys_liurenshenke, SysLiurenshenke, {.desc = "六壬神课", .wtype = VC::SYSTEM})

}  // namespace cloudstep
