// The backups of the skill-show table: one is chosen to restore a show from, or deleted.
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/base/windows/dialog_windows.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the backups by name and hands the chosen one, with a typed show id, to whoever opened the
// window; nothing is restored here. A tap on a row sets _chosen, and Confirm calls onPick only
// when a row is chosen and the id is not 0. Deleting asks in a dialog first. Choosing and deleting
// both end in showList(), which draws the rows afresh from the store.
class PopBattleEditBackupList : public View<BackupListArgs> {
    void initWidget() override { showList(); }

    void initEventFunc() override {
        onClick("btnConfirm", [this] { confirm(); });
        onClick("btnCancel", [this] { close(); });
    }

    void showList() {
        ListView& list = child<ListView>("listBackup");
        list.removeAllItems();
        _names = args().mgr->getBattleCfg().getBackupNames();
        for (const std::string& name : _names) {
            Widget& row = list.pushBackClone(widget("pnlItem"));
            Button& item = button(row, "btnItem");
            item.setTitleText(name);
            item.setTitleColor(name == _chosen ? battle_edit::kChosenTitle : battle_edit::kOtherTitle);
            // The callbacks copy the name, since the next showList() replaces _names and the rows
            // with it.
            onClick(item, [this, name] { choose(name); });
            onClick(row, "btnDel", [this, name] { askDelete(name); });
        }
        text("txtEmpty").setVisible(_names.empty());
    }

    void choose(const std::string& name) {
        _chosen = name;
        showList();
    }

    // Text that does not parse gives 0, the same as a typed 0, so confirm() turns both "abc" and
    // "0" away as no id.
    int typedId() { return static_cast<int>(parseInteger(child<EditBox>("editSkillId").getText()).value_or(0)); }

    void confirm() {
        if (_chosen.empty()) return viewMgr().showTip("请先选中某个记录");
        if (typedId() == 0) return viewMgr().showTip("请输入要还原的技能id");
        // The id is read from the edit box, and the name copied, while the window is still open.
        const int id = typedId();
        const std::string name = _chosen;
        close();
        args().onPick(name, id);
    }

    void askDelete(const std::string& name) {
        viewMgr().showUI(pop_two_btn, {.desc = fmt::format("确认删除{}？", name),
                                       .title = "提示",
                                       .btnStr = {"确定", "取消"},
                                       .cb1 = guard([this, name] { remove(name); })});
    }

    void remove(const std::string& name) {
        const bool done = args().mgr->getBattleCfg().removeConfig(name);
        viewMgr().showTip(done ? "删除配置：" + name : "删除失败：" + name);
        // A backup that is gone can no longer be chosen.
        if (_chosen == name) _chosen.clear();
        // The names are read again, so a backup that could not be deleted shows up in the list
        // once more.
        showList();
    }

    std::vector<std::string> _names;
    std::string _chosen;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_backup_list, PopBattleEditBackupList, {.desc = "备份列表", .wtype = VC::POPUP})

}  // namespace cloudstep
