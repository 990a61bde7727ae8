// The top battle's home: the stage, the score and the next stage, the daily rewards and score changes of both, the
// tries and the rank, the way into matching, and the match panel where the matching and versus parts show.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/views/stage_badge.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kTopBattleHelp{1065};
// Where the current stage's column stands, as a share of the bottom panel's width, while a next
// stage is shown beside it.
constexpr float kCurrentColumnShare = 0.215F;

SanzhenrongModel& szr() {
    return model<SanzhenrongModel>();
}

NumberType triesType() {
    return SanzhenrongModel::settings().timesId;
}

}  // namespace

// One try runs startMatching, then SzrMatchFound to the matching part, SzrShowMatched back from
// it, showMatched, and at last SzrFinished into finishMatch. The two parts never call each other;
// their messages pass through this view, which creates them, hides them and holds the state of the
// try in _matching and _matched.
class SysTopBattle : public View<> {
    void initWidget() override {
        // Bound before the usual close, which it replaces.
        onClick("btnClose", [this] { leave(); });
        bindHelp(widget("btnIntroduce"), kTopBattleHelp);
        image("imgSZLIcon").loadTexture(iconMgr::getGoodsSmallIconPath(kSanzhenlingGoodsId));
        _imgBattleBg->setVisible(false);
        findColumn(_columns[0], "Cur");
        findColumn(_columns[1], "Next");
        _nextParts = {widget("pnlNextColumn"), widget("imgArrow")};
    }

    void initEventFunc() override {
        onClick("btnStageReward", [] { ctrl<SanzhenrongCtrl>().reqSZRData("dailyreward"); });
        onClick("btnMatching", [this] {
            if (_matchLock.take()) startMatching();
        });
        onClick("btnStage", [] { viewMgr().showUI(pop_stage_preview); });
        onClick("btnDuijueRank", [] { viewMgr().showUI(pop_top_rank); });
        onClick("btnAdd", [] { viewMgr().showUI(pop_sanzhenling_buy); });
        onClick("btnEmbattle", [] { viewMgr().showUI(pop_topbattle_embattle); });
        onClick("btnShop", [this] {
            // _matching stays true through the versus part as well, so the shop is refused until
            // the try is cancelled or finished.
            if (_matching) return viewMgr().showTip("匹配过程中无法打开商店");
            viewMgr().showUI(sys_sanzhenrong_shop, {});
        });
        // What the screen asked for while it is shown.
        SanzhenrongModel& mode = szr();
        // init() rather than draw(), because fresh data also sets the stage that finishMatch later
        // compares with.
        addModelEvent(mode.EVENT_DATA_LOADED, [this] {
            if (isVisible()) init();
        });
        addModelEvent(mode.EVENT_MATCH_FOUND, [this] {
            // An announcement that comes when no matching was asked for, or after a cancel, opens nothing.
            if (!isVisible() || !_matching) return;
            // Kept even if the matching part passes the announcement over because of its own
            // cancel. The refusal handler below needs it to know that a match is waiting, and
            // leave() needs it to hold the player here.
            _matched = true;
            if (ViewBase* matching = getUnitView(unit_top_matching.name)) matching->updateData(SzrMatchFound{});
        });
        // A match announced before the server took the cancel was passed over by the matching part; it plays now.
        addModelEvent(mode.EVENT_CANCEL_REFUSED, [this] {
            ViewBase* matching = getUnitView(unit_top_matching.name);
            if (!isVisible() || !_matching || !matching) return;
            // The order matters: the refusal clears the part's cancelled flag first, since a match
            // found while that flag is set would be swallowed.
            matching->updateData(SzrCancelRefused{});
            if (_matched) matching->updateData(SzrMatchFound{});
        });
        // The matching part has already hidden itself on the press, but the main panel and the
        // bottom bar come back only here, once the cancel is confirmed. Until then _matching stays
        // true, so a refused cancel can still go on to a match.
        addModelEvent(mode.EVENT_MATCH_CANCELLED, [this] {
            if (!isVisible()) return;
            _matching = false;
            _pnlMain->setVisible(true);
            viewMgr().updateData(win_botton, SetBottomTouchable{true});
        });
        onUpdate<SzrShowMatched>([this] { showMatched(); });
        onUpdate<SzrBattleBackground>(
            [this](const SzrBattleBackground& background) { _imgBattleBg->setVisible(background.shown); });
        onUpdate<SzrFinished>([this](const SzrFinished& finished) { finishMatch(finished.isAgain); });
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            if (type == RankType::SZR_SCORE) showRank();
        });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, model<NumberModel>().EVENT_CHANGE_NUMBER);
    }

    // draw() shows what the model holds already, without waiting for the two requests.
    void onEnter() override {
        ctrl<SanzhenrongCtrl>().reqSZRData();
        ctrl<SanzhenrongCtrl>().reqSZREmbattleSelf();
        draw();
    }

    void active(bool show) override {
        View::active(show);
        if (show) ctrl<RankCtrl>().getRankList(RankType::SZR_SCORE);
    }

    void redraw() override { drawCounts(); }

    // _matched is tested first because _matching is still true after a match is found. A found
    // match keeps the player here; a search still running is cancelled and the view closes without
    // waiting for the answer.
    void leave() {
        if (_matched) return viewMgr().showTip("已匹配成功，无法离开");
        if (_matching) ctrl<SanzhenrongCtrl>().reqSZRCancelMatch();
        close();
    }

    // Data can load in the middle of a try, so the main panel follows _matching instead of simply
    // being shown. Without a stage _oldStage keeps its former value.
    void init() {
        draw();
        _pnlMain->setVisible(!_matching);
        if (const ThreeLineupLevelRow* stage = szr().getSZRStageData()) _oldStage = stage->id;
    }

    // Without a stage nothing is drawn, the counts included. At the top stage next is null: the
    // score text says so, the next column and the arrow are hidden, and the current column moves
    // to the middle.
    void draw() {
        const ThreeLineupLevelRow* stage = szr().getSZRStageData();
        if (!stage) return;
        const ThreeLineupLevelRow* next = SanzhenrongModel::nextStage(*stage);
        drawStageBadge(*this, (*_vmIconCurStage), stage);
        Node& emblem = *_effNode;
        // draw() runs again on each load and after each match, so the former looping emblem has to
        // go before a new one is added.
        emblem.removeAllChildren();
        playEffect(kStageEmblemEffect, {.parent = &emblem, .loop = true, .animation = stageEmblemAnimation(*stage)});
        Text& score = *_txtCurJifen;
        score.setString(szr().getSZRScore());
        score.setTextColor(QualityNoOutlineColor(stage->quality));
        _txtNextJifen->setString(next ? std::to_string(next->score) : std::string("已达到段位巅峰"));
        drawCounts();
        drawColumn(_columns[0], *stage);
        drawStageBadge(*this, (*_vmCurStage), stage);
        Widget& bottom = *_pnlBotton;
        for (const Weak<Widget>& part : _nextParts) part->setVisible(next != nullptr);
        Widget& current = *_pnlCurColumn;
        const float share = next ? kCurrentColumnShare : 0.5F;
        // With a bottom panel 1000 wide, the column stands at 215 beside a next stage and at 500
        // alone.
        current.setPositionX(bottom.getContentSize().width * share);
        if (!next) return;
        drawColumn(_columns[1], *next);
        drawStageBadge(*this, (*_vmNextStage), next);
    }

    // A stage's column: its daily reward and the score a win and a defeat bring.
    struct Column {
        Weak<Image> icon;
        Weak<Text> count;
        Weak<Text> win;
        Weak<Text> fail;
    };

    // The layout names its widgets by column: "Cur" finds txtDailyRewardCur, txtCurWinScore and
    // txtCurFailScore, "Next" the same with Next in its place. The icon and the count are looked
    // up inside the reward widget, as both columns use the same names for them.
    void findColumn(Column& column, std::string_view which) {
        Widget& reward = widget(fillText("txtDailyReward$1", which));
        column = {.icon = image(reward, "imgIcon"),
                  .count = text(reward, "txtCount"),
                  .win = text(fillText("txt$1WinScore", which)),
                  .fail = text(fillText("txt$1FailScore", which))};
    }

    static void drawColumn(const Column& column, const ThreeLineupLevelRow& stage) {
        column.icon->loadTexture(iconMgr::getGoodsSmallIconPath(stage.dayReward.goodsId));
        column.count->setString(stage.dayReward.amount);
        column.win->setString(fillText("+$1", stage.winScore));
        // Only the win gets a plus sign here; the defeat's score is shown just as the row holds
        // it.
        column.fail->setString(stage.loseScore);
    }

    void drawCounts() {
        _txtSZLNum->setString(fillText("$1)", model<BagModel>().getGoodsCountById(kSanzhenlingGoodsId)));
        const NumberModel& numbers = model<NumberModel>();
        (*_txtDuijueNumber)
            .setString(fillText("对决次数: $1/$2", numbers.getCurCountByType(triesType()),
                                numbers.getMaxCountByType(triesType())));
    }

    void showRank() {
        const std::optional<OwnRankRow> own = model<RankModel>().getSZRMyRank();
        _txtRank->setString(own ? std::to_string(own->sortPos) : std::string("未上榜"));
    }

    // Entered from the button and again from finishMatch when another round is asked for, so the
    // tries are checked here and not in the click handler.
    void startMatching() {
        if (model<NumberModel>().getCurCountByType(triesType()) < 1) {
            return viewMgr().showTip("对决次数不足，无法进行匹配");
        }
        ctrl<SanzhenrongCtrl>().reqSZRStartMatch();
        _matching = true;
        // Cleared for each search; left over from an earlier match, it would block leave() and let
        // a refused cancel play a match that was never found.
        _matched = false;
        viewMgr().updateData(win_botton, SetBottomTouchable{false});
        _pnlMain->setVisible(false);
        ViewBase* matching = getUnitView(unit_top_matching.name);
        // The part is created once and reused. It has to be made visible again, since both its own
        // cancel and showMatched hide it, and SzrShowMatching then resets its state.
        if (!matching) matching = &createUnitView(unit_top_matching, (*_pnlMatch));
        matching->setVisible(true);
        matching->updateData(SzrShowMatching{});
    }

    void showMatched() {
        if (ViewBase* matching = getUnitView(unit_top_matching.name)) matching->setVisible(false);
        ViewBase* versus = getUnitView(unit_top_matched.name);
        if (!versus) versus = &createUnitView(unit_top_matched, (*_pnlMatch));
        versus->setVisible(true);
        versus->updateData(SzrShowMatched{});
    }

    // Puts the home back, then redraws it through carryOn. If the stage id differs from _oldStage,
    // upwards or downwards, the stage window comes first and carryOn waits for it to close, so the
    // old stage stays on the home and a new search can't start behind the window.
    void finishMatch(bool isAgain) {
        viewMgr().updateData(win_botton, SetBottomTouchable{true});
        _matching = false;
        _matched = false;
        _imgBattleBg->setVisible(false);
        if (ViewBase* versus = getUnitView(unit_top_matched.name)) versus->setVisible(false);
        _pnlMain->setVisible(true);
        szr().resetSzrScore();
        const ThreeLineupLevelRow* stage = szr().getSZRStageData();
        // 0 stands for no stage, the same value _oldStage starts with.
        const int newStage = stage ? stage->id : 0;
        // May run long after this method returns, from the window's close hook, so it takes its
        // values by copy and is wrapped in guard.
        const Callback<> carryOn = guard([this, isAgain, newStage] {
            draw();
            if (isAgain) startMatching();
            _oldStage = newStage;
        });
        if (newStage == _oldStage) return carryOn();
        if (ViewBase* change = viewMgr().showUI(pop_up_stage_sucess)) {
            change->addCloseHook(carryOn);
        } else {
            // If the window doesn't open there is no close to wait for, and the redraw or the next
            // search would never come without this call.
            carryOn();
        }
    }

    PressLock _matchLock{*this, "matchLock", 0.5};
    std::array<Column, 2> _columns;
    std::array<Weak<Widget>, 2> _nextParts;
    // True from startMatching until the server confirms a cancel or the match is finished.
    bool _matching = false;
    // True once a match is found for the running search, until finishMatch or the next search.
    bool _matched = false;
    // The stage id as last loaded or last finished with; finishMatch tells a stage change by it.
    int _oldStage = 0;
    Found<Widget> _pnlMain{this, "pnlMain"};
    Found<Widget> _vmIconCurStage{this, "vmIconCurStage"};
    Found<Widget> _effNode{this, "EffNode"};
    Found<Text> _txtCurJifen{this, "txtCurJifen"};
    Found<Text> _txtNextJifen{this, "txtNextJifen"};
    Found<Widget> _vmCurStage{this, "vmCurStage"};
    Found<Widget> _pnlBotton{this, "pnlBotton"};
    Found<Widget> _pnlCurColumn{this, "pnlCurColumn"};
    Found<Widget> _vmNextStage{this, "vmNextStage"};
    Found<Text> _txtSZLNum{this, "txtSZLNum"};
    Found<Text> _txtDuijueNumber{this, "txtDuijueNumber"};
    Found<Text> _txtRank{this, "txtRank"};
    Found<Widget> _pnlMatch{this, "pnlMatch"};
    Found<Image> _imgBattleBg{this, "imgBattleBg"};
};

VIEW_CLASS(sys_top_battle, SysTopBattle, {.desc = "巅峰对决", .wtype = VC::SYSTEM})

}  // namespace cloudstep
