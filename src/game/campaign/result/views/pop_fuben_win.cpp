// The victory window of nearly every mode: a banner, the stars, the mode's own unit and then the drops.
#include <algorithm>

#include "game/base/guide.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/campaign_widgets.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using enum GAME_TYPED;

constexpr int kStarEffect = 5187;
constexpr int kVictorySound = 6025;
constexpr int kFubenWinStarSound = 6046;
constexpr int kMostStars = 3;

// stars must be 1 to 3, as it indexes both lists. Two stars with a full lineup read "二星" and
// "1名道友败退"; without one the reason becomes "上阵未满" in the other colour. Three stars keep their own
// reason either way.
std::string starSentence(int stars, bool lineupFull) {
    constexpr std::string_view ratings[]{"一星", "二星", "三星"};
    constexpr std::string_view reasons[]{"1名以上道友败退", "1名道友败退", "无道友败退"};
    const std::string_view reason = lineupFull || stars == kMostStars ? reasons[stars - 1] : "上阵未满";
    return fillText("星级评价：$1 (<font color=$2 size=26>$3</font>)", ratings[stars - 1],
                    lineupFull ? "#C9B99B" : "#FE863E", reason);
}

// Timers and taps drive this window together. The description comes after 1 second and enables
// tapping, the mode's unit follows at 1.8 seconds or at the first tap, and a later tap leads to
// the drops or out. The flags _tapped, _hasUnit and _mayClose keep the two from repeating or
// overtaking each other.
class PopFubenWin : public View<> {
    void initWidget() override {
        _pnlEffect = widget("pnlEffect");
        _txtContinue = widget("txtContinue");
    }

    void initEventFunc() override {
        // The tap layer waits until the result has been described.
        onClick("pnlTouch", [this] { onTap(); });
        widget("pnlTouch").setTouchEnabled(false);
        onClick("pnlDrop", [this] { leave(); });
    }

    void onEnter() override {
        playThenLoop(*_pnlEffect, bannerEffect());
        // onTap lets a FUBEN window go on only when this state is true, so a value left from an
        // earlier result must be cleared first.
        model<ResultModel>().setCloseState(false);
        timerAfter(1, [this] { describe(); });
        timerAfter(1.8, [this] { createUnit(); });
        audio().playSound(kVictorySound);
        // FUBEN has no delay of its own here, as the close state holds it back instead.
        timerAfter(_gameType == FUBEN   ? 0
                   : _gameType == ARGUE ? 2
                                        : 3,
                   [this] {
                       _mayClose = true;
                       _txtContinue->setVisible(true);
                   });
    }

    void destroy() override {
        guide().checkHasGuide();
        guide().checkGhostGuide();
    }

    bool isOneOf(std::initializer_list<GAME_TYPED> types) const {
        return std::find(types.begin(), types.end(), _gameType) != types.end();
    }

    int bannerEffect() const {
        // The mode lists come before the stars, so a LEGEND win gets 5176 whatever its rating.
        // Otherwise 1 star gives 5177, 2 give 5176 and any other count 5175.
        if (isOneOf({WXSL, PLXY_YCBYG, EBI, XIQI, LINGFU, DONGZHENG, TIC, KILLSTAR})) return 5180;
        if (isOneOf({PUPPET, PUPPET_GAME, LEGEND, SANZHENRONG}) || _result.stars == 2) return 5176;
        return _result.stars == 1 ? 5177 : 5175;
    }

    void describe() {
        widget("pnlTouch").setTouchEnabled(true);
        // Limited before the narrowing cast, so a count of 5 becomes 3 and stays inside the rating
        // lists.
        const int stars = static_cast<int>(std::min<std::int64_t>(_result.stars, kMostStars));
        // Tapping is already enabled above, so modes without a star rating can still be left.
        if (stars <= 0 || isOneOf({BLOODY, PUPPET, PUPPET_GAME, PLXY_BGJGD, TIC, SANZHENRONG})) return;
        widget("pnlSatr").setVisible(true);
        child<RichText>("txtEvaluation").setString(starSentence(stars, model<LineupModel>().isBattleFull()));
        for (int star = 1; star <= stars; ++star) {
            // Three stars sound at 0, 0.2 and 0.4 seconds. A tap silences those still to come.
            timerAfter(0.2 * (star - 1), [this] {
                if (!_tapped) audio().playSound(kFubenWinStarSound);
            });
        }
        playOnce(widget("pnlStars"), kStarEffect, fillText("effect_$1", stars), guard([this, stars] {
                     for (int star = 1; star <= stars; ++star) {
                         Widget& earned = widget(fillText("imgBright$1", star));
                         earned.setVisible(true);
                         playLoop(earned, kStarEffect, "effect_4");
                     }
                 }));
    }

    void createUnit() {
        // Both the timer and a tap call this, and the exchange lets only the first one build the
        // unit. A mode without a maker simply gets none.
        if (!std::exchange(_hasUnit, true)) resultUnits().victory.create(_gameType, *this, widget("pnlDown"));
    }

    void onTap() {
        _tapped = true;
        createUnit();
        // A tap that comes too early has still brought the unit forward and silenced the stars.
        if (!_mayClose || (_gameType == FUBEN && !model<ResultModel>().getCloseState())) return;
        // These modes skip the drops panel even when there are rewards.
        if (_result.rewards.empty() || isOneOf({LEGEND, PLXY_YCBYG, DONGZHENG})) return leave();
        showDrops();
    }

    void showDrops() {
        widget("pnlDown").setVisible(false);
        // From here the click on pnlDrop, bound in initEventFunc, leaves the window.
        widget("pnlDrop").setVisible(true);
        auto& drops = child<RewardRow>("pnlDropGood");
        drops.setGoods(_result.rewards);
        double due = 0;
        // Hidden cells would close up, and the row would shift as each came.
        for (ItemCell* cell : drops.cells()) {
            cell->setOpacity(0);
            // due grows with each cell, so they appear at 0.25, 0.5, 0.75 seconds and so on.
            cell->runAction(act::sequence(act::delay(due += 0.25), act::fadeIn(0)));
        }
    }

    // The battle is told here and not in destroy, so a new way out of this window has to come
    // through leave.
    void leave() {
        close();
        ctrl<BattleCtrl>().closeCacheView();
    }

    const GAME_TYPED _gameType = ctrl<BattleCtrl>().getGameType();
    // A copy taken when the window is built, so the stars and drops stay the same for as long as
    // it is open.
    const BattleResult _result = model<ResultModel>().getSaveData();
    bool _tapped = false;
    bool _hasUnit = false;
    bool _mayClose = false;

    Weak<Widget> _pnlEffect;
    Weak<Widget> _txtContinue;
};

}  // namespace

VIEW_CLASS(pop_fuben_win, PopFubenWin, {.desc = "战斗胜利", .wtype = VC::POPUP})

}  // namespace cloudstep
