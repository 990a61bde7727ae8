// The effects a stage plays, in order: added, deleted and each opened in the effect editor.
#include "engine/widgets/list_view.h"
#include "game/base/windows/dialog_windows.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits copies of a stage's effects in _entries, one list row to an entry. Each entry gets a key
// from the manager, and the row's buttons and dialogs hold that key and look up its current place
// when they run. The effect editor hands back a changed entry, which replaces the one here. The
// store sees nothing until destroy(), which strips the keys and writes the whole list, so the
// window has no way to cancel.
constexpr std::string_view kKey = "uniqueId";

// A missing id, or one that is not a string, reads as empty: a blank row title, and no effect for
// destroy() to store.
std::string idOfBattleEditEffectCtrl(const Json& entry) {
    return entry["id"].isString() ? entry["id"].asString() : "";
}

class PopBattleEditEffectCtrl : public View<StageItemArgs> {
    void initWidget() override {
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        const Json item = stage["effectCtrl"];
        // A switched item keeps its list beside the switch.
        for (const Json& entry : item.isObject() ? item["list"] : item) {
            Json keyed = entry;
            keyed.set(kKey, args().mgr->nextEffectKey());
            addRow(std::move(keyed));
        }
    }

    void initEventFunc() override {
        // A new entry holds only its key. It has no id until the effect editor confirms one.
        onClick("btnNew", [this] { addRow(Json::object({{kKey, args().mgr->nextEffectKey()}})); });
    }

    void addRow(Json entry) {
        // Read before the entry is moved away below. The callbacks keep the key and not the row's
        // index, which shifts when a row above is deleted.
        const int key = entry[kKey].asInt();
        Widget& row = child<ListView>("listEffect").pushBackClone(widget("pnlItem"));
        button(row, "btnItem").setTitleText(idOfBattleEditEffectCtrl(entry));
        onClick(row, "btnItem", [this, key] { edit(key); });
        onClick(row, "btnDel", [this, key] { askDelete(key); });
        _entries.push_back(std::move(entry));
    }

    // Rows and entries stay in step, so a key gives both.
    std::optional<std::size_t> placeOf(int key) const {
        // With keys 4, 5 and 6, deleting 5 moves key 6 from place 2 to place 1, in the list and in
        // _entries alike.
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i][kKey].asInt() == key) return i;
        }
        return std::nullopt;
    }

    void edit(int key) {
        const auto place = placeOf(key);
        if (!place) return;
        viewMgr().showUI(pop_battle_edit_effect_info,
                         {.mgr = args().mgr,
                          .entry = _entries[*place],
                          .onConfirm = guard([this, key](Json entry) {
                              // Looked up again, as the place found when the editor opened may no
                              // longer hold.
                              const auto at = placeOf(key);
                              if (!at) return;
                              // The editor swaps an entry without an id for the default one, which
                              // drops the key. Without it placeOf() would not find this row again.
                              entry.set(kKey, key);
                              button(*child<ListView>("listEffect").getItem(static_cast<int>(*at)), "btnItem")
                                  .setTitleText(idOfBattleEditEffectCtrl(entry));
                              // Moved last, because the title above is still read from it.
                              _entries[*at] = std::move(entry);
                          })});
    }

    void askDelete(int key) {
        const auto place = placeOf(key);
        if (!place) return;
        viewMgr().showUI(pop_two_btn, {.desc = fmt::format("确认删除{}？", idOfBattleEditEffectCtrl(_entries[*place])),
                                       .title = "提示",
                                       .btnStr = {"确定", "取消"},
                                       .cb1 = guard([this, key] { remove(key); })});
    }

    void remove(int key) {
        const auto place = placeOf(key);
        if (!place) return;
        // One place serves both removals, so it is found before either of them shrinks.
        child<ListView>("listEffect").removeItem(static_cast<int>(*place));
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(*place));
    }

    // The entries that name an effect go back, in order and without their keys.
    void destroy() override {
        Json list = Json::array();
        for (Json entry : _entries) {
            // A row added but never given an effect ends here: ids "a", "" and "b" are stored as
            // two entries.
            if (idOfBattleEditEffectCtrl(entry).empty()) continue;
            entry.erase(kKey);
            list.push(std::move(entry));
        }
        args().mgr->getBattleCfg().setEffCtrlData(args().skillId, args().stage, std::move(list));
    }

    std::vector<Json> _entries;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_effect_ctrl, PopBattleEditEffectCtrl, {.desc = "特效列表", .wtype = VC::POPUP})

}  // namespace cloudstep
