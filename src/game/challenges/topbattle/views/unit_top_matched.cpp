// The versus part of the top battle's match panel: both sides' members on their cards, the reading countdown, and
// the start of the playback once the server's result is in.
#include "engine/scene/action.h"
#include "game/base/disciple/disciple_const.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/views/stage_badge.h"
#include "game/roster/sougod/sougod_const.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kVersusEffect = 5387;
constexpr double kTopMatchedSlideSeconds = 0.5;
constexpr float kCardStep = 98;
// Used both for an opponent without a quality and for a member whose goods quality is not above 0.
constexpr int kTopMatchedDefaultQuality = 4;

// The common form of both lineups, so that lay() can draw the server's enemy members and the
// player's own alike.
struct TopMatchedCard {
    GoodsId confId;
    std::int64_t level = 1;
    Amount fightPoint = 0;
};

}  // namespace

// show() fills and slides in both lines and starts the "countdown" timer. When that runs out,
// tick() swaps it for the "play" timer, whose check() asks each second for the battle data and
// starts the report once it is there.
class UnitTopMatched : public TopBattleView<> {
    void initWidget() override {
        // The resting places are taken before any slide moves the lines; read later, they could be
        // positions in the middle of a slide.
        _redHome = _imgLineRed->getPosition();
        _blueHome = _imgLineBlue->getPosition();
        widget("btnEmbattle").setVisible(false);
        _imgBgTime->setVisible(false);
        _pnlWait->setVisible(false);
    }

    void initEventFunc() override {
        onUpdate<SzrShowMatched>([this] { show(); });
    }

    // Runs for every match on the same reused view, so it undoes what the last one left. The enemy
    // data must be in the model by now, as it is read without a check.
    void show() {
        _pnlWait->setVisible(false);
        viewMgr().updateData(sys_top_battle.name, SzrBattleBackground{false});
        const M_ThreeLineup::Match& enemy = model<SanzhenrongModel>().getSZREnemyData();
        Text& red = *_txtRedName;
        red.setString(*enemy.enemyData->nickname);
        red.setTextColor(QualityNoOutlineColor(enemy.enemyData->quality.orElse(kTopMatchedDefaultQuality)));
        Text& blue = *_txtBlueName;
        blue.setString(model<RoleModel>().getName());
        blue.setTextColor(QualityNoOutlineColor(model<RoleModel>().getRoleQuality()));
        std::vector<TopMatchedCard> theirs;
        for (const M_ThreeLineup::EnemyMember& member : *enemy.lineup)
            theirs.push_back({*member.confId, *member.level, *member.fightPoint});
        std::vector<TopMatchedCard> mine;
        for (const SzrMember& member : model<SanzhenrongModel>().getSZRLineup())
            mine.push_back({member.confId, member.level, member.fightPoint});
        lay((*_imgLineRed), theirs, false);
        lay((*_imgLineBlue), mine, true);
        slideIn();
        _left = SanzhenrongModel::settings().readingTime;
        // A poll left from an earlier match could otherwise start the playback while this
        // countdown still runs.
        cancelTimer("play");
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
    }

    // The red line fills from its left edge, the blue from its right.
    void lay(Widget& line, const std::vector<TopMatchedCard>& cards, bool fromRight) {
        Widget& holder = widget(line, "pnlCards");
        // Cards of the former match go first, as the clones below are only ever added.
        holder.removeAllChildren();
        const float width = holder.getContentSize().width;
        // Positions are card centres, half a step in from the edge. In a holder 490 wide, red
        // cards stand at 49, 147, 245 and so on, blue ones at 441, 343, 245.
        float x = fromRight ? width - kCardStep / 2 : kCardStep / 2;
        for (const TopMatchedCard& card : cards) {
            Widget& shown = (fromRight ? *_pnlBlueCard : *_pnlRedCard).cloneInto(holder);
            shown.setPosition({x, holder.getContentSize().height / 2});
            x += fromRight ? -kCardStep : kCardStep;
            text(shown, "txtLevel").setString(fillText("Lv.$1", card.level));
            text(shown, "txtFight").setString(card.fightPoint);
            const int quality = model<BagModel>().getGoodsQuality(card.confId);
            image(shown, "imgFrame")
                .loadTexture(SougodConst::ITEMBG3(quality > 0 ? quality : kTopMatchedDefaultQuality));
            image(shown, "imgHalf").loadTexture(getIconById(card.confId, MODEL_ICON_TYPE::HALFBODY));
        }
    }

    void slideIn() {
        Widget& red = *_imgLineRed;
        Widget& blue = *_imgLineBlue;
        const float width = red.getContentSize().width;
        // A slide still running would pull the line away from its new start, and the blue one
        // would call arrived() a second time.
        red.stopAllActions();
        blue.stopAllActions();
        // Red starts one width to the right of its place and blue one width to the left, so they
        // come in from opposite sides.
        red.setPosition({_redHome.x + width, _redHome.y});
        blue.setPosition({_blueHome.x - width, _blueHome.y});
        red.runAction(act::moveTo(kTopMatchedSlideSeconds, _redHome));
        // Both slides last equally long, so the end of the blue one alone stands for both.
        blue.runAction(
            act::sequence(act::moveTo(kTopMatchedSlideSeconds, _blueHome), act::call(guard([this] { arrived(); }))));
    }

    void arrived() {
        _imgBgTime->setVisible(true);
        // Ends the versus effect of an earlier match, whose second animation loops.
        stopEffect(kVersusEffect);
        playOnceThenLoop(kVersusEffect, (*_nodeEffVs), "effect_1", "effect_2");
    }

    // Shows the number first and lowers it after. A reading time of 3 shows 3, 2, 1 and 0, and the
    // tick that shows 0 goes on to wait for the battle data.
    void tick() {
        _txtTime->setString(fillText("对阵开始 ($1秒)", _left));
        if (_left > 0) {
            --_left;
            return;
        }
        cancelTimer("countdown");
        timerRepeats(
            1, "play", [this] { check(); }, 0, true);
    }

    // The result may come later than the countdown ends. The wait panel then shows and the timer
    // keeps asking, with no limit on the tries here.
    void check() {
        if (!model<SanzhenrongModel>().getSZREmBattleData()) {
            _pnlWait->setVisible(true);
            return;
        }
        // Stopped before the report starts, so that the next second doesn't start it again.
        cancelTimer("play");
        _pnlWait->setVisible(false);
        viewMgr().updateData(sys_top_battle.name, SzrBattleBackground{true});
        ctrl<SanzhenrongCtrl>().playReport(1);
    }

    Vec2 _redHome;
    Vec2 _blueHome;
    int _left = 0;
    Found<Widget> _pnlBlueCard{this, "pnlBlueCard"};
    Found<Widget> _pnlRedCard{this, "pnlRedCard"};
    Found<Widget> _imgLineRed{this, "imgLineRed"};
    Found<Widget> _imgLineBlue{this, "imgLineBlue"};
    Found<Widget> _pnlWait{this, "pnlWait"};
    Found<Text> _txtRedName{this, "txtRedName"};
    Found<Text> _txtBlueName{this, "txtBlueName"};
    Found<Widget> _imgBgTime{this, "imgBgTime"};
    Found<Widget> _nodeEffVs{this, "nodeEffVs"};
    Found<Text> _txtTime{this, "txtTime"};
};

VIEW_CLASS(unit_top_matched, UnitTopMatched, {.desc = "对决对阵"})

}  // namespace cloudstep
