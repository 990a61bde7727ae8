// The Penglai palace: the first opponent, then the player's five disciples against the lines of other players'
// disciples before the palace's boss, each try played as a run of duels and then the boss fight; the grade once it is
// cleared.
#include "engine/widgets/loading_bar.h"
#include "game/base/battle_const.h"
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/buy_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/challenges/penglai/palace_rules.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/challenges/penglai/shop_badge.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "platform/task.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Runs the palace screen through its stages: a first opponent, five lines before a boss, and the
// grade once cleared. The screen keeps its own copy of the palace data, which pushes replace, and
// draws stage, figures and boss from it. A fight locks the screen and sends the challenge; on the
// lines' stage the reply is first played out as duels and a boss scene, and only then does the
// real battle start. Afterwards a timer, a push or the battle-over event resets the screen, so
// these three must not get in each other's way.
constexpr int kFightSound = 6012;
constexpr int kGaugeEffect = 5231;
constexpr int kBossBlowEffect = 5068;
constexpr double kReloadDelay = 1;
constexpr std::string_view kReloadTimer = "reload";
constexpr float kLineScale = 0.8F;
constexpr float kLeaderScale = 1.5F;
constexpr float kBossScale = 1.2F;
constexpr float kApproachGap = 100;
constexpr const char* kBossWords = "哼，就让本教主来会会你们！";

PenglaixianyuModel& palaceRealm() {
    return ctrl<PenglaixianyuCtrl>().getModel();
}

// The same counter is shown on the screen, checked before a fight and handed to the purchase
// popup, so all three agree on the tries left.
NumberType triesCounterYongchuangbiyougong() {
    return NumberType{config<PhoenixSingRow>().at(1).timesId};
}

}  // namespace

class SysYongchuangbiyougong : public View<> {
    void initWidget() override {
        _level = model<RoleModel>().getLv();
        Widget& fight = widget("btnFight");
        for (const char* part : {"imgBg", "loadingBar", "imgTitle"}) widget(fight, part).setVisible(false);
        // No data has come yet, so this only sets the number and stops a leftover effect; the
        // gauge itself appears with the lines.
        setGauge(0);
        PenglaixianyuModel& palace = palaceRealm();
        addModelEvent(palace.EVENT_UPDATE_ONSYNCBYG, [this](const M_QingLongGuan::PalaceData& data) { onPush(data); });
        addModelEvent(palace.EVENT_UPDATE_BATTLEOVER, [this] { onBattleOver(); });
        addModelEvent(palace.EVENT_UPDATE_UPDATEMYTEAM, [this] { drawTeam(); });
        // Opened before the hub's fetch came back, the screen waits for it.
        addModelEvent(palace.EVENT_UPDATE_CURRGATE, [this] {
            // Only the first data is taken from this event. Once the screen has its copy, changes
            // come in through onPush.
            if (!_data && palaceRealm().getData_biYouGong()) {
                _data = *palaceRealm().getData_biYouGong();
                setUp();
            }
        });
        if (const M_QingLongGuan::PalaceData* data = palace.getData_biYouGong()) {
            // This is a copy, so a fight reply can change the boss's health here without touching
            // the model.
            _data = *data;
            setUp();
        } else {
            showStage(0);
            ctrl<PenglaixianyuCtrl>().seqData_biYouGong();
        }
    }

    void initEventFunc() override {
        onClick("btnFight", [this] { fight(); });
        onClick("btnBuZhen", [this] {
            // The lines are gathered at the tap, so the editor gets what has arrived by then. A
            // line not answered yet is left out, while one known to be empty is passed on as an
            // empty line.
            PalaceEmbattleArgs args;
            for (const std::optional<PalaceLine>& line : _lines) {
                if (line) args.enemyData.push_back(*line);
            }
            viewMgr().showUI(pop_yongchuangbiyougong_embattle, args);
        });
        onClick("btnReward", [this] {
            // However often it is tapped while the server is slow, one popup opens.
            ctrl<PenglaixianyuCtrl>().seqRewardInfo_biYouGong(guard([] {
                if (!viewMgr().findShowPopUI(pop_yongchuangbiyougong_reward.name)) {
                    viewMgr().showUI(pop_yongchuangbiyougong_reward);
                }
            }));
        });
        onClick("btnYueLi", [] { viewMgr().showUI(sys_penglaixianyu_shop); });
        for (int line = 1; line <= palace::kLines; ++line) {
            Widget& panel = widget(fmt::format("pnlEnemyTeam{}", line));
            onClick(panel, [this, line] {
                const std::optional<PalaceLine>& enemies = _lines[static_cast<std::size_t>(line - 1)];
                if (enemies && !enemies->empty())
                    viewMgr().showUI(pop_yongchuangbiyougong_situation, {.data = *enemies});
            });
            // Nobody is known to stand there yet; drawLines turns touch on for the lines that have
            // enemies.
            panel.setTouchEnabled(false);
        }
    }

    // Left while a try's duels play, the screen takes its battle with it: the next fight may start, and the bottom
    // bar answers again.
    void destroy() override {
        // During the duels no battle has started that could clear this flag itself. Once
        // startBattle has been reached, the flag belongs to the battle and is left alone.
        if (_tryUnderWay) ctrl<BattleCtrl>().seInBatter(false);
        if (widget("pnlSwallow").isVisible()) model<FubenModel>().setFubenEnableBtn(false);
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        if (_data && stateOf() == 1) guide().checkAppointUiGuide(fmt::format("{}1", sys_yongchuangbiyougong.name));
        mirrorShopBadge(widget("btnYueLi"));
    }

    // 0 means no data, 1 the first opponent, 2 the lines and the boss, 3 cleared. Data that
    // carries no state counts as stage 1.
    std::int64_t stateOf() const { return _data ? _data->state.orElse(1) : 0; }

    // Which of the three stages the widgets show; 0 before the data has come.
    void showStage(std::int64_t state) {
        // A cleared palace goes back to the picture of the first opponent, with the grade and the
        // reward button added and the fight button gone.
        const bool first = state == 1 || state == 3;
        const bool lines = state == 2;
        widget(widget("pnlStage"), "imgBg").setVisible(!lines);
        widget("imgBg2").setVisible(lines);
        for (const char* name : {"lblFirstEnemyName", "pnlFirstEnemy", "pnlFirstMy"}) widget(name).setVisible(first);
        for (const char* name : {"pnlBattle", "pnlBoss", "btnBuZhen", "lblChallengeNum"})
            widget(name).setVisible(lines);
        widget("btnReward").setVisible(lines || state == 3);
        widget("lblAppraise").setVisible(state == 3);
        widget("btnFight").setVisible(state == 1 || lines);
        // Whether the gauge shows depends on the stage, so it is redrawn with every change of
        // stage.
        drawGauge();
    }

    // Draws everything anew from the current data. It leaves the lock, the gauge value and the
    // stored lines alone; callers that need those cleared call reset first.
    void setUp() {
        const std::int64_t state = stateOf();
        showStage(state);
        if (state == 3) {
            image("imgAppraise").loadTexture(PenglaixianyuConst::passQualityOf(_data->evaluat.orElse(0)));
        }
        showTries();
        drawTeam();
        drawEnemies();
    }

    void showTries() {
        const Amount tries = model<NumberModel>().getCurCountByType(triesCounterYongchuangbiyougong());
        text("lblChallengeNum").setString(fillText("硬闯:$1/$2", tries, palace::kTriesShown));
    }

    // The figures of the player's side: the five lines, or the leader alone.
    void drawTeam() {
        if (!_data) return;
        for (Weak<Armature>& figure : _mine) {
            if (figure) figure->removeFromParent();
            figure = {};
        }
        if (stateOf() != 2) {
            Widget& panel = widget("pnlFirstMy");
            // The lone leader is not kept in _mine, so clearing the panel is what removes the
            // previous one.
            panel.removeAllChildren();
            const LineupGrid* leader = model<LineupModel>().getDiscipleDataFormIndex(LineupConst::kLeaderGrid);
            if (!leader || !*leader->discItemId) return;
            Armature& figure =
                standing(panel, modelOf(model<BagModel>().item(leader->discItemId).goodsId), kLeaderScale);
            figure.setPosition(panel.getContentSize().width / 2, 0);
            return;
        }
        const auto grids = palace::lineGrids(model<LineupModel>().order());
        for (int line = 1; line <= palace::kLines; ++line) {
            const std::optional<GridId>& gridId = grids[static_cast<std::size_t>(line - 1)];
            const LineupGrid* grid = gridId ? model<LineupModel>().getDiscipleDataFormIndex(*gridId) : nullptr;
            // A line without a disciple keeps an empty entry in _mine, and playLine then skips it.
            if (!grid || !*grid->discItemId) continue;
            Armature& figure = standing(widget(fmt::format("nodeMy{}", line)),
                                        modelOf(model<BagModel>().item(grid->discItemId).goodsId), kLineScale);
            // Its left edge on the anchor.
            figure.setPositionX(figure.getSize().width * kLineScale / 2);
            _mine[static_cast<std::size_t>(line - 1)] = Weak<Armature>(figure);
        }
    }

    // A model id of 0 means that none was found, and the default figure stands in, so a fighter is
    // never invisible for want of a model.
    static int modelOf(GoodsId goodsId, bool enemy = false) {
        const int id = getModelIdByGoodsId(goodsId, enemy);
        return id ? id : Armature::kDefaultId;
    }

    // The parent node owns the figure. Callers that need it later keep only a weak reference,
    // because a redraw may remove it.
    Armature& standing(Node& parent, int modelId, float scale, bool facingLeft = false) {
        Armature& figure = parent.add<Armature>(SpineId(modelId));
        figure.setScale(scale);
        figure.setFlip(facingLeft);
        figure.play("stand", true);
        return figure;
    }

    // The enemies need an answer from the controller, while the boss is drawn at once from the
    // level. Old figures are removed before asking, so the places are empty until the answer
    // comes.
    void drawEnemies() {
        if (!_data) return;
        if (stateOf() != 2) return drawFirstOpponent();
        for (auto& line : _enemies) {
            for (Weak<Armature>& figure : line) {
                if (figure) figure->removeFromParent();
                figure = {};
            }
        }
        // Numbers the request. If two redraws follow closely, they hold 1 and 2, and the answer to
        // 1 is dropped because the counter stands at 2. Without this, both answers would add
        // figures, since drawLines removes none.
        const int asked = ++_enemyRequests;
        ctrl<PenglaixianyuCtrl>().getPlayerDiscInfo_biYouGong(
            guard([this, asked](const M_QingLongGuan::PlayerDiscInfo& info) {
                // Only the latest answer draws, once.
                if (asked == _enemyRequests && stateOf() == 2) drawLines(info);
            }));
        drawBoss();
    }

    void drawLines(const M_QingLongGuan::PlayerDiscInfo& info) {
        const std::array<PalaceLine, palace::kLines> lines = palace::linesOf(*_data, info);
        for (int line = 1; line <= palace::kLines; ++line) {
            const PalaceLine& enemies = lines[static_cast<std::size_t>(line - 1)];
            // The whole line is kept for the popups, including an enemy whose column has no place
            // on the stage.
            _lines[static_cast<std::size_t>(line - 1)] = enemies;
            widget(fmt::format("pnlEnemyTeam{}", line)).setTouchEnabled(!enemies.empty());
            for (const PalaceEnemy& enemy : enemies) {
                // Columns start at 1 and must fit both the anchor names and the array, so this
                // check also guards the index below.
                if (enemy.colum < 1 || enemy.colum > palace::kMostColumns) continue;
                Node& anchor = widget(fmt::format("nodeEnemy{}{}", line, enemy.colum));
                Armature& figure =
                    standing(anchor, modelOf(enemy.disciple.discConfId.orElse(GoodsId{}), true), kLineScale, true);
                _enemies[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(enemy.colum - 1)] =
                    Weak<Armature>(figure);
            }
        }
    }

    void drawBoss() {
        Widget& panel = widget("pnlBoss");
        if (_boss) _boss->removeFromParent();
        _boss = {};
        // The look follows the player's level as it was when the screen opened. A level without a
        // boss model leaves the panel without a figure, but the health bar is still shown.
        if (const std::optional<int> look = palace::bossModelOf(_level)) {
            Armature& boss = standing(panel, *look, kBossScale, true);
            boss.setName("Armature");
            boss.setPosition(panel.getContentSize().width / 2, 0);
            _boss = Weak<Armature>(boss);
        }
        showBossHealth();
    }

    // Needs _data to be set. The bar hangs 30 above the boss's head, or 30 above the panel's foot
    // when no boss stands there.
    void showBossHealth() {
        Widget& panel = widget("pnlBoss");
        Widget& bar = widget("imgLoadingBar");
        const float height = _boss ? _boss->getSize().height * kBossScale : 0;
        bar.setContentSize({panel.getContentSize().width * 0.8F, bar.getContentSize().height});
        bar.setPosition(panel.getContentSize().width / 2, height + 30);
        // Health counts in hundredths of a percent. With 7550 left the bar stands at 75.5 while
        // the label, cut by whole division, says 75%. A boss with 50 left therefore reads 0% and
        // is still alive.
        const std::int64_t left =
            std::clamp<std::int64_t>(palace::healthLeft(_data->enemyHPRatio), 0, palace::kFullHealth);
        bar.get<LoadingBar>("hpLoadingBar").setPercent(static_cast<float>(left) / 100);
        text(bar, "lbl").setString(fillText("$1%", left / 100));
    }

    void drawFirstOpponent() {
        Text& name = text("lblFirstEnemyName");
        name.setString(_data->nickname.orElse(""));
        name.setTextColor(getColorByQuality(_data->quality.orElse(3)));
        Widget& panel = widget("pnlFirstEnemy");
        panel.removeAllChildren();
        const GoodsId discipleId = _data->discipleId.orElse(GoodsId{});
        const GoodsRow* goods = config<GoodsRow>().find(discipleId);
        // The look is chosen in steps: the default figure, then the model of the goods row if it
        // has one, then the look for the xianFaId. The last needs the goods row as well, because
        // it depends on the sex given there.
        int look = goods && goods->model ? goods->model : Armature::kDefaultId;
        if (_data->xianFaId.has() && goods) {
            look = RoleModel::getChengxianModelId(goods->sex, static_cast<int>(*_data->xianFaId));
        }
        Armature& figure = standing(panel, look, kLineScale, true);
        figure.setPosition(panel.getContentSize().width / 2, 0);
    }

    // The gauge on the fight button, 0 to 100. It fills with the duels of the lines, so the leader's duel of the
    // first stage, which has none, shows the button bare.
    void setGauge(int value) {
        _gauge = value;
        drawGauge();
        // The duels bring 33, 66 and 99 for the first three columns, so the third still falls
        // short of this mark; bossSpeaks then sets 100.
        if (value >= 100) guide().checkHasGuide();
    }

    void drawGauge() {
        // The running effect loops, so it has to be stopped before another starts, or the two
        // would play over each other.
        stopEffect(kGaugeEffect);
        if (stateOf() != 2) return;
        playEffect(
            kGaugeEffect,
            {.parent = &widget("btnFight"), .loop = true, .animation = std::string(palace::gaugeAnimation(_gauge))});
    }

    // Swallow panel and bottom bar change together. Despite its name, setFubenEnableBtn takes true
    // here to block the bar and false to free it.
    void lock(bool locked) {
        widget("pnlSwallow").setVisible(locked);
        model<FubenModel>().setFubenEnableBtn(locked);
    }

    // A tap does nothing before the data has come or while a try is still playing. Without tries
    // left it opens the purchase popup, which refreshes the counter afterwards, and no lock is
    // taken.
    void fight() {
        if (!_data || !_play.isIdle()) return;
        if (model<NumberModel>().getCurCountByType(triesCounterYongchuangbiyougong()) <= 0) {
            viewMgr().showUI(pop_challenge_buy,
                             {.numberType = triesCounterYongchuangbiyougong(), .cbk = guard([this] { showTries(); })});
            return;
        }
        // The lock comes before the request, so nothing else can be tapped while the reply is on
        // its way. A false return from the call frees it at once, and so does the callback passed
        // along; otherwise the reply's path has to free it.
        lock(true);
        // The reply is the screen's to start the battle with; should the screen be gone, the guard comes down.
        Weak<SysYongchuangbiyougong> self(*this);
        PenglaixianyuCtrl& realm = ctrl<PenglaixianyuCtrl>();
        // Guarded by the controller and not by this screen, so the reply is still handled after
        // the screen has closed. The weak reference then tells which of the two cases it is.
        const auto onReply =
            realm.guard([self](const M_QingLongGuan::Challenge& reply, const M_QingLongGuan::PalaceData& last) {
                if (self) return self->onFightReply(reply, last);
                ctrl<BattleCtrl>().seInBatter(false);
            });
        if (!realm.challenge_biYouGong(onReply, *_data, guard([this] { lock(false); }))) {
            lock(false);
        }
    }

    void onFightReply(const M_QingLongGuan::Challenge& reply, const M_QingLongGuan::PalaceData& last) {
        _rewards = toAmounts(reply.rewards);
        // The new health is stored now but drawn only after the duels and the boss's words, so the
        // bar does not give the result away early.
        if (reply.enemyHPRatio.has()) _data->enemyHPRatio = *reply.enemyHPRatio;
        // The stage is read from the data handed over with the reply, because a push may already
        // have moved _data on to the next one. The first opponent has no duels, so the battle
        // starts straight away.
        if (last.state.orElse(1) != 2) {
            startBattle(reply, 1);
            lock(false);
            return;
        }
        audio().playSound(kFightSound);
        // Settled before the duels begin, since a push during them can replace _data.
        const bool bossDied = palace::healthLeft(_data->enemyHPRatio) <= 0;
        _tryUnderWay = true;
        _play.start(playTry(reply, bossDied));
    }

    // Puts the reply into the result slot and plays it; a reply without a battle lets the next fight start.
    void startBattle(const M_QingLongGuan::Challenge& reply, std::int64_t state) {
        BattleCtrl& battle = ctrl<BattleCtrl>();
        if (!reply.report.has()) {
            logw("palace: a fight without a report");
            battle.seInBatter(false);
            lock(false);
            return;
        }
        // The slot is filled before the battle starts, so the result windows find the fight there
        // when it ends.
        model<ResultModel>().setSaveData(
            {.ret = reply.ret.orElse(0), .payload = palace::PalaceFight{.reply = reply, .state = state}});
        battle.startBattle(*reply.report, GAME_TYPED::PLXY_YCBYG);
    }

    // Reply and flag are taken by value: the coroutine runs on long after its caller has returned,
    // and a reference would dangle. The lines play side by side, then the boss speaks, and then
    // the battle starts.
    Task playTry(M_QingLongGuan::Challenge reply, bool bossDied) {
        std::vector<Task> lines;
        const std::vector<M_QingLongGuan::Bout>& bouts = *reply.boutData;
        for (std::size_t line = 0; line < bouts.size(); ++line) {
            if (line >= palace::kLines) {
                log("palace: {} lines of duels, five are played", bouts.size());
                break;
            }
            lines.push_back(playLine(static_cast<int>(line) + 1, bouts[line]));
        }
        co_await all(std::move(lines));
        co_await bossSpeaks();
        if (_data) showBossHealth();
        log4ui.info("战斗开始~！！！！");
        // Cleared just before the battle starts; otherwise closing the screen during the battle
        // would take the battle flag away from it.
        _tryUnderWay = false;
        startBattle(reply, 2);
        // With the boss alive the same stage is set up again one second later, behind the battle.
        // With the boss dead nothing is redrawn here, and the push of the cleared palace or
        // onBattleOver brings the screen on.
        if (!bossDied) {
            timerAfter(kReloadDelay, kReloadTimer, [this] {
                reset();
                drawTeam();
                drawEnemies();
                showTries();
            });
        }
    }

    Task playLine(int line, M_QingLongGuan::Bout bout) {
        const palace::LineDuels duels = palace::duelsOf(bout);
        if (!_mine[static_cast<std::size_t>(line - 1)]) co_return;
        // The player's disciple meets the enemies column by column. With two duels and the last
        // one lost, column 1 is won and column 2 is lost. Duels beyond the columns on the stage
        // are not shown.
        for (int column = 1; column <= std::min(duels.duels, palace::kMostColumns); ++column) {
            const bool loses = duels.losesLast && column == duels.duels;
            co_await duel(line, column, loses);
            // The lines share one gauge. Their duels last equally long, so lines that reach the
            // same column set the same value at about the same time.
            setGauge(33 * column);
        }
    }

    // Turns the timer into something a coroutine can wait for: the join completes when the timer
    // calls back.
    Task pause(double seconds) {
        Join join;
        timerAfter(seconds, join.add());
        co_await join;
    }

    // One duel of a line, 1.6 s long whatever stands there.
    Task duel(int line, int column, bool loses) {
        const std::size_t row = static_cast<std::size_t>(line - 1);
        // Figures can be removed by a redraw during the waits, so weak copies are kept and checked
        // again after each wait.
        Weak<Armature> mine = _mine[row];
        Weak<Armature> enemy = _enemies[row][static_cast<std::size_t>(column - 1)];
        if (!mine) co_return;
        const Vec2 from = widget(fmt::format("nodeMy{}", line)).getPosition();
        const Vec2 to = widget(fmt::format("nodeEnemy{}{}", line, column)).getPosition();
        // A figure's position is relative to its own anchor, so the target is the difference
        // between the anchors, less the gap. With anchors at 100 and 500 the figure walks to 300
        // and stops 100 short of the enemy.
        const float x = to.x - from.x - kApproachGap;
        mine->play("walk_forward", true);
        if (!enemy) {
            // With nobody in the column the figure still walks there, up or down to that height
            // too, and stands out the full time, so this line stays in step with the others.
            mine->runAction(act::sequence(act::moveTo(0.3, {x, to.y - from.y}), act::call(mine->guard([figure = mine] {
                                              if (figure) figure->play("stand", true);
                                          }))));
            co_await pause(1.6);
            co_return;
        }
        enemy->play("stand", true);
        mine->runAction(act::moveTo(0.3, {x, mine->getPositionY()}));
        // The three waits, 0.3, 0.7 and 0.6, add up to the 1.6 of the empty column. Changing one
        // of them without the other puts the lines out of step.
        co_await pause(0.3);
        for (const Weak<Armature>& figure : {mine, enemy}) {
            if (figure) figure->play("attack_1");
        }
        co_await pause(0.7);
        const Weak<Armature> loser = loses ? mine : enemy;
        const Weak<Armature> winner = loses ? enemy : mine;
        if (loser) {
            loser->play("hurt_1", true);
            // The loser is thrown back towards its own side, the player's to the left and the
            // enemy to the right. It is only faded out, not removed; the next redraw takes it
            // away.
            const float away = loses ? -1000 : 1000;
            loser->runAction(act::spawn(act::moveBy(0.6, {away, 150}), act::fadeOut(0.6)));
        }
        co_await pause(0.6);
        if (winner) {
            // Ends whatever movement is left, so the winner stands still before the next duel
            // moves it again.
            winner->stopAllActions();
            winner->play("stand", true);
        }
    }

    Task bossSpeaks() {
        Widget& talk = widget("imgTalk");
        text(talk, "lbl").setString(kBossWords);
        // The last action of the sequence completes the join, so the scene goes on only when the
        // speech bubble has faded, after 0.5 + 0.7 + 0.5 = 1.7 seconds.
        Join spoken;
        talk.runAction(act::sequence(act::fadeIn(0.5), act::delay(0.7), act::fadeOut(0.5), act::call(spoken.add())));
        co_await spoken;
        if (_boss) _boss->play("attack_1");
        setGauge(100);
        Effect& blow = playEffect(kBossBlowEffect, {.parent = &widget("pnlBoss"), .position = Vec2{70, 150}});
        blow.setScale(0.7F);
        // Gives the blow time to be seen before the battle takes over.
        co_await pause(1.5);
    }

    // Ends a try: lines emptied, their panels deaf to taps, gauge at 0 and the lock released. It
    // draws no figures, so each caller redraws them afterwards.
    void reset() {
        for (std::optional<PalaceLine>& line : _lines) line = PalaceLine{};
        for (int line = 1; line <= palace::kLines; ++line) {
            widget(fmt::format("pnlEnemyTeam{}", line)).setTouchEnabled(false);
        }
        setGauge(0);
        lock(false);
    }

    // The data is stored in every case, but only stage 2 is drawn at once. A cleared palace waits
    // for onBattleOver, so its victory window does not come up before the battle has been played.
    void onPush(const M_QingLongGuan::PalaceData& data) {
        _data = data;
        switch (data.state.orElse(0)) {
            case 2:
                reset();
                setUp();
                break;
            case 3: _pendingPass = true; break;
            default: break;
        }
    }

    void onBattleOver() {
        if (_pendingPass) {
            log4ui.info("延迟刷新数据");
            // Cleared before anything is shown, so a later battle over does not bring the window
            // up again.
            _pendingPass = false;
            reset();
            setUp();
            viewMgr().showUI(pop_baigujiguandong_levelpass, {.gameType = LevelPassArgs::palace,
                                                             .evaluatRewars = _rewards,
                                                             .evaluat = _data ? _data->evaluat.orElse(0) : 0,
                                                             .boxCount = 1});
            return;
        }
        // A fight that took the boss's last health without the palace being cleared leaves nothing to wait for.
        if (widget("pnlSwallow").isVisible() && _play.isIdle() && !hasTimer(kReloadTimer)) {
            reset();
            setUp();
        }
        // The guide is looked up by screen name and stage, as in sys_yongchuangbiyougong2; if
        // there is none to show, the one for stage 3 is tried.
        const std::string name = fmt::format("{}{}", sys_yongchuangbiyougong.name, stateOf());
        if (!guide().checkAppointUiGuide(name)) guide().checkAppointUiGuide("sys_yongchuangbiyougong3");
    }

    std::optional<M_QingLongGuan::PalaceData> _data;
    int _gauge = 0;
    int _level = 1;
    bool _pendingPass = false;
    // A try's reply has come and its battle is still to start.
    bool _tryUnderWay = false;
    // Number of the latest request for enemies; an answer that carries an older number is ignored.
    int _enemyRequests = 0;
    // What the latest fight reply paid, kept until the window for a cleared palace shows it.
    GoodsAmounts _rewards;
    // An absent line has not been answered yet; after a reset the lines are present but empty.
    std::array<std::optional<PalaceLine>, palace::kLines> _lines;
    std::array<Weak<Armature>, palace::kLines> _mine;
    // Indexed by line and column, both less one. The anchor nodes own the figures, so an entry
    // turns empty by itself when its figure is removed.
    std::array<std::array<Weak<Armature>, palace::kMostColumns>, palace::kLines> _enemies;
    Weak<Armature> _boss;
    Tasks _play{*this};
};

VIEW_CLASS(sys_yongchuangbiyougong, SysYongchuangbiyougong,
           {.desc = "勇闯碧游宫", .file = "penglai/sys_yongchuangbiyougong", .wtype = VC::SYSTEM})

}  // namespace cloudstep
