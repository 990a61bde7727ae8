// What the caster and its first assistant do in a stage: the action each plays, and whether and where each moves.
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/components/chk_group.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits a working copy of a stage's "roleCtrl" object, which holds one part for the caster and one
// for the assistant. The same methods serve both panels: a side record supplies the widget names,
// the part and the model field. Opening shows the parts before the target groups exist, and
// binding then creates the groups with their stored values. Edits go through the copy, which is
// handed to the store when the popup is destroyed.
constexpr int kFakeAction = 5;
// The speed written when movement is switched on; showPart has the same value as the text "1000",
// so change both together.
constexpr double kDefaultSpeed = 1000;

// The caster's panel and the assistant's: the part each edits and the model it shows.
struct BattleEditRoleCtrlSide {
    std::string_view prefix;
    const char* part;
    const char* model;
    // How many target boxes the panel has; bindPart numbers them from 1.
    int targets;
};
// The code tells the sides apart by address and its handlers keep references to them, so always
// pass these two constants and never a copy.
constexpr BattleEditRoleCtrlSide kMain{"Main", "main", "model", 7};
constexpr BattleEditRoleCtrlSide kSub{"Sub", "sub", "modelSub", 6};

// Offsets and speeds are numbers when filled in by default but text once typed, so 1000 and "1000"
// must look the same.
std::string shownTextBattleEditRoleCtrl(const Json& value) {
    if (value.isNumber()) return numberText(value.asDouble());
    return value.isString() ? value.asString() : "";
}

class PopBattleEditRoleCtrl : public View<StageItemArgs> {
    // Looks the skill up again on each call. The skill must exist, since the result is used
    // without a check.
    const Json& show() { return *args().mgr->getBattleCfg().getSkillInfoById(args().skillId); }
    // "txtAction" of the caster's panel is "txtMainAction": the side goes before the first capital.
    static std::string name(const BattleEditRoleCtrlSide& side, std::string_view what) {
        // Finds the first capital; a name without one would get the side at its end.
        const std::size_t cut =
            std::find_if(what.begin(), what.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) - what.begin();
        return fmt::format("{}{}{}", what.substr(0, cut), side.prefix, what.substr(cut));
    }
    std::string modelOf(const BattleEditRoleCtrlSide& side) { return shownTextBattleEditRoleCtrl(show()[side.model]); }

    void initWidget() override {
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        _record = stage["roleCtrl"].isObject() ? stage["roleCtrl"] : Json::object();
        // The caster's part must be an object, even if nothing is edited.
        if (!_record["main"].isObject()) _record.set("main", Json::object());
        for (const BattleEditRoleCtrlSide* side : {&kMain, &kSub}) showPart(*side);
        // The sync option matters only to a show of type 5; a show without a type counts as 1.
        widget("pnlFakeSkill").setVisible(show()["skillShowType"].asInt(1) == kFakeAction);
        child<CheckBox>("chkSyncFakeAction").setSelected(_record["syncFakeAction"].asBool(false));
        makePreview(kMain, textOf(_record["main"]["action"]));
        // Without an assistant model the panel is hidden and the "sub" part is left as it was
        // found.
        if (modelOf(kSub).empty()) {
            widget("pnlSub").setVisible(false);
        } else if (_record["sub"].isObject()) {
            makePreview(kSub, textOf(_record["sub"]["action"]));
        } else {
            // An assistant without a part gets an empty one; with no action yet there is nothing
            // to preview.
            _record.set("sub", Json::object());
        }
    }

    void initEventFunc() override {
        for (const BattleEditRoleCtrlSide* side : {&kMain, &kSub}) bindPart(*side);
        child<CheckBox>("chkSyncFakeAction").onEvent(guard([this](bool on) { _record.set("syncFakeAction", on); }));
    }

    static std::string textOf(const Json& value) { return value.isString() ? value.asString() : ""; }

    // Returns a copy, or an empty object if the part is missing. Changing the result does nothing
    // until it is set back, as setPart does.
    Json part(const BattleEditRoleCtrlSide& side) {
        return _record[side.part].isObject() ? _record[side.part] : Json::object();
    }
    // Reads, changes and writes back the whole part, so its other fields are kept and a missing
    // part is created.
    void setPart(const BattleEditRoleCtrlSide& side, const char* field, Json value) {
        Json edited = part(side);
        edited.set(field, std::move(value));
        _record.set(side.part, std::move(edited));
    }

    void showPart(const BattleEditRoleCtrlSide& side) {
        const Json shown = part(side);
        text(name(side, "txtAction")).setString(textOf(shown["action"]));
        child<CheckBox>(name(side, "chkLoop")).setSelected(shown["isLoop"].asBool(false));
        child<CheckBox>(name(side, "chkMove")).setSelected(shown["hasMove"].asBool(false));
        widget(name(side, "pnlMove")).setVisible(shown["hasMove"].asBool(false));
        std::optional<ChkGroup>& group = &side == &kMain ? _mainTargets : _subTargets;
        // During initWidget the groups do not exist yet, and bindPart passes them this value
        // itself. The check lets showPart serve both that first call and later refreshes.
        if (group) group->selectChkIdx(shown["targetType"].asInt(0));
        child<EditBox>(name(side, "editOffX"))
            .setText(shown.has("offX") ? shownTextBattleEditRoleCtrl(shown["offX"]) : "0");
        child<EditBox>(name(side, "editOffY"))
            .setText(shown.has("offY") ? shownTextBattleEditRoleCtrl(shown["offY"]) : "0");
        child<EditBox>(name(side, "editSpeed"))
            .setText(shown.has("speed") ? shownTextBattleEditRoleCtrl(shown["speed"]) : "1000");
    }

    void bindPart(const BattleEditRoleCtrlSide& side) {
        std::vector<CheckBox*> boxes;
        for (int i = 1; i <= side.targets; ++i)
            boxes.push_back(&child<CheckBox>(fmt::format("chk{}Target{}", side.prefix, i)));
        std::optional<ChkGroup>& group = &side == &kMain ? _mainTargets : _subTargets;
        // No goal is ticked until the part has one, and nothing is written until a box is clicked.
        group.emplace(boxes, guard([this, &side](int value) { setPart(side, "targetType", value); }),
                      part(side)["targetType"].asInt(0));
        child<CheckBox>(name(side, "chkLoop")).onEvent(guard([this, &side](bool on) { setPart(side, "isLoop", on); }));
        child<CheckBox>(name(side, "chkMove")).onEvent(guard([this, &side](bool on) { move(side, on); }));
        // What was typed is kept as it stands; playback reads it as a number.
        for (const auto& [what, field] :
             {std::pair{"editOffX", "offX"}, {"editOffY", "offY"}, {"editSpeed", "speed"}}) {
            const std::string box = name(side, what);
            // The box name is built in the loop, so the lambda needs its own copy.
            child<EditBox>(box).onEditHandler(guard([this, &side, box, field = field](EditEvent event) {
                if (event == EditEvent::Changed) setPart(side, field, child<EditBox>(box).getText());
            }));
        }
        onClick(name(side, "btnAction"), [this, &side] { pickAction(side); });
    }

    // Switching on fills in whichever of the three fields are missing: a part with only offX 50
    // keeps it and gains offY 0 and speed 1000. Switching off hides the panel but keeps the values
    // for next time.
    void move(const BattleEditRoleCtrlSide& side, bool on) {
        setPart(side, "hasMove", on);
        widget(name(side, "pnlMove")).setVisible(on);
        if (!on) return;
        // This is a snapshot, which is enough because each test looks at a field that the other
        // lines do not set.
        const Json shown = part(side);
        if (!shown.has("offX")) setPart(side, "offX", 0);
        if (!shown.has("offY")) setPart(side, "offY", 0);
        if (!shown.has("speed")) setPart(side, "speed", battle_edit::numberJson(kDefaultSpeed));
        // Shows the filled-in defaults in the boxes.
        showPart(side);
    }

    void pickAction(const BattleEditRoleCtrlSide& side) {
        const std::string model = modelOf(side);
        // The action picker would fall back to a default model, whose actions need not fit this
        // side.
        if (model.empty()) return viewMgr().showTip("请在设置中，先选择模型");
        viewMgr().showUI(pop_battle_edit_models,
                         {.mode = ModelPick::selectAction,
                          .modelId = model,
                          .onPick = guard([this, &side](std::optional<std::string>, std::optional<std::string> action) {
                              text(name(side, "txtAction")).setString(action.value_or(""));
                              // Not done through setPart, which can set a field but not erase one.
                              Json edited = part(side);
                              action ? void(edited.set("action", *action)) : edited.erase("action");
                              _record.set(side.part, edited);
                              Armature* preview = (&side == &kMain ? _mainPreview : _subPreview).get();
                              // No action means no preview; the next action picked then builds a
                              // new one.
                              if (!action) return widget(name(side, "nodeModel")).removeAllChildren();
                              // There is no model yet if the part had no action when the popup
                              // opened.
                              if (!preview) return makePreview(side, *action);
                              // Clears what the last action left in bones that the new one does
                              // not move.
                              preview->setBonesToSetupPose();
                              battle_edit::playLooping(*preview, *action);
                          })});
    }

    // Only a model with an action is shown.
    void makePreview(const BattleEditRoleCtrlSide& side, const std::string& action) {
        Node& node = widget(name(side, "nodeModel"));
        // Emptied before the checks, so a side without a model or action ends up with no preview.
        node.removeAllChildren();
        const std::string model = modelOf(side);
        if (model.empty() || action.empty()) return;
        Armature& shown = node.add<Armature>(model);
        battle_edit::playLooping(shown, action);
        (&side == &kMain ? _mainPreview : _subPreview) = shown;
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setRoleCtrlData(args().skillId, args().stage, _record); }

    Json _record;
    std::optional<ChkGroup> _mainTargets;
    std::optional<ChkGroup> _subTargets;
    // Weak, because the preview nodes own the models and may drop them.
    Weak<Armature> _mainPreview;
    Weak<Armature> _subPreview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_role_ctrl, PopBattleEditRoleCtrl, {.desc = "角色控制", .wtype = VC::POPUP})

}  // namespace cloudstep
