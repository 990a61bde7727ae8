// The editor's main screen: every skill show in columns, and saving, deleting, backing up and restoring them.
#include <fmt/ranges.h>
#include "engine/layout/timeline.h"
#include "engine/widgets/edit_box.h"
#include "game/base/windows/dialog_windows.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::BattleEditorMgr;
using battle_edit::SaveResult;

constexpr double kJumpSeconds = 0.5;

// The toast of a save: what failed stays dirty and is named.
void tellSave(const SaveResult& result) {
    // There are three outcomes: success, a failure with an empty list, which means the main config
    // wasn't written, and a failure with ids, where 101 and 102 are shown as "101,102".
    if (result.ok()) return viewMgr().showTip("保存成功");
    viewMgr().showTip(result.failed.empty() ? "保存失败：主配置无法写入"
                                            : fmt::format("保存失败，未写入的技能：{}", fmt::join(result.failed, ",")));
}

class SysBattleEditMain : public View<> {
    void initWidget() override {
        _pnlDelSkill = widget("pnlDelSkill");
        _listSkills = child<ListView>("listSkills");
        // pnlColumn is the widget the columns are made from, and a click on a skill comes back
        // through pick().
        _columns.emplace(child<ListView>("listSkills"), widget("pnlColumn"), guard([this](int id) { pick(id); }));
        _columns->build(_mgr->getBattleCfg());
        // The side panel starts tucked in, with only its tab showing.
        widget("pnlExtend").setVisible(false);
    }

    void initEventFunc() override {
        onClick("btnNew", [this] { openNew(); });
        onClick("btnSave", [this] { save(); });
        // Deleting takes two steps: this panel takes the id, then askDelete() opens a dialog, and
        // only its confirm callback calls remove().
        onClick("btnDel", [this] { _pnlDelSkill->setVisible(true); });
        onClick("btnCancelDel", [this] { _pnlDelSkill->setVisible(false); });
        onClick("btnConfirmDel", [this] { askDelete(); });
        onClick("btnBackup", [this] { backup(); });
        onClick("btnRestore", [this] { openBackups(); });
        onClick("btnCheckData", [this] { viewMgr().showUI(pop_battle_edit_check_data, {.mgr = _mgr}); });
        onClick("btnSearch", [this] { search(); });
        onClick("btnJumpL", [this] { _listSkills->scrollToLeft(kJumpSeconds); });
        onClick("btnJumpR", [this] { _listSkills->scrollToRight(kJumpSeconds); });
        onClick("btnExtend", [this] { fold(); });
        // The developer screens of the pieces that skill shows are made of.
        onClick("btnActionTest", [] { viewMgr().showUI(sys_battle_edit_action_test); });
        onClick("btnBlendTest", [] { viewMgr().showUI(sys_battle_edit_blend_test); });
        onClick("btnHetiTest", [this] {
            // The picker hands back an empty optional when nothing was chosen, and then no test
            // screen opens.
            viewMgr().showUI(pop_battle_edit_heti_select, {.onPick = guard([](std::optional<std::string> id) {
                                                               if (id)
                                                                   viewMgr().showUI(sys_battle_edit_heti_test,
                                                                                    {.hetiId = *id});
                                                           })});
        });
        // Touches on the panel also go on to what lies beneath it, while a click on it folds it
        // just as btnExtend does.
        widget("pnlExtend").setSwallowTouches(false);
        onClick("pnlExtend", [this] { fold(); });
    }

    // The flag flips before either animation starts, so it tells the state the panel is heading
    // for, not the one on screen. When opening, the panel is made visible first, or the move would
    // run unseen.
    void fold() {
        _extended = !_extended;
        if (!_extended) return foldIn();
        widget("pnlExtend").setVisible(true);
        playAnimation("animMoveIn");
    }

    void foldIn() {
        playAnimation("animMoveOut").setLastFrameCallFunc(guard([this] {
            // The panel may have been opened again while it was still moving out. Testing the flag
            // at the last frame keeps this late callback from hiding a panel that is now wanted.
            if (!_extended) widget("pnlExtend").setVisible(false);
        }));
    }

    // The columns don't follow the store by themselves, so this has to run after skills are added,
    // deleted or restored.
    void rebuild() { _columns->build(_mgr->getBattleCfg()); }

    void save() { tellSave(_mgr->getBattleCfg().saveChangedConfig(true)); }

    // The skill is marked in the columns first, so the mark is there when the stage editor closes.
    // The editor gets the same manager and so works on the same config.
    void pick(int id) {
        _columns->refreshSelBtn(id);
        viewMgr().showUI(sys_battle_edit_stage, {.mgr = _mgr, .skillId = id});
    }

    void openNew() {
        viewMgr().showUI(
            pop_battle_edit_skill_select,
            {.mgr = _mgr, .onPick = guard([this](int id, const std::string& name, std::optional<int> copy) {
                              create(id, name, copy);
                          })});
    }

    // Adds a show under a new id, either empty or as a copy of another, and opens it for editing.
    // Id 0 means nothing was entered, and an id already in the store is only logged, so an
    // existing show is not overwritten.
    void create(int id, const std::string& name, std::optional<int> copy) {
        if (id == 0) return;
        battle_edit::BattleCfg& store = _mgr->getBattleCfg();
        if (store.getSkillInfoById(id)) return log4sys.debug("id already exist:{}", id);
        // A copy id that the store doesn't know gives null here, and the new show then starts with
        // an empty stage list, as if no copy had been asked for.
        const Json* source = copy ? store.getSkillInfoById(*copy) : nullptr;
        // Writing the source out as text and parsing it again gives the new show a tree of its
        // own, so setting the id and name below can't alter the source.
        Json show = source ? Json::parse(source->dump()) : Json::object({{"stages", Json::array()}});
        show.set("id", id);
        show.set("name", name);
        store.addNewSkill(id, std::move(show));
        rebuild();
        save();
        // columnOf() can find the new id only because rebuild() has already run.
        if (const auto column = _columns->columnOf(id)) _columns->jumpTo(*column);
        pick(id);
    }

    void askDelete() {
        // Text that doesn't parse as an integer counts as 0, which is refused in the same way as
        // an id of 0.
        const int id = static_cast<int>(parseInteger(child<EditBox>("editSkillDel").getText()).value_or(0));
        if (id == 0) return viewMgr().showTip("请输入技能id");
        widget("pnlDelSkill").setVisible(false);
        // The dialog keeps the id by value, so typing something else into the field later doesn't
        // change which skill is deleted.
        viewMgr().showUI(pop_two_btn, {.desc = fmt::format("确定要删除技能:{}?\n(不能还原!)", id),
                                       .btnStr = {"取  消", "确  定"},
                                       .cb2 = guard([this, id] { remove(id); })});
    }

    // A failure to delete the file is reported but doesn't stop the rest: the columns are still
    // rebuilt and the config is still saved.
    void remove(int id) {
        if (!_mgr->getBattleCfg().deleteSkill(id)) viewMgr().showTip(fmt::format("删除技能{}的文件失败", id));
        rebuild();
        save();
    }

    void backup() {
        // The result is the backup's name, or nothing when the backup failed.
        const auto name = _mgr->getBattleCfg().backupConfig();
        viewMgr().showTip(name ? "备份配置：" + *name : std::string("备份失败"));
    }

    void openBackups() {
        viewMgr().showUI(
            pop_battle_edit_backup_list,
            {.mgr = _mgr, .onPick = guard([this](const std::string& name, int id) { restore(name, id); })});
    }

    void restore(const std::string& name, int id) {
        const bool done = _mgr->getBattleCfg().restoreConfig(name, id);
        viewMgr().showTip(done ? fmt::format("还原技能：{}", id) : fmt::format("还原失败：{}", name));
        // The columns are rebuilt after a failed restore too, so they show what the store holds in
        // either case.
        rebuild();
    }

    // Only marks the skill and scrolls to it; the stage editor isn't opened as it is in pick().
    void search() {
        const int id = static_cast<int>(parseInteger(child<EditBox>("editSkillSearch").getText()).value_or(0));
        if (id == 0) return viewMgr().showTip("请先输入要搜索的技能id!");
        const auto column = _columns->columnOf(id);
        // Passing 0 when the id isn't found clears the earlier mark, since create() lets no skill
        // have the id 0.
        _columns->refreshSelBtn(column ? id : 0);
        if (!column) return viewMgr().showTip(fmt::format("没找到这个技能：{}", id));
        _columns->jumpTo(*column);
    }

    // Shared with the windows opened from here, so their edits land in the config that this screen
    // shows and saves.
    std::shared_ptr<BattleEditorMgr> _mgr = std::make_shared<BattleEditorMgr>();
    std::optional<battle_edit::SkillColumns> _columns;
    // False matches the hidden panel that initWidget() leaves, so the first fold() opens it.
    bool _extended = false;

    Weak<Widget> _pnlDelSkill;
    Weak<ListView> _listSkills;
};

}  // namespace

VIEW_CLASS(sys_battle_edit_main, SysBattleEditMain, {.desc = "技能编辑器", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
