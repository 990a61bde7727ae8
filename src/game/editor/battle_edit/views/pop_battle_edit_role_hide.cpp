// Which units a stage shows: the caster, its targets, its assistants and the others.
#include "engine/widgets/check_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits a working copy of a stage's "roleHide" object, one flag for each group of units, true
// meaning shown. Each flag has a pair of boxes, and their numbers follow the order of this array,
// so it must match the layout. Clicks change the copy and redraw the pair; the store receives the
// copy when the popup is destroyed.
constexpr std::array<std::string_view, 4> kBattleEditRoleHideGroups = {"attacker", "defender", "assist", "others"};

class PopBattleEditRoleHide : public View<StageItemArgs> {
    void initWidget() override {
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        // The presets apply only if the whole object is missing; a stored one is taken as it is.
        _record = stage["roleHide"].isObject()
                      ? stage["roleHide"]
                      : Json::object({{"attacker", false}, {"defender", true}, {"assist", true}, {"others", true}});
        for (std::size_t n = 0; n < kBattleEditRoleHideGroups.size(); ++n) showRow(n);
    }

    void initEventFunc() override {
        for (std::size_t n = 0; n < kBattleEditRoleHideGroups.size(); ++n) {
            for (const bool shown : {true, false}) {
                // The box clicked decides the value, not its new state.
                child<CheckBox>(box(n, shown)).onEvent(guard([this, n, shown] {
                    _record.set(kBattleEditRoleHideGroups[n], shown);
                    // Sets both boxes from the record, so clicking the one already ticked leaves
                    // it ticked.
                    showRow(n);
                }));
            }
        }
    }

    static std::string box(std::size_t n, bool shown) {
        // Index 1 gives "chkShow2" and "chkHide2".
        return fmt::format("{}{}", shown ? "chkShow" : "chkHide", n + 1);
    }

    // A flag that is missing reads as hidden.
    void showRow(std::size_t n) {
        const bool shown = _record[kBattleEditRoleHideGroups[n]].asBool(false);
        child<CheckBox>(box(n, true)).setSelected(shown);
        child<CheckBox>(box(n, false)).setSelected(!shown);
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setRoleHideData(args().skillId, args().stage, _record); }

    Json _record;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_role_hide, PopBattleEditRoleHide, {.desc = "角色隐藏", .wtype = VC::POPUP})

}  // namespace cloudstep
