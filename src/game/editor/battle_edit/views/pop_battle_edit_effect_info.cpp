// The effect editor: one effect's id, offset, flags and where it plays, the effect previewed alone.
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "runtime/text_format.h"
#include "ui/components/chk_group.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits one effect entry in _entry, a copy of what the caller gave. initWidget() fills the copy
// and the plain controls from it; initEventFunc() then builds the tick groups from the same copy
// and wires each control to write its own field back at once. The effect picker changes the id and
// with it the preview. Only Confirm hands the copy to onConfirm.
struct BattleEditEffectInfoGroup {
    const char* field;
    std::vector<const char*> boxes;
};

// ChkGroup is given just the boxes and a number, so the order of the names here ties a stored
// number to its box. Reordering them would change what saved entries show.
const std::array<BattleEditEffectInfoGroup, 3> kBattleEditEffectInfoGroups = {
    BattleEditEffectInfoGroup{"posType",
                              {"chkTargetMyAll", "chkTargetOtherAll", "chkTargetAttacker", "chkTargetDefender",
                               "chkTargetFullScrn", "chkTargetAttackerAssist"}},
    BattleEditEffectInfoGroup{"layerType", {"chkOrderUp", "chkOrderDown"}},
    BattleEditEffectInfoGroup{"followType", {"chkFollowNot", "chkFollowYes"}},
};
constexpr std::array<std::pair<const char*, const char*>, 2> kOffsets = {std::pair{"editOffX", "offX"},
                                                                         {"editOffY", "offY"}};
constexpr std::array<std::pair<const char*, const char*>, 2> kFlags = {std::pair{"chkFlip", "isFlip"},
                                                                       {"chkLoop", "isLoop"}};

class UnitBattleEditEffectItem : public View<EffectInfoArgs> {
    // Cancel leaves the entry as it came: the editor works on its own copy.
    void initWidget() override {
        const Json& given = args().entry;
        // An entry without a string id, such as a newly added one, is replaced whole by the
        // default, so its other fields do not survive.
        _entry =
            given.isObject() && given["id"].isString() ? given : battle_edit::BattleCfg::getDefaultResultHitEffect();
        for (const auto& [box, field] : kOffsets) {
            // A field the entry lacks leaves its box blank instead of showing 0, and stays absent
            // until something is typed.
            child<EditBox>(box).setText(_entry.has(field) ? numberText(_entry[field].asDouble(0)) : "");
        }
        for (const auto& [box, field] : kFlags) child<CheckBox>(box).setSelected(_entry[field].asBool(false));
        showId();
    }

    void initEventFunc() override {
        for (const BattleEditEffectInfoGroup& group : kBattleEditEffectInfoGroups) {
            std::vector<CheckBox*> boxes;
            for (const char* name : group.boxes) boxes.push_back(&child<CheckBox>(name));
            // No box is ticked for a value the entry lacks.
            _groups.push_back(std::make_unique<ChkGroup>(
                boxes, guard([this, field = group.field](int value) { _entry.set(field, value); }),
                _entry[group.field].asInt(0)));
        }
        for (const auto& [box, field] : kOffsets) {
            // The names are copied into the callback, which outlives the loop.
            child<EditBox>(box).onEditHandler(guard([this, box = box, field = field](EditEvent event) {
                if (event == EditEvent::Changed) {
                    // Stored at each change, with 0 for text that is no number: a lone "-" gives 0
                    // until a digit follows.
                    _entry.set(field, battle_edit::typedNumberJson(child<EditBox>(box).getText(), 0));
                }
            }));
        }
        for (const auto& [box, field] : kFlags) {
            child<CheckBox>(box).onEvent(guard([this, field = field](bool on) { _entry.set(field, on); }));
        }
        onClick("btnEffect", [this] {
            viewMgr().showUI(pop_battle_edit_effect_select, {.onPick = guard([this](std::optional<std::string> id) {
                                                                 // The picker's Confirm with no row chosen gives
                                                                 // nothing, which removes the id here; its Cancel
                                                                 // does not call back, so the id stays.
                                                                 id ? void(_entry.set("id", *id)) : _entry.erase("id");
                                                                 showId();
                                                             })});
        });
        onClick("btnConfirm", [this] {
            // Copied before the window closes, so that the caller gets the values as they were at
            // the tap.
            const Json entry = _entry;
            close();
            args().onConfirm(entry);
        });
        onClick("btnCancel", [this] { close(); });
    }

    // The preview shows the effect by itself: no offset, flip or placement.
    void showId() {
        const std::string id = _entry["id"].isString() ? _entry["id"].asString() : "";
        text("txtEffect").setString(id);
        Node& centre = widget("nodeBattleCenter");
        // Clears the last preview first, so an empty id leaves the centre bare and a new one never
        // plays over the old.
        centre.removeAllChildren();
        if (id.empty()) return;
        auto effect = std::make_unique<Effect>(id, false);
        // Must come before addChild(), which takes the effect over and leaves this pointer empty.
        battle_edit::playLooping(*effect, "effect");
        centre.addChild(std::move(effect), 1);
    }

    Json _entry;
    // Kept here so that the groups live on after initEventFunc() returns.
    std::vector<std::unique_ptr<ChkGroup>> _groups;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_effect_info, UnitBattleEditEffectItem, {.desc = "特效编辑", .wtype = VC::POPUP})

}  // namespace cloudstep
