// Plays the prologue's battle on a manager of its own, stops it for the choice of the lead, types the closing words,
// and then has the role created.
#include <cmath>

#include "engine/layout/timeline.h"
#include "game/account/login/login_ctrl.h"
#include "game/base/guide.h"
#include "game/base/windows/prologue_windows.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/hurt_flash.h"
#include "game/battle/report/local_report.h"
#include "game/battle/stage/battle_stage.h"
#include "platform/fault.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/utf8.h"
#include "runtime/device.h"
#include "ui/audio.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::string_view kReport = "res/db/local_report/xuzhang_report";
constexpr std::string_view kClosingWords = "封神宝禄意外被毁，\n\n力量四散而飞，\n\n寻找宝禄的道路从此展开... ...";
constexpr double kSecondsPerLetter = 0.1;
constexpr double kXuzhangPreSlideSeconds = 0.4;
constexpr int kMusic = 1004;
constexpr int kXuzhangPreTapSound = 6042;
constexpr int kStopEffect = 5125;
constexpr int kHelpEffect = 5137;
constexpr int kAscentEffect = 5128;
constexpr int kHelpTappedRecord = 7;

// The view listens to its own battle. "evt_role_up" holds the battle's script until bringLeadOn
// answers it, while "evt_role_chase" is answered at once and playEpilogue runs beside the battle.
// The role is created when both the battle and the closing words are over, in whichever order.
class SysXuzhangPre : public View<>, private IllustratedBattleListener {
    void initWidget() override {
        for (const char* name : {"imgStop", "imgChase", "pnlHelp", "txtSkip"}) widget(name).setVisible(false);
        widget("txtSkip").setLocalZOrder(10);
        for (const char* name : {"imgHurtBg1", "imgHurtBg2"}) widget(name).setOpacity(0);
        fitScene();

        _pnlBattle = widget("pnlBattle");
        _imgBg1 = widget("imgBg1");
    }

    void initEventFunc() override {
        onClick("imgHelp", [this] { tapHelp(); });
        onClick("txtSkip", [this] { skip(); });
        onClick("pnlRetry", [this] { createRole(); });
    }

    // The pictures cover the window on every screen, while the field in them goes by its own fitting.
    void fitScene() {
        const Size window = display().gameWindow().size();
        Widget& scene = widget("pnlBg");
        scene.setPosition(widget("nodeCenter").getPosition());
        // The larger ratio fills both directions: with 1.2 for the width and 1 for the height, the
        // scene is scaled by 1.2 and its height runs over the window.
        scene.setScale(std::max(window.width / kFieldSize.width, window.height / kFieldSize.height));
        widget("pnlBattle").setContentSize(window);
        // The inverse undoes the scene's scale for the battle, as 1.25 times 0.8 is 1.
        widget("pnlBattle").setScale(1 / scene.getScale());
    }

    void onEnter() override {
        const auto markerY = [this](std::string_view name) {
            const Widget& marker = widget(name);
            return marker.convertToWorldSpace(marker.getPosition()).y;
        };
        // Taken after fitScene, since its scale changes how far apart the markers are in world
        // space.
        _slideDistance = std::abs(markerY("nodeCenterBg1") - markerY("nodeCenterBg2"));
        _battleMgr = std::make_unique<Manager>(static_cast<BattleListener&>(*this), *_pnlBattle);
        _battleMgr->getStage().getField().setBg(_imgBg1->clone());
        contain("prologue", [this] {
            _battleMgr->startBattle(loadLocalReport(kReport));
            audio().playMusic(kMusic);
        });
    }

    // The manager holds this view as its listener and goes before it.
    void destroy() override { _battleMgr.reset(); }

    // The battle's listener

    void onPrepareFinished() override { offerSkip(true); }

    void onBattleEnd() override {
        _battleFinished = true;
        checkEnd();
    }

    std::string getZhenQiNameIconBySkillId(int /*skillId*/) override { return {}; }

    void updateAllHurtNum(Side team, std::int64_t value, int targetsNum) override {
        // A single target gets no total. With two or more, the team's number picks the widgets, so
        // 1 fills txtHurt1 and lights imgHurtBg1.
        if (targetsNum == 1) return;
        const std::string number = std::to_string(static_cast<int>(team));
        text("txtHurt" + number).setString(value);
        flashHurtPanel(widget("imgHurtBg" + number));
    }

    void onScriptCodeCall(const std::string& value, OutCallAnswer answer) override {
        // The answer moves into the task, so this branch returns before the line that answers
        // null.
        if (value == "evt_role_up") return _tasks.start(bringLeadOn(std::move(answer)));
        if (value == "evt_role_chase") _tasks.start(playEpilogue());
        answer(nullptr);
    }

    // The lead's entrance

    Task bringLeadOn(OutCallAnswer answer) {
        // Skipping is off until the lead is chosen and the scene has slid back.
        offerSkip(false);
        playLoopAt(kStopEffect, widget("imgStop"));
        co_await delay(2);
        stopEffect(kStopEffect);

        Join join;
        widget("pnlHelp").setVisible(true);
        playLoopAt(kHelpEffect, widget("imgHelp"));
        // tapHelp holds the way on: the coroutine waits until the player taps imgHelp.
        _helpStep = join.add();
        co_await join;
        stopEffect(kHelpEffect);

        co_await slide(-_slideDistance);
        playEffect(kAscentEffect, {.parent = &widget("nodeCenter"), .onEnd = join.add()});
        co_await join;
        Awaited<bool> choice;
        viewMgr().showUI(pop_xuzhang_role, {.onChosen = choice.callback<bool>()});
        co_await choice;
        _isMale = *choice;
        co_await slide(_slideDistance);

        // The command is a local, which is enough because ScriptPlayer copies it while answer
        // runs. It asks for dynamic round 1 for the male lead and 2 for the female.
        const ScriptCommand leadRounds{ScriptCodeDynamicRound{.value = _isMale ? 1 : 2}};
        offerSkip(true);
        answer(&leadRounds);
    }

    void playLoopAt(int effectId, const Node& place) {
        playEffect(effectId, {.parent = place.getParent(), .loop = true, .position = place.getPosition()});
    }

    void tapHelp() {
        audio().playSound(kXuzhangPreTapSound);
        widget("pnlHelp").setVisible(false);
        // Emptied before the call, as the call lets bringLeadOn go on.
        std::exchange(_helpStep, {})();
        guide().guideRecord(kHelpTappedRecord);
    }

    // Moves by an amount rather than to a place, so bringLeadOn's second slide with the opposite
    // sign brings the scene back.
    Task slide(float by) {
        Join join;
        widget("pnlBg").runAction(act::sequence(act::moveBy(kXuzhangPreSlideSeconds, {0, by}), act::call(join.add())));
        co_await join;
    }

    Task delay(double seconds) {
        Join join;
        timerAfter(seconds, join.add());
        co_await join;
    }

    // The end

    Task playEpilogue() {
        co_await delay(1);
        Join join;
        playAnimation("animationStart").setLastFrameCallFunc(join.add());
        offerSkip(false);
        co_await join;

        const std::vector<std::string> letters = utf8::characters(kClosingWords);
        std::string typed;
        // The words are split by character, as one Chinese character takes several bytes in UTF-8.
        // Line breaks count too: 38 characters at 0.1 seconds take about 3.8 seconds.
        for (const std::string& letter : letters) {
            text("txtDesc1").setString(typed += letter);
            co_await delay(kSecondsPerLetter);
        }
        _textFinished = true;
        checkEnd();
    }

    void offerSkip(bool offered) { widget("txtSkip").setVisible(offered && device().isPC()); }

    void skip() {
        offerSkip(false);
        // The text counts as finished, so that the end hangs on the battle alone, even if
        // playEpilogue has not begun.
        _textFinished = true;
        _battleMgr->skipBattle();
        checkEnd();
    }

    void checkEnd() {
        // _ended is set only once both parts are over, and then keeps later calls from creating a
        // second role. A click on pnlRetry calls createRole directly, so a refusal does not block
        // another try.
        if (_battleFinished && _textFinished && !std::exchange(_ended, true)) createRole();
    }

    // The panel that asks again shows only after a refusal, so two requests are never pending together.
    void createRole() {
        widget("pnlRetry").setVisible(false);
        ctrl<LoginCtrl>().createRole(_isMale ? LoginConst::MALE : LoginConst::FMALE,
                                     guard([this] { widget("pnlRetry").setVisible(true); }));
    }

    std::unique_ptr<Manager> _battleMgr;
    Tasks _tasks{*this};
    Callback<> _helpStep;
    float _slideDistance = 0;
    // It stands when the battle is skipped before the choice.
    bool _isMale = rng().chance(0.5);
    bool _battleFinished = false;
    bool _textFinished = false;
    bool _ended = false;

    Weak<Widget> _pnlBattle;
    Weak<Widget> _imgBg1;
};

}  // namespace

VIEW_CLASS(sys_xuzhang_pre, SysXuzhangPre, {.desc = "序章", .wtype = VC::SYSTEM, .wneed = VC::NO, .mask = false})

}  // namespace cloudstep
