// What a stage does to its targets: the damage it shows, their hit action and knock-back, and the effect on them.
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits a working copy of a stage's "resultOut" object. Opening fills in the missing parts, shows
// the values and builds a preview of the skill's model with the effect on it. Handlers then change
// the copy, and those for the action and the effect also refresh the preview. The store sees the
// copy only when the popup is destroyed, so the record must be complete by then.
constexpr double kRecoverAfterPick = 0.3;
// Tells the effect apart from the model, since both are children of the same node.
constexpr int kEffectTag = 1;
// Pairs each check box with the record field it edits; showing and binding both walk this table,
// so a plain flag needs just a new row here.
constexpr std::array<std::pair<const char*, const char*>, 4> kResultFlags = {std::pair{"chkLoop", "isLoop"},
                                                                             {"chkStageHurt", "stageHurt"},
                                                                             {"chkAllHurt", "totalHurt"},
                                                                             {"chkHeTiEndPos", "bHeTiEndPos"}};

std::string textOf(const Json& value) {
    return value.isString() ? value.asString() : "";
}

class PopBattleEditResult : public View<StageItemArgs> {
    void initWidget() override {
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        _record = stage["resultOut"].isObject() ? stage["resultOut"] : Json::object();
        // A hit effect counts as present only if it is an object with a text id; otherwise the
        // default replaces the whole entry.
        if (!_record["hitEffect"].isObject() || !_record["hitEffect"]["id"].isString()) {
            _record.set("hitEffect", battle_edit::BattleCfg::getDefaultResultHitEffect());
        }
        // Knock-back starts with both offsets at 0, so the fields read below have an object to
        // come from.
        if (!_record["hitMoveOff"].isObject()) _record.set("hitMoveOff", Json::object({{"offX", 0}, {"offY", 0}}));
        const Json* show = args().mgr->getBattleCfg().getSkillInfoById(args().skillId);
        // The preview wants the model as text, so a stored number 1001 becomes "1001". An unknown
        // skill or a model that is not a number gets the default.
        _model = show && (*show)["model"].isNumber() ? numberText((*show)["model"].asDouble())
                                                     : std::to_string(Armature::kDefaultId);

        text("txtHurt").setString(textOf(_record["hitAction"]));
        for (const auto& [box, field] : kResultFlags) child<CheckBox>(box).setSelected(_record[field].asBool(false));
        // This flag sits inside "hitMoveOff", not at the top of the record, so it cannot be a row
        // of kResultFlags.
        child<CheckBox>("chkRestorePos").setSelected(_record["hitMoveOff"]["bMoveRestorePos"].asBool(false));
        const Json knock = _record["hitMoveOff"];
        child<EditBox>("editIdleWait").setText(numberText(_record["hitRecoverTime"].asDouble(0)));
        child<EditBox>("editMoveOffTime").setText(numberText(knock["time"].asDouble(0)));
        child<EditBox>("editOffX").setText(numberText(knock["offX"].asDouble(0)));
        child<EditBox>("editOffY").setText(numberText(knock["offY"].asDouble(0)));

        Armature& model = widget("nodeModel").add<Armature>(_model);
        // Without a hit action the model just stands.
        battle_edit::playLooping(model, _record["hitAction"].isString() ? _record["hitAction"].asString() : "stand");
        _preview = model;
        showEffect();
    }

    void initEventFunc() override {
        for (const auto& [box, field] : kResultFlags) {
            // The field is copied into the lambda because the loop variable is gone when the box
            // is clicked.
            child<CheckBox>(box).onEvent(guard([this, field = field](bool on) { _record.set(field, on); }));
        }
        child<CheckBox>("chkRestorePos").onEvent(guard([this](bool on) { setKnock("bMoveRestorePos", on); }));
        onNumber("editIdleWait", [this](Json value) { _record.set("hitRecoverTime", std::move(value)); });
        onNumber("editMoveOffTime", [this](Json value) { setKnock("time", std::move(value)); });
        // Either offset brings the other in as 0.
        onNumber("editOffX", [this](Json value) {
            setKnock("offX", std::move(value));
            // The check comes after the store: typing 30 for x in an empty knock-back gives offX
            // 30 and offY 0, while an offY already there is kept.
            if (!_record["hitMoveOff"].has("offY")) setKnock("offY", 0);
        });
        onNumber("editOffY", [this](Json value) {
            setKnock("offY", std::move(value));
            if (!_record["hitMoveOff"].has("offX")) setKnock("offX", 0);
        });
        onClick("btnHurt", [this] { pickAction(); });
        onClick("btnEffect", [this] {
            viewMgr().showUI(pop_battle_edit_effect_info,
                             {.mgr = args().mgr, .entry = _record["hitEffect"], .onConfirm = guard([this](Json entry) {
                                                                                    _record.set("hitEffect",
                                                                                                std::move(entry));
                                                                                    showEffect();
                                                                                })});
        });
        onClick("btnEffRemove", [this] {
            Json effect = _record["hitEffect"];
            // Only the id goes; the other fields of the entry stay, and showEffect then finds no
            // id and clears the preview.
            effect.erase("id");
            _record.set("hitEffect", effect);
            showEffect();
        });
    }

    // Binds a number box to a setter, which runs on each change of the text and not on the
    // editor's other events. The text is converted with 0 as the fallback.
    template <class Function>
    void onNumber(const char* box, Function store) {
        child<EditBox>(box).onEditHandler(guard([this, box, store](EditEvent event) {
            if (event == EditEvent::Changed) store(battle_edit::typedNumberJson(child<EditBox>(box).getText(), 0));
        }));
    }

    // Edits a copy of the nested object and sets it back whole, so its other fields survive a
    // change to one of them.
    void setKnock(const char* field, Json value) {
        Json knock = _record["hitMoveOff"];
        knock.set(field, std::move(value));
        _record.set("hitMoveOff", knock);
    }

    void pickAction() {
        viewMgr().showUI(pop_battle_edit_models,
                         {.mode = ModelPick::selectAction,
                          .modelId = _model,
                          .onPick = guard([this](std::optional<std::string>, std::optional<std::string> action) {
                              text("txtHurt").setString(action.value_or(""));
                              // Confirming without an action removes the stored one instead of
                              // saving an empty text.
                              action ? void(_record.set("hitAction", *action)) : _record.erase("hitAction");
                              // Any confirmed pick resets the recovery time to 0.3, replacing what
                              // was typed. The box is updated with it so that screen and record
                              // agree.
                              _record.set("hitRecoverTime", kRecoverAfterPick);
                              child<EditBox>("editIdleWait").setText(numberText(kRecoverAfterPick));
                              // The weak pointer is checked because the model belongs to the node,
                              // not to this class.
                              if (Armature* model = _preview.get(); model && action)
                                  battle_edit::playLooping(*model, *action);
                          })});
    }

    void showEffect() {
        const std::string id = textOf(_record["hitEffect"]["id"]);
        text("txtEffect").setString(id);
        Node& node = widget("nodeModel");
        // Removing by tag takes away the old effect and leaves the model standing on the same
        // node.
        node.removeChildByTag(kEffectTag);
        if (id.empty()) return;
        auto effect = std::make_unique<Effect>(id, false);
        // The tag is set before ownership moves to the node, as the next call finds the effect
        // only by it.
        effect->setTag(kEffectTag);
        battle_edit::playLooping(*effect, "effect");
        node.addChild(std::move(effect), 1);
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setResultOutData(args().skillId, args().stage, _record); }

    Json _record;
    // The model id as text, used both for the preview and for the action picker.
    std::string _model;
    Weak<Armature> _preview;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_result, PopBattleEditResult, {.desc = "结果输出", .wtype = VC::POPUP})

}  // namespace cloudstep
