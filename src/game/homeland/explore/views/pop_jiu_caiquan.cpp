// One bout of the drinking game: the player's hand, the stranger's hand flipping to the server's verdict, and the
// drinking that follows it.
#include <fmt/format.h>

#include "engine/scene/action.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Five passing hands, then the stranger's real one on the sixth.
constexpr int kFlips = 6;
constexpr int kVerdictEffect = 5118;
constexpr int kDrinkEffect = 5117;
constexpr int kJiuCaiquanFlipSound = 6027;

// One throw per popup. throwHand() sends the hand, the result event leads to reveal(), the
// stranger's hand slides in and flips, and playOutcome() ends with close(). skip() may cut in at
// any point after the throw and jumps to the last flip.
class PopJiuCaiQuan : public View<JiuCaiQuanArgs> {
    void initWidget() override {
        widget("pnlTouchSmall").setVisible(false);
        widget("pnlTouch").setVisible(false);
        widget("pnlAnswer").setVisible(false);
    }

    void initEventFunc() override {
        for (int hand = 1; hand <= 3; ++hand) {
            onClick(widget(fmt::format("pnl{}", hand)), "btn", [this, hand] { throwHand(hand); });
        }
        onClick("pnlTouchSmall", [this] { skip(); });
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            // Results that come before a throw, or after the first verdict has been taken, are
            // ignored, so the animation cannot start twice.
            if (*result.eventId == args().id && _hand != 0 && !_result) reveal(result);
        });
    }

    void throwHand(int hand) {
        // A second tap while the verdict is awaited would send another hand, so the first one
        // stands.
        if (_hand != 0) return;
        _hand = hand;
        widget("pnlTouchSmall").setVisible(true);
        ctrl<TanSuoCtrl>().reqOperatePri({.eventId = args().id, .params = {{hand}}}, TanSuoConst::drinking);
    }

    void reveal(const ExploreResult& result) {
        _result = result;
        // A missing ret counts as 1, the outcome without drinking or reward.
        _outcome = static_cast<int>(result.ret.orElse(1));
        for (int hand = 1; hand <= 3; ++hand) {
            Widget& slot = widget(fmt::format("pnl{}", hand));
            button(slot, "btn").setEnabled(false);
            slot.setVisible(hand == _hand);
        }
        audio().playSound(kJiuCaiquanFlipSound);
        Widget& mine = widget(fmt::format("pnl{}", _hand));
        mine.runAction(act::moveTo(0.1, widget("pnl1").getPosition()));
        Widget& answer = widget("pnlAnswer");
        answer.setVisible(true);
        showStranger(TanSuoConst::flipHand(0, _hand));
        // The flips start from the end of the slide, and the tag lets skip() stop the slide
        // together with that call.
        answer.runAction(act::sequence(act::moveTo(0.1, _answerTo), act::call(guard([this] { startFlips(); }))),
                         kMoveTag);
        // This comes after the slide has been started, because skip() has to stop it and put the
        // hand in its final place.
        if (_skipAsked) skip();
    }

    void startFlips() {
        if (_skipped) return;
        // Six ticks of 0.1 seconds, so the verdict shows about 0.6 seconds after the slide.
        timerRepeats(
            0.1, "flips", [this] { flip(); }, kFlips);
    }

    void flip() {
        ++_flips;
        // Counts 1 to 5 show passing hands; count 6 falls through to the hand that fits the
        // outcome and the player's own.
        if (_flips < kFlips) return showStranger(TanSuoConst::flipHand(_flips, _hand));
        showStranger(TanSuoConst::strangerHand(_outcome, _hand));
        _flips = 0;
        playOutcome();
    }

    void skip() {
        widget("pnlTouch").setVisible(true);
        // A tap before the verdict came skips as soon as it comes.
        if (!_result) {
            _skipAsked = true;
            return;
        }
        // From the fifth flip on, the timer's next tick brings the verdict anyway.
        if (_skipped || _flips >= 5) return;
        _skipped = true;
        cancelTimer("flips");
        widget("pnlAnswer").stopActionByTag(kMoveTag);
        widget("pnlAnswer").setPosition(_answerTo);
        // With the count set to 5, the direct call to flip() makes it 6 and so takes the verdict
        // branch at once.
        _flips = 5;
        flip();
    }

    void showStranger(int hand) {
        const auto index = static_cast<std::size_t>(hand - 1);
        image("pnlAnswer/btn").loadTexture(TanSuoConst::imagePath(TanSuoConst::ImgCaiquanPath[index]));
        image("pnlAnswer/imgTxt").loadTexture(TanSuoConst::imagePath(TanSuoConst::ImgTxtCaiquanPath[index]));
    }

    void playOutcome() {
        // flip() sets its count back to 0 at the end, so a later tap can pass the check in skip()
        // and get here again; the effects must still run once.
        if (_played) return;
        _played = true;
        Node* node = getUIChild("effNode");
        // Runs after the drinking effect. The popup shows the first reward alone, and an empty
        // list just closes the bout.
        const auto reward = [this] {
            const std::vector<Goods>& rewards = *_result->rewardList;
            if (!rewards.empty()) {
                viewMgr().showUI(pop_tips_goods,
                                 {.goodsId = *rewards.front().goodsId, .amount = *rewards.front().count});
            }
            widget("pnlTouch").setVisible(false);
            widget("pnlTouchSmall").setVisible(false);
            close();
        };
        // Outcome 1 closes right after the verdict effect.
        if (_outcome == 1) {
            playEffect(kVerdictEffect, {.parent = node, .onEnd = guard([this] { close(); }), .animation = "effect_2"});
            return;
        }
        const bool won = _outcome == 2;
        const std::string drink = won ? "effect_3" : (model<RoleModel>().getSex() == 1 ? "effect_2" : "effect_1");
        // The effects are chained: the verdict's end starts the drinking, and the drinking's end
        // runs reward.
        playEffect(kVerdictEffect, {.parent = node,
                                    .onEnd = guard([this, node, drink, reward] {
                                        playEffect(kDrinkEffect,
                                                   {.parent = node, .onEnd = guard(reward), .animation = drink});
                                    }),
                                    .animation = won ? "effect_1" : "effect_3"});
    }

    // Saved in advance because a throw of hand 3 makes reveal() move pnl3 itself to the place of
    // pnl1.
    void onEnter() override { _answerTo = widget("pnl3").getPosition(); }

    static constexpr int kMoveTag = 71;
    int _hand = 0;
    int _outcome = 1;
    int _flips = 0;
    bool _skipped = false;
    bool _skipAsked = false;
    bool _played = false;
    Vec2 _answerTo;
    std::optional<ExploreResult> _result;
};

}  // namespace

VIEW_CLASS(pop_jiu_caiquan, PopJiuCaiQuan, {.desc = "划拳", .wtype = VC::POPUP})

}  // namespace cloudstep
