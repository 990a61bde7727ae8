// The rank-up after a won challenge: the old rank, the new one, the places gained and the one-off reward, revealed
// in stages that taps on the mask hurry along.
#include "game/base/guide.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/arena/argue_model.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kArgueUpGlowEffect = 5085;
constexpr int kArgueUpRewardEffect = 5055;
constexpr int kRankUpSound = 6029;

// _stage only moves forward: 1 waits, 2 shows the ranks, 3 shows the reward, 4 lets a tap close
// the window. Timers and taps both push it on, so stage2 and stage3 each return at once when their
// stage was already reached.
class PopArgueUp : public View<> {
    void initWidget() override {
        _txtDes = widget("txtDes");
        _image_11 = widget("Image_11");
    }

    void onEnter() override {
        _txtDes->setVisible(false);
        playLoop(*_image_11, kArgueUpGlowEffect);
        audio().playSound(kRankUpSound);
        timerAfter(1, "showRank", [this] { stage2(); });
    }

    void onMaskClick() override {
        switch (_stage) {
            case 1: _skipped = true; return stage2();
            case 2: return stage3();
            // Taps are dropped while the reward pops up; the timer at the end of stage3 lifts this
            // after half a second.
            case 3: return;
            default: close();
        }
    }

    void stage2() {
        if (_stage >= 2) return;
        _stage = 2;
        // The pending start is dropped when a tap got here first.
        cancelTimer("showRank");
        const ArgueTarget& enemy = model<ArgueModel>().getArgueResultEnemy();
        widget("pnlUpRank").setVisible(true);
        text("lbl_rank1").setString(fillText("$1名", *enemy.myRank));
        text("lbl_rank2").setString(fillText("$1名", *enemy.crank));
        // A better rank is a smaller number, so the gain is old minus new: from 120 to 95 shows
        // 25.
        text("lbl_rank3").setString(fillText("$1名", *enemy.myRank - *enemy.crank));
        const std::vector<Widget*> reveals{&widget("imgArrow"), &widget("lbl_rank2"), &widget("pnlIncrease")};
        for (Widget* shown : reveals) shown->setVisible(_skipped);
        if (_skipped) return void(timerAfter(1, "showRank", [this] { stage3(); }));
        // Shared, because the count has to outlive this call and carry over from one run of the
        // timer to the next. Runs one to three reveal a widget each and the fourth goes on to
        // stage3, hence the extra run.
        auto tick = std::make_shared<size_t>(0);
        timerRepeats(
            0.5, "showRank",
            [this, tick, reveals] {
                if (*tick < reveals.size()) return reveals[(*tick)++]->setVisible(true);
                stage3();
            },
            static_cast<int>(reveals.size()) + 1);
    }

    void stage3() {
        if (_stage >= 3) return;
        _stage = 3;
        cancelTimer("showRank");
        // A tap can come before the reveals are through, so whatever is still hidden is shown
        // here.
        for (const char* shown : {"imgArrow", "lbl_rank2", "pnlIncrease"}) widget(shown).setVisible(true);
        const std::optional<GoodsAmounts>& rewards = model<ArgueModel>().getArgueResult().rankUpReawrds;
        const bool rewarded = rewards && !rewards->empty();
        widget("imgUp").setVisible(rewarded);
        if (rewarded) {
            Widget& panel = widget("pnlReward");
            playLoop(widget("pnl_info"), kArgueUpRewardEffect);
            auto& cell = panel.add<ItemCell>();
            cell.show(rewards->front());
            cell.setTouchEnabled(false);
            cell.showGoodsName({.fontSize = 24});
            cell.setPosition(panel.getContentSize().at({0.5F, 0.6F}));
            cell.setScale(0.1F);
            cell.runAction(act::scaleTo(0.3, 1));
        }
        timerAfter(0.5, "showAward", [this] { _stage = 4; });
    }

    void destroy() override {
        // The ladder waits for this signal before it shows the extra rewards and rolls its rank.
        model<ArgueModel>().CLOSE_RANK_UP.fire();
        guide().checkHasGuide();
    }

    int _stage = 1;
    bool _skipped = false;

    Weak<Widget> _txtDes;
    Weak<Widget> _image_11;
};

}  // namespace

VIEW_CLASS(pop_argue_up, PopArgueUp, {.desc = "排名提升", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
