// The stage editor: one column a stage of a skill show, its items switched on and off, and the show played beside.
#include <fmt/ranges.h>

#include "engine/skeleton/skeleton.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "game/base/windows/dialog_windows.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "platform/fault.h"
#include "ui/components/armature.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::STAGE_ITEM_TYPE;
using battle_edit::StageItem;

// The interval of the auto-save timer; a tick with nothing changed ends at once in save().
constexpr double kSaveInterval = 1;
// The pause between ending a battle and starting it again after a save.
constexpr double kStageRestartDelay = 0.1;
constexpr double kStageSpeedStep = 0.1;
constexpr Vec2 kStageKeyFrameOffset{30, -40};

// Every stage, or up to the selected one.
enum class PlayState { ALL, TOCUR };

class SysBattleEditStage : public View<StageEditArgs> {
    struct Listener : IllustratedBattleListener {
        SysBattleEditStage* window = nullptr;
        void onPrepareFinished() override { window->showKeyFrame(); }
        void updateSkillStageIdx(int stage) override {
            // The number is shown just as the battle reports it.
            window->text("txtStageIdx").setString(fmt::format("stage:{}", stage));
        }
        void onBattleFault(const std::string& reason) override {
            window->_faulted = true;
            window->sayFault(reason);
        }
        void onBattleEnd() override {
            // Only a battle that had a fault closes the panel at its end, and the exchange clears
            // the flag for the next one.
            if (std::exchange(window->_faulted, false)) window->widget("pnlBase").setVisible(false);
        }
    };

    battle_edit::BattleCfg& store() { return args().mgr->getBattleCfg(); }
    // The lookup gives a pointer that is used unchecked here and in initWidget(), so the window
    // must be opened with the id of a show the store holds.
    int stageCount() { return static_cast<int>((*store().getSkillInfoById(args().skillId))["stages"].size()); }

    void initWidget() override {
        text("txtTitle").setString((*store().getSkillInfoById(args().skillId))["name"].asString(""));
        // Both ticks come from the manager, so a choice made in an earlier editor window with the
        // same manager is still in force.
        child<CheckBox>("chkAutoSave").setSelected(args().mgr->getAutoSave());
        child<CheckBox>("chkInsert").setSelected(args().mgr->getInsertStage());
        _listener.window = this;
        _battle = std::make_unique<Manager>(_listener, widget("pnlBattle"));
        _battle->setModeType(MODE_TYPE::EDIT);
        _battle->showTestBtns({.skip = false, .speed = false});
        showColumns();
        // Starts the timer right away if auto-save was already on.
        startAutoSave();
    }

    void initEventFunc() override {
        child<CheckBox>("chkAutoSave").onEvent(guard([this](bool on) {
            args().mgr->setAutoSave(on);
            startAutoSave();
        }));
        child<CheckBox>("chkInsert").onEvent(guard([this](bool on) { args().mgr->setInsertStage(on); }));
        // Read only when togglePlay() makes a report, so a change takes effect at the next start
        // and not in the battle now running.
        child<CheckBox>("chkChgSide").onEvent(guard([this](bool on) { _chgSide = on; }));
        onClick("btnNew", [this] { addStage(false); });
        onClick("btnCopy", [this] { addStage(true); });
        onClick("btnInsertPreHeti", [this] { insertPreHeti(); });
        onClick("btnDel", [this] { askDelete(); });
        onClick("btnSave", [this] { save(); });
        onClick("btnSetting", [this] {
            viewMgr().showUI(
                pop_battle_edit_setting,
                {.mgr = args().mgr, .skillId = args().skillId, .onClose = guard([this] { showColumns(); })});
        });
        onClick("btnPlay", [this] {
            _playState = PlayState::ALL;
            // The manager keeps the stage limit between plays, so a limit left by btnPlayToCur has
            // to be removed for the whole show to run.
            _battle->clearSkillPlayToStage(args().skillId);
            togglePlay();
        });
        onClick("btnPlayToCur", [this] {
            _playState = PlayState::TOCUR;
            // Sets the limit before the battle starts. As with btnPlay, a press while a battle is
            // up closes it instead of starting another.
            applyPlayTo();
            togglePlay();
        });
        onClick("btnSubSpeed", [this] { alterSpeed(-kStageSpeedStep); });
        onClick("btnAddSpeed", [this] { alterSpeed(kStageSpeedStep); });
        onClick("btnSkip", [this] { hideBattle(); });
        onClick("btnClose", [this] {
            _battle->terminateBattle();
            close();
        });
    }

    void destroy() override { _battle.reset(); }

    // Column i always shows stage i.
    void showColumns() {
        // Every column is thrown away and made again, because each column's handlers hold the
        // stage number they were built with. After an insert or delete, old handlers would edit
        // the wrong stage.
        ListView& list = child<ListView>("listStages");
        list.removeAllItems();
        for (int number = 1; number <= stageCount(); ++number) {
            Widget& column = list.pushBackClone(widget("pnlColumn"));
            updateByStage(column, number);
        }
    }

    void updateByStage(Widget& column, int number) {
        const Json* show = store().getSkillInfoById(args().skillId);
        const Json stage = store().getSkillStageInfo(args().skillId, number);
        text(column, "txtStage").setString(fmt::format("阶段{}", number));
        // The mark is drawn from _selected, so the selection survives a rebuild.
        onStageSelected(column, number == _selected);
        showRepeatMark(column, *show, number);
        // One index ties everything together: k = 0 is the first entry of STAGE_ITEM_TYPE,
        // chkItem1, btnItem1, the StageItem with value 0 and the first popup in openItem().
        // Changing the order of one means changing the others.
        for (std::size_t k = 0; k < STAGE_ITEM_TYPE.size(); ++k) {
            const Json item = stage[STAGE_ITEM_TYPE[k]];
            // A missing item is off and a plain value is on. An object is on unless its "active"
            // is false, so {} counts as on and {"active": false} as off.
            const bool on = !item.isNull() && (!item.isObject() || item["active"].asBool(true));
            CheckBox& box = child<CheckBox>(column, fmt::format("chkItem{}", k + 1));
            box.setSelected(on);
            // Lets the touch through to the list as well, so a drag that begins on the box can
            // still scroll it.
            box.setSwallowTouches(false);
            // The handler refers to the column widget itself, which holds this box and so is there
            // for as long as the box can be ticked.
            box.onEvent(guard([this, &column, number, k](bool ticked) {
                // The store is changed first, then only this item's button is redrawn; the other
                // columns don't depend on it.
                store().setSkillStageActive(args().skillId, number, static_cast<StageItem>(k), ticked);
                showItemButton(column, number, k, ticked);
            }));
            showItemButton(column, number, k, on);
        }
        Widget& background = widget(column, "btnBg");
        background.setSwallowTouches(false);
        onClick(background, [this, number] { select(number); });
    }

    // The chosen stage's card is golden and ticked.
    void onStageSelected(Widget& column, bool chosen) {
        widget(column, "imgSelect").setVisible(chosen);
        // White is the neutral tint and gives the card its own colours back.
        widget(column, "btnBg").setColor(chosen ? Color(240, 200, 106) : Color(255, 255, 255));
    }

    // An item's button opens its popup while the item is on.
    void showItemButton(Widget& column, int number, std::size_t k, bool on) {
        Button& item = button(column, fmt::format("btnItem{}", k + 1));
        // An item that is off keeps its button in view, but gray, faded and not clickable, so its
        // popup can't be opened.
        item.setEnabled(on);
        item.setGray(!on);
        item.setOpacity(on ? 255 : 96);
        item.setSwallowTouches(false);
        onClick(item, [this, number, k] { openItem(static_cast<StageItem>(k), number); });
    }

    void openItem(StageItem item, int number) {
        // Indexed by the value of StageItem with no range check. A new item needs its popup at the
        // matching place here, and the array size raised.
        static constexpr std::array<const Window<StageItemArgs>*, 9> kPopups = {
            &pop_battle_edit_role_ctrl, &pop_battle_edit_stage_over,  &pop_battle_edit_sound,
            &pop_battle_edit_result,    &pop_battle_edit_role_hide,   &pop_battle_edit_shake,
            &pop_battle_edit_heti,      &pop_battle_edit_effect_ctrl, &pop_battle_edit_speed};
        viewMgr().showUI(*kPopups[static_cast<std::size_t>(item)],
                         {.mgr = args().mgr, .skillId = args().skillId, .stage = number});
    }

    // Which repeat range a stage of a show that hits one target after another lies in: white for odd, red for even.
    static void showRepeatMark(Widget& column, const Json& show, int number) {
        // The namespace is spelled out because plain widget would find the member function of the
        // view, which a static method can't call without an object.
        Widget& mark = cloudstep::widget(column, "imgStageSeq");
        // Hidden first, so each early way out below leaves the column without a mark.
        mark.setVisible(false);
        // A show without this field counts as type 1 and gets no marks.
        if (show["skillTargetType"].asInt(1) != 3) return;
        int place = 0;
        for (const Json& range : show["repeatStages"]) {
            ++place;
            // Both ends belong to the range. With ranges 1 to 2 and 3 to 4, stage 3 skips the
            // first and lies in the second, so its mark is red. A missing start counts as 1 and a
            // missing end as 0, so a range without an end holds no stage.
            if (number < range["start"].asInt(1) || number > range["ends"].asInt(0)) continue;
            mark.setVisible(true);
            mark.setColor(place % 2 == 1 ? Color(255, 255, 255) : Color(200, 0, 0));
            // The first range that holds the stage decides the colour, even if a later one
            // overlaps it.
            return;
        }
    }

    // Redraws the marks on the existing columns without rebuilding them, so the list keeps its
    // scroll position.
    void select(int number) {
        _selected = number;
        const std::vector<Widget*> columns = child<ListView>("listStages").getItems();
        for (std::size_t k = 0; k < columns.size(); ++k) {
            // List items count from 0 and stages from 1, hence the added one.
            onStageSelected(*columns[k], static_cast<int>(k) + 1 == number);
        }
        // After btnPlayToCur the limit follows the selection, so choosing another stage moves the
        // place where play stops.
        if (_playState == PlayState::TOCUR) applyPlayTo();
    }

    // With nothing selected there is no stage to stop at, so the limit is removed and the whole
    // show plays.
    void applyPlayTo() {
        _selected > 0 ? _battle->setSkillPlayToStage(args().skillId, _selected)
                      : _battle->clearSkillPlayToStage(args().skillId);
    }

    bool needSelection() {
        if (_selected > 0) return true;
        viewMgr().showTip("请先选中某项");
        return false;
    }

    // Covers four cases from the copy button and the insert tick. A copy needs a selected stage as
    // its source and an insert needs one as its position; only a new stage without insert works
    // with nothing selected.
    void addStage(bool copy) {
        const bool insert = args().mgr->getInsertStage();
        if ((copy || insert) && !needSelection()) return;
        // The position is left empty when insert is off, and the store then chooses the place.
        const std::optional<int> at = insert ? std::optional(_selected) : std::nullopt;
        copy ? store().copySkillStage(args().skillId, _selected, at) : store().insertSkillStage(args().skillId, at);
        // Only an insert moves the selection: with stage 3 selected it becomes 4. This must come
        // before afterStagesChanged(), which uses the number for the limit and the marks.
        if (insert) ++_selected;
        afterStagesChanged();
    }

    // Needs a selected stage whatever the insert tick says, and moves the selection on by one as
    // an insert does.
    void insertPreHeti() {
        if (!needSelection()) return;
        store().insertSkillStagePreHeti(args().skillId, _selected);
        ++_selected;
        afterStagesChanged();
    }

    void askDelete() {
        if (!needSelection()) return;
        // The number is fixed when the question is asked, so the stage named in the dialog is the
        // one deleted, even if the selection changes meanwhile.
        const int number = _selected;
        viewMgr().showUI(pop_two_btn, {.desc = fmt::format("确定要删除阶段:{}?", number),
                                       .btnStr = {"取  消", "确  定"},
                                       .cb2 = guard([this, number] { remove(number); })});
    }

    void remove(int number) {
        // The list may have become shorter while the dialog was open; a number past its end is
        // ignored.
        if (number > stageCount()) return;
        store().deleteSkillStage(args().skillId, number);
        // The selected number may now belong to another stage or to none, so the selection is
        // dropped. If play was limited to it, afterStagesChanged() then removes the limit.
        _selected = 0;
        afterStagesChanged();
    }

    // To be called after each change in the number or order of stages, with _selected already
    // updated.
    void afterStagesChanged() {
        if (_playState == PlayState::TOCUR) applyPlayTo();
        showColumns();
    }

    void startAutoSave() {
        // Cancelling first means that repeated calls leave at most one timer. With auto-save off,
        // this is all that happens.
        cancelTimer("autoSave");
        if (args().mgr->getAutoSave()) timerRepeats(kSaveInterval, "autoSave", [this] { save(); });
    }

    void save() {
        // Keeps the auto-save timer from writing files and showing a tip on each tick when nothing
        // has changed.
        if (!store().isDirty()) return;
        const battle_edit::SaveResult result = store().saveChangedConfig(false);
        viewMgr().showTip(result.ok() ? std::string("保存成功")
                                      : fmt::format("保存失败，未写入的技能：{}", fmt::join(result.failed, ",")));
        // A battle on screen is started again only after a successful save; with the panel closed,
        // saving is all there is to do.
        if (!result.ok() || !widget("pnlBase").isVisible()) return;
        _battle->terminateBattle();
        timerAfter(kStageRestartDelay, "replay", [this] {
            _battle->setSpeed(1);
            // Started without a new report, unlike in togglePlay(), so the side chosen with
            // chkChgSide isn't read again here.
            _battle->startBattle();
        });
    }

    void togglePlay() {
        if (widget("pnlBase").isVisible()) return hideBattle();
        // Shown before the report is made; if that fails, the catch block closes the panel through
        // hideBattle().
        widget("pnlBase").setVisible(true);
        try {
            battle_edit::SkillReport made = args().mgr->makeReport(args().skillId, _chgSide);
            // Set before the battle starts, because showKeyFrame() needs this id as soon as the
            // battle is prepared.
            _mainAttackerId = made.mainAttackerId;
            _battle->resumeBattle();
            _battle->startBattle(std::move(made.report));
            _battle->setSpeed(1);
        } catch (const std::exception& error) {
            reportCaught("skill show", error);
            sayFault(error.what());
            hideBattle();
        }
    }

    // A show that cannot be played says why; a battle that it cut short closes once it has ended.
    void sayFault(const std::string& reason) { viewMgr().showTip("播放失败：" + escapeText(reason)); }

    void hideBattle() {
        // Drops a replay that save() has scheduled, which would otherwise start a battle behind
        // the closed panel.
        cancelTimer("replay");
        _battle->terminateBattle();
        widget("pnlBase").setVisible(false);
    }

    void alterSpeed(double step) {
        _battle->alterOirginSpeed(step);
        viewMgr().showTip(fmt::format("当前速度：{:.1f}", _battle->getOriginSpeed()));
    }

    void showKeyFrame() {
        contain("key frame", [&] {
            Skeleton& model = _battle->getStage().getUnit(_mainAttackerId).getModel().getArmature().getSkeleton();
            model.getKeyFrameLabel().setFontSize(30);
            model.setShowKeyFramePos(kStageKeyFrameOffset);
            model.getKeyFrameLabel().setGlobalZOrder(99);
            model.showKeyFrame(true);
        });
    }

    // Declared before _battle, so the manager is destroyed before the listener it refers to.
    Listener _listener;
    std::unique_ptr<Manager> _battle;
    UnitId _mainAttackerId;
    // Stage numbers start at 1, and 0 means that none is selected.
    int _selected = 0;
    bool _chgSide = false;
    bool _faulted = false;
    // Remembers which play button was pressed last, and so whether a new selection also moves the
    // limit.
    PlayState _playState = PlayState::ALL;
};

}  // namespace

VIEW_CLASS(sys_battle_edit_stage, SysBattleEditStage, {.desc = "阶段编辑", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
