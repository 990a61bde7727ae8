// An opponent has been found: five seconds and the game is entered, or at once by the button. Both frames light as
// each side enters; the first round's start closes it, and the first-move spinner follows. An entry refused, or a
// first round that does not come in time, closes it too, and the board goes back to matching.
#include "game/base/guide.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/head_cell.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kEntered = 5048;
constexpr int kFrame = 5387;
// After entering, the longest wait for the first round.
constexpr double kRoundWait = 10;

}  // namespace

class PopTicMatching : public View<> {
    void initWidget() override {
        const std::int64_t wait = variables().getUserVar("ticMatchingWait").asInt64(0);
        const std::int64_t now = serverTime().getTime();
        _txtTime->setVisible(false);
        if (now >= wait) return;
        _left = wait - now;
        showLeft();
        _txtTime->setVisible(true);
        timerRepeats(1, "count", [this] {
            _left = std::max<std::int64_t>(_left - 1, 0);
            showLeft();
            if (_left == 0) enter();
        });
        child<HeadCell>("head1").showRole();
    }

    void initEventFunc() override {
        onClick(*_btnGo, [this] { enter(); });
        TictactoeModel& game = model<TictactoeModel>();
        addModelEvent(game.EVENT_OPPONENT_ENTERED,
                      [this] { playEffect(kEntered, {.parent = &*_imgItem2, .loop = true, .animation = "effect_2"}); });
        addModelEvent(game.EVENT_ROUND_BEGIN, [this] {
            _begun = true;
            close();
        });
        addModelEvent(game.EVENT_ENTRY_LOST, [this] { close(); });
    }

    void onEnter() override {
        guide().checkHasGuide();
        // During a guide only the button enters.
        if (guide().isInGuideInterval()) cancelTimer("count");
        playEffect(kFrame, {.parent = &*_nodeEffect,
                            .onEnd = guard([this] {
                                playEffect(kFrame, {.parent = &*_nodeEffect, .loop = true, .animation = "effect_2"});
                            }),
                            .animation = "effect_1"});
    }

    void destroy() override {
        if (_begun) viewMgr().showUI(pop_tic_random);
    }

    void showLeft() { _txtTime->setString(fillText("倒计时  $1秒", _left)); }

    void enter() {
        if (_entered) return;
        _entered = true;
        cancelTimer("count");
        _txtTime->setVisible(false);
        _btnGo->setVisible(false);
        playEffect(kEntered, {.parent = &*_imgItem1, .loop = true, .animation = "effect_2"});
        ctrl<TictactoeCtrl>().jzqEnter();
        // A server that never begins the game does not hold the player here.
        timerAfter(kRoundWait, "round", [] { ctrl<TictactoeCtrl>().loseEntry(); });
    }

    std::int64_t _left = 0;
    bool _entered = false;
    bool _begun = false;
    Found<Text> _txtTime{this, "txtTime"};
    Found<Widget> _btnGo{this, "btnGo"};
    Found<Widget> _imgItem1{this, "imgItem1"};
    Found<Widget> _imgItem2{this, "imgItem2"};
    Found<Widget> _nodeEffect{this, "nodeEffect"};
};

VIEW_CLASS(pop_tic_matching, PopTicMatching, {.desc = "匹配成功", .wtype = VC::POPUP})

}  // namespace cloudstep
