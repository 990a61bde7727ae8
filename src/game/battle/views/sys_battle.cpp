// The display over the field during a battle: gauges, round, damage totals and aid icons, with the speed and skip
// buttons. Its motions keep to real time, whatever the battle's speed.
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_hud.h"
#include "game/battle/battle_updates.h"
#include "game/battle/hurt_flash.h"
#include "game/battle/views/qishi_gauge.h"
#include "game/battle/views/trial_panel.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace battleUpdate;

// Indexed by speed level less one: level 1 runs at 1.15 and level 3 at 2.0. The label shows the
// level, not the factor.
constexpr std::array kSpeeds{1.15, 1.55, 2.0};
constexpr int kUnlockSound = 9917;
constexpr int kBattleSkipSound = 6001;
constexpr int kTutorialFlash = 5188;
constexpr int kMaleMasterEffect = 5204;
constexpr int kFemaleMasterEffect = 5203;
// The value in a QishiLock that shows the lock. Other values show the word instead.
constexpr int kLockedGauge = 2;
constexpr std::string_view kUnlockImage = "res/csbimages/battle_ui/zhandou_0042.png";

// The variable's presence marks the announcement as made, and the button's name leads to the
// system that opens this speed.
struct SpeedUnlock {
    int level;
    const char* announcedVar;
    std::string_view button;
    std::string_view image;
};
// In the order in which they are announced.
constexpr SpeedUnlock kSpeedUnlocks[] = {
    {3, "threespeed", "btnThreeSpeed", "res/csbimages/battle_ui/zhandou_0044.png"},
    {2, "twospeed", "btnTwoSpeed", "res/csbimages/battle_ui/zhandou_0043.png"},
};

BattleCtrl& battle() {
    return ctrl<BattleCtrl>();
}

SystemId gateOfBattle(std::string_view button) {
    return systemOf(button, sys_battle);
}

// The number has two uses that must agree: it ends the names of the side's widgets, and less one
// it is the index into _sides.
int numberOfBattle(Side side) {
    return static_cast<int>(side);
}

std::string ofSide(std::string_view name, Side side) {
    return fmt::format("{}{}", name, numberOfBattle(side));
}

// The window's widgets change through the handlers that initWidget() registers, one for each kind
// of playback update. Entering applies the saved speed and may announce a new one, which pauses
// the battle until the images have flown off or the window is destroyed. Per-side totals and flags
// live in _sides, and the current round and skip flag are kept for the trial panel.
class SysBattle : public View<> {
    struct SideState {
        // Optional because it needs the window's widgets, which initWidget() looks up. gaugeOf()
        // dereferences it unchecked, so it must not be called earlier.
        std::optional<QishiGauge> gauge;
        std::int64_t hurtSum = 0;
        bool hasYuan = false;
    };

    void initWidget() override {
        addModelEvent(model<BattleModel>().EVENT_BATTLE_OVER, [this] { close(); });
        for (const Side side : {Side::Attacker, Side::Defender}) {
            stateOf(side).gauge.emplace(*this, numberOfBattle(side));
            widget(ofSide("imgPersonBg", side)).setVisible(false);
            widget(ofSide("imgHurtBg", side)).setOpacity(0);
            widget(ofSide("loadBg", side)).setVisible(model<OpenModel>().isVisibleBtn(gateOfBattle("load")));
            text(ofSide("txtFight", side)).setVisible(battle().isShowTxtFight());
        }
        widget("pnlMask").setVisible(false);
        // Hidden until onPrepareFinished() decides whether and when this battle may be skipped.
        button("btnSkip").setVisible(false);
        // Registration follows the loop above because the handlers use the gauges created there.
        listenToGauges();
        listenToCourse();

        _pnlEvil = widget("pnlEvil");
        _nodeEvil = widget("nodeEvil");
    }

    void initEventFunc() override {
        onClick("btnSkip", [this] { clickSkip(); });
        onClick("btnAddSpeed", [this] { clickAddSpeed(); });
    }

    void onEnter() override {
        setSpeed(variables().getUserVar("speed").asInt(1));
        // Comes after the saved speed is applied, since an announcement switches to the level it
        // announces.
        openAddSpeedAction();
        const bool evil = battle().getGameType() == GAME_TYPED::EVIL;
        _pnlEvil->setVisible(evil);
        if (evil) createUnitView(unit_battle_evil, *_nodeEvil);
    }

    // A window closed during the announcement must not leave the next battle paused.
    void destroy() override {
        if (_announcing) battle().resumeBattle();
    }

    // Updates

    template <class Update, class Handler>
    void onKind(std::string_view kind, Handler handler) {
        addModelEvent(model<BattleModel>().playback<Update>(), [this, kind, handler](const Update& update) {
            // Updates that arrive while the window is hidden are dropped, not stored. Damage in
            // them is missing from the sums.
            if (!isShown()) return;
            log4battleui.info("sys_battle update types:{} data:{}", kind, describe(update));
            handler(update);
            // Runs after the handler, so the trial panel gets the round and damage this very
            // update brought.
            if (battle().getGameType() != GAME_TYPED::WXSL) return;
            _trial.showShiLianValue(_round, stateOf(Side::Defender).hurtSum, _skipped);
        });
    }

    // Each field is written if the update's type has it, so a new kind of update needs no code
    // here. A side held in an optional does not convert to Side and is left out.
    template <class Update>
    static std::string describe(const Update& update) {
        std::string fields;
        if constexpr (requires { numberOfBattle(update.side); })
            fields += fmt::format("side={} ", numberOfBattle(update.side));
        if constexpr (requires { update.value; }) fields += fmt::format("value={} ", update.value);
        if constexpr (requires { update.round; }) fields += fmt::format("round={} ", update.round);
        if constexpr (requires { update.stage; }) fields += fmt::format("stage={} ", update.stage);
        if constexpr (requires { update.modelId; }) fields += fmt::format("modelId={} ", update.modelId);
        return fields;
    }

    void listenToGauges() {
        onKind<QishiInit>("qishi_init", [this](const QishiInit& it) { gaugeOf(it.side).show(it.value, it.valueMax); });
        onKind<QishiUpdate>("qishi_update",
                            [this](const QishiUpdate& it) { gaugeOf(it.side).show(it.value, it.valueMax, it.diff); });
        // One update carries both sides: the first entry is the attacker's, the second the
        // defender's.
        onKind<QishiLock>("qishi_lock", [this](const QishiLock& it) {
            gaugeOf(Side::Attacker).showLocked(it.locks[0] == kLockedGauge);
            gaugeOf(Side::Defender).showLocked(it.locks[1] == kLockedGauge);
        });
        onKind<MainRoleDead>("mainrole_dead", [this](const MainRoleDead& it) { gaugeOf(it.side).onMainRoleDead(); });
        onKind<MainRoleReborn>("mainrole_reborn",
                               [this](const MainRoleReborn& it) { gaugeOf(it.side).onMainRoleReborn(); });
        onKind<ChengXianGuide>("chengXianGuide", [this](const ChengXianGuide& it) { showGuideStage(it); });
    }

    void listenToCourse() {
        onKind<PrepareFinished>("prepareFinished", [this](const PrepareFinished&) { onPrepareFinished(); });
        // The button stays in view but no longer takes a tap, so a finished battle cannot be
        // skipped.
        onKind<battleUpdate::BattleEnd>("battleEnd", [this](const auto&) { button("btnSkip").setTouchEnabled(false); });
        onKind<Rounds>("rounds", [this](const Rounds& it) {
            _round = it.round;
            text("txtRound").setString(_round);
        });
        onKind<Xianshou>("xianshou", [this](const Xianshou& it) {
            // A negative value clears the text, while zero is shown as a number.
            text(ofSide("txtFight", it.side)).setString(it.value < 0 ? "" : fmt::format("先手值:{}", it.value));
        });
        onKind<AllHurt>("allhurt", [this](const AllHurt& it) {
            // The sum grows over the battle, whereas the text shows this update's value. After 100
            // and then 50 the text reads 50 and the sum is 150.
            stateOf(it.side).hurtSum += it.value;
            text(ofSide("txtHurt", it.side)).setString(it.value);
            // A hit on a single target changes the number without the flash.
            if (it.targetsNum > 1) flashHurtPanel(widget(ofSide("imgHurtBg", it.side)));
        });
        onKind<UpdateYuanIcon>("updateYuanIcon", [this](const UpdateYuanIcon& it) { showYuanIcon(it); });
        onKind<YuanVisible>("yuanVisible", [this](const YuanVisible& it) { changeYuanIcons(it.side); });
        onKind<ShowZhangMenSkillEffect>("showZhangMenSkillEffect",
                                        [this](const ShowZhangMenSkillEffect& it) { showMasterMask(it.modelId); });
    }

    SideState& stateOf(Side side) { return _sides[numberOfBattle(side) - 1]; }
    QishiGauge& gaugeOf(Side side) { return *stateOf(side).gauge; }

    // Speed

    void setSpeed(int level) {
        // This type runs at the slowest speed with no button. Returning here leaves the player's
        // saved level as it was for other battles.
        if (battle().getGameType() == GAME_TYPED::CHENGXIAN) {
            battle().setBattleSpeed(kSpeeds.front());
            button("btnAddSpeed").setVisible(false);
            return;
        }
        // A saved level outside the range, such as 0 or 4, becomes 1. This also keeps the index
        // into kSpeeds valid.
        _speedLevel = level >= 1 && level <= std::ssize(kSpeeds) ? level : 1;
        variables().setUserVar("speed", _speedLevel);
        text("txtSpeed").setString(fmt::format("x{}", _speedLevel));
        battle().setBattleSpeed(kSpeeds[_speedLevel - 1]);
    }

    // The levels go round as 1, 2, 3, 1. With the third closed it is 1, 2, 1, and with the second
    // closed a click at level 1 changes nothing.
    void clickAddSpeed() {
        const OpenModel& open = model<OpenModel>();
        if (_speedLevel == 1) {
            if (ctrl<OpenCtrl>().isFuncOpen(gateOfBattle("btnTwoSpeed"))) setSpeed(2);
        } else {
            setSpeed(_speedLevel == 2 && open.systemIsOpen(gateOfBattle("btnThreeSpeed")) ? 3 : 1);
        }
    }

    // At most one speed is announced on each entry. If both are open and new, level 3 is announced
    // now and level 2 is left for a later entry.
    void openAddSpeedAction() {
        for (const SpeedUnlock& unlock : kSpeedUnlocks) {
            const bool announced = !variables().getUserVar(unlock.announcedVar).isNull();
            if (!announced && model<OpenModel>().systemIsOpen(gateOfBattle(unlock.button))) return announce(unlock);
        }
    }

    void announce(const SpeedUnlock& unlock) {
        battle().pasuseBattle();
        _announcing = true;
        // Recorded at the start, so closing the window halfway does not bring the announcement
        // back in the next battle.
        variables().setUserVar(unlock.announcedVar, unlock.level);
        setSpeed(unlock.level);

        Node& root = getUiNode();
        const auto addImage = [&root](std::string_view path, Vec2 onScreen) -> Node& {
            Node& image = root.addChild(std::make_unique<Sprite>(path), 10);
            // The callers give screen positions, which have to be converted to the root's own
            // coordinates.
            image.setPosition(root.convertToNodeSpace(onScreen));
            return image;
        };
        const auto sound = [] { audio().playSound(kUnlockSound); };
        addImage(kUnlockImage, display().center())
            .runAction(act::sequence(act::delay(1), act::call(sound), act::fadeOut(0.4)));
        const auto resume = guard([this] {
            // Cleared along with the resume, so destroy() does not resume the battle a second
            // time.
            _announcing = false;
            battle().resumeBattle();
        });
        // The battle resumes after 1 + 0.6 + 0.2 = 1.8 seconds. The flight's target is in the
        // root's coordinates, unlike the starting point, which is given on the screen.
        addImage(unlock.image, display().center() - Vec2{0, 150})
            .runAction(act::sequence(act::delay(1), act::spawn(act::moveTo(0.6, {62, 62}), act::scaleTo(0.6, 0.4F)),
                                     act::fadeOut(0.2), act::call(resume)));
        // The delay of 1.7 seconds falls just after the image lands at 1.6, so the label swells
        // while the image fades out.
        text("txtSpeed").runAction(act::sequence(act::delay(1.7), act::scaleTo(0.3, 1.8F), act::scaleTo(0.3, 1)));
    }

    // Skipping

    void onPrepareFinished() {
        Button& skip = button("btnSkip");
        const GAME_TYPED type = battle().getGameType();
        const SkipSystems systems = getSkipSystemId(type);
        const OpenModel& open = model<OpenModel>();
        // Tested first, so a reset battle shows the button at once whatever its type and whichever
        // systems are open.
        if (battle().getIsResetBattle()) return skip.setVisible(true);
        if (type == GAME_TYPED::CHENGXIAN || type == GAME_TYPED::GHOST) return;

        // BLOODY asks a hook in place of the instant system. If the answer is no, it can still get
        // the delayed button below.
        if (type == GAME_TYPED::BLOODY ? battleHudHooks().isOpeNoWaitSkip() : open.isVisibleBtn(systems.instant)) {
            skip.setVisible(true);
        } else if (open.isVisibleBtn(systems.delayed)) {
            // The fade-out comes first so that the button is transparent when shown and can fade
            // in. It appears after 4.1 seconds and is fully visible after 5.
            skip.runAction(act::sequence(act::fadeOut(0.1), act::delay(4), act::show(), act::fadeIn(0.9)));
        }
    }

    void clickSkip() {
        const SystemId gate = getSkipSystemId(battle().getGameType()).delayed;
        // The system is asked last, so neither a repeated click nor a reset battle gets as far as
        // that check.
        if (_skipped || !(battle().getIsResetBattle() || ctrl<OpenCtrl>().isFuncOpen(gate))) return;
        _skipped = true;
        battle().skipBattle();
        audio().playSound(kBattleSkipSound);
        // The mask goes down with the skip instead of waiting for the update that ends the
        // master's effect.
        if (_masterMask) _masterMask->removeFromParent();
    }

    // The aid

    void showYuanIcon(const UpdateYuanIcon& update) {
        // Without members the icon stays as it is. With several, the first one is shown.
        if (update.members.empty()) return;
        const BattleMember& aid = update.members.front();
        const GoodsRow* goods = config<GoodsRow>().find(GoodsId(aid.confId.value_or(0)));
        // An id that is not in the table, or that belongs to goods other than a disciple, leaves
        // the frame hidden.
        if (!goods || goods->goodsType != GoodsType::DISCIPLE) return;

        Widget& frame = widget(ofSide("imgPersonBg", update.side));
        frame.setVisible(true);
        // Lets changeYuanIcons() toggle this side's frame until the aid comes up.
        stateOf(update.side).hasYuan = true;
        Widget& place = widget(frame, "imgPerson");
        auto& cell = place.add<ItemCell>(
            ItemCellData{.goodsId = goods->id, .amount = 0, .quality = aid.quality, .notEffect = true});
        cell.setContentSize(place.getContentSize());
        cell.setTouchEnabled(false);
        cell.pinTo(anchor::center);
    }

    // With a side given, that side's icon is put away and no longer toggled. Without one, the icon
    // of each side whose aid is still waiting flips between shown and hidden.
    void changeYuanIcons(std::optional<Side> cameUp) {
        for (const Side side : {Side::Attacker, Side::Defender}) {
            Widget& frame = widget(ofSide("imgPersonBg", side));
            if (cameUp == side) {
                stateOf(side).hasYuan = false;
                frame.setVisible(false);
            } else if (!cameUp && stateOf(side).hasYuan) {
                frame.setVisible(!frame.isVisible());
            }
        }
    }

    // The master's skill

    void showMasterMask(int modelId) {
        // Removal comes before the test for the end marker, so the marker takes the mask down and
        // a new skill replaces a mask that is still up.
        if (_masterMask) _masterMask->removeFromParent();
        if (modelId == BattleListener::kEndZhangMenEffect) return;

        // When no disciple has this model, the female effect is used and the picture is still
        // loaded by model id.
        const GoodsRow* disciple = config<GoodsRow>().findIf(
            [modelId](const GoodsRow& row) { return row.goodsType == GoodsType::DISCIPLE && row.model == modelId; });
        Node& mask = getUiNode().add<ColorLayer>(Color::black.withAlpha(180), display().size());
        mask.setName("maskLayout");
        mask.setAnchorPoint(anchor::center);
        mask.setPosition(getUiNode().convertToNodeSpace(display().center()));
        // Mask and effect are prepared now but stay hidden and paused for a second, so that they
        // start together with the picture.
        mask.setVisible(false);
        _masterMask = mask;

        Effect& effect = mask.add<Effect>(disciple && disciple->sex == 1 ? kMaleMasterEffect : kFemaleMasterEffect);
        effect.setPosition(mask.getContentSize().center());
        effect.play("effect_1", true);
        // The effect plays at the level itself, 1 to 3, and not at the factor from kSpeeds.
        effect.setTimeScale(static_cast<float>(_speedLevel));
        effect.pause();
        // The timer is set on the mask because the captured references point to the mask and its
        // child.
        mask.callAfter(1, [&mask, &effect, modelId] {
            mask.setVisible(true);
            effect.resume();
            slideIn(getDiscipleRes(modelId, effect).node);
        });
    }

    static void slideIn(Node& body) {
        constexpr float kFootY = -150;
        constexpr float kBodyHeight = 360;
        // The bounding box already includes the current scale, hence the multiplication: a body at
        // scale 0.5 and 180 high goes to scale 1 and 360 high. The lower limit of 1 avoids
        // dividing by zero for an empty body.
        body.setScale(body.getScale() * kBodyHeight / std::max(body.getBoundingBox().height, 1.F));
        // It starts one game width to the left, waits 0.3 seconds and arrives 0.1 later, with y
        // fixed throughout.
        body.setPosition(-display().gameWinWidth, kFootY);
        body.runAction(act::sequence(act::delay(0.3), act::moveTo(0.1, {0, kFootY})));
    }

    // The tutorial of the master's skill, on the defender's gauge

    void showGuideStage(const ChengXianGuide& guide) {
        QishiGauge& gauge = gaugeOf(Side::Defender);
        Widget& mask = widget("pnlMask");
        // A repeated first stage is ignored while the mask is up, so the flash does not start
        // twice.
        if (guide.stage == 1 && !mask.isVisible()) {
            mask.setVisible(true);
            flashGauge(gauge);
        } else if (guide.stage == 2) {
            gauge.stopGlow();
            mask.setVisible(false);
        } else if (guide.stage == 3 || guide.stage == 4) {
            // Stages 3 and 4 can be reported again while the mask is up. Such a report does not
            // replay the gain, and it lowers the mask if it marks the end.
            if (mask.isVisible()) return mask.setVisible(!guide.isEnd);
            mask.setVisible(true);
            if (guide.stage == 3) gauge.stopGlow();
            gauge.demonstrateGain(guide.stage == 3 ? 10 : 20);
            // Started after the gain so that the glow shows at once, even if the bar does not
            // reach its maximum.
            if (guide.stage == 4) gauge.startGlow();
            // The wait matches the 0.8 seconds of the floating number and outlasts the bar's
            // half-second slide, so the story opens once both are done.
            timerAfter(0.8, [stage = guide.stage] { tellStory(stage); });
        }
    }

    void flashGauge(QishiGauge& gauge) {
        const Vec2 frame = getUiNode().convertToNodeSpace(gauge.getFrame().getWorldPosition());
        // Glow and story wait for the end of the flash, so the three steps follow one another.
        const auto flashed = guard([&gauge] {
            gauge.startGlow();
            tellStory(1);
        });
        playEffect(kTutorialFlash, {.onEnd = flashed, .position = frame - Vec2{225, 563}}).setLocalZOrder(10);
    }

    // Sends the stage alone to the story window; the guide's other fields keep their defaults.
    static void tellStory(int stage) { viewMgr().updateData(pop_story_view, ChengXianGuide{.stage = stage}); }

    std::array<SideState, 2> _sides;
    TrialPanel _trial{*this};
    Weak<Node> _masterMask;
    int _speedLevel = 1;
    int _round = 0;
    // Set by the first accepted skip and not cleared in this window, which makes later clicks do
    // nothing.
    bool _skipped = false;
    // True while the pause is this window's own, which tells destroy() whether it has to resume
    // the battle.
    bool _announcing = false;

    Weak<Widget> _pnlEvil;
    Weak<Widget> _nodeEvil;
};

}  // namespace

VIEW_CLASS(sys_battle, SysBattle, {.desc = "战斗", .wtype = VC::SYSTEM, .wneed = VC::NO, .mask = false})

}  // namespace cloudstep
