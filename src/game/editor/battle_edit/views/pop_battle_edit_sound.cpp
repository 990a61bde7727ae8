// The sound of a stage: which one plays, and how many frames after the stage starts.
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits a stage's sound and its delay in a record of the popup's own, which destroy() hands to the
// battle config. The delay box and the sound picker write into the record, and the play button
// reads the sound back from it. This helper lets the stored id be a number or a string: 1024 and
// "1024" both give the name "1024", and anything else gives an empty name, which the play button
// treats as no sound.
std::string nameOfBattleEditSound(const Json& value) {
    if (value.isNumber()) return numberText(value.asDouble());
    return value.isString() ? value.asString() : "";
}

class PopBattleEditSound : public View<StageItemArgs> {
    void initWidget() override {
        _editFramePlay = child<EditBox>("editFramePlay");
        _txtSound = text("txtSound");
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        // Without a stored sound the record starts empty, so the label is blank and the delay
        // shows 0.
        _record = stage["sound"].isObject() ? stage["sound"] : Json::object();
        text("txtSound").setString(nameOfBattleEditSound(_record["id"]));
        child<EditBox>("editFramePlay").setText(numberText(_record["playDelayFrame"].asDouble(0)));
    }

    void initEventFunc() override {
        child<EditBox>("editFramePlay").onEditHandler(guard([this](EditEvent event) {
            if (event != EditEvent::Changed) return;
            _record.set("playDelayFrame", battle_edit::typedNumberJson(_editFramePlay->getText(), 0));
        }));
        onClick("btnChoice", [this] {
            viewMgr().showUI(pop_battle_edit_sound_select, {.onPick = guard([this](std::optional<std::string> name) {
                                                                _txtSound->setString(name.value_or(""));
                                                                // Confirming the picker with nothing chosen arrives
                                                                // as an empty optional and removes the id, while
                                                                // cancelling it doesn't call onPick at all. The void
                                                                // cast gives both arms of the conditional the same
                                                                // type.
                                                                name ? void(_record.set("id", *name))
                                                                     : _record.erase("id");
                                                            })});
        });
        // Only the sound itself is heard, at once, whatever the delay.
        widget("btnPlay").enableClickSound(false);
        onClick("btnPlay", [this] {
            const std::string name = nameOfBattleEditSound(_record["id"]);
            if (name.empty()) return viewMgr().showTip("请先选择声音");
            audio().playSoundByName(name);
        });
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setSoundData(args().skillId, args().stage, _record); }

    Json _record;

    Weak<EditBox> _editFramePlay;
    Weak<Text> _txtSound;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_sound, PopBattleEditSound, {.desc = "音效", .wtype = VC::POPUP})

}  // namespace cloudstep
