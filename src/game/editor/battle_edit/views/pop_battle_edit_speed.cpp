// The playback speed from a stage on.
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/preview.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits a stage's playback speed and shows its effect on a looping attack animation. The record is
// loaded in initWidget, changed by the edit handler together with the preview's time scale, and
// handed to the battle config in destroy(). This model stands in when the show has none of its
// own.
constexpr std::string_view kPreviewModel = "200401";

class PopBattleEditSpeed : public View<StageItemArgs> {
    void initWidget() override {
        _editSpeed = child<EditBox>("editSpeed");
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        _record = stage["speed"].isObject() ? stage["speed"] : Json::object({{"value", 1}});
        child<EditBox>("editSpeed").setText(numberText(_record["value"].asDouble(1)));
        // The caster attacks at the chosen speed.
        const Json* show = args().mgr->getBattleCfg().getSkillInfoById(args().skillId);
        // The show may be absent, so the pointer is tested before its model is read; a model that
        // is not a number also leads to the fallback.
        const std::string model =
            show && (*show)["model"].isNumber() ? numberText((*show)["model"].asDouble()) : std::string(kPreviewModel);
        Node& node = widget("nodeModel");
        node.removeAllChildren();
        Armature& preview = node.add<Armature>(model);
        battle_edit::playLooping(preview, "attack_1");
        _preview = preview;
    }

    void initEventFunc() override {
        child<EditBox>("editSpeed").onEditHandler(guard([this](EditEvent event) {
            if (event != EditEvent::Changed) return;
            // What is no number is the speed the show began with.
            const Json value = battle_edit::typedNumberJson(_editSpeed->getText(), 1);
            // The record and the preview take the same parsed value, so what is seen is what gets
            // stored: typing 2 stores 2 and sets the time scale to 2.
            _record.set("value", value);
            if (Armature* preview = _preview.get()) preview->setTimeScale(value.asFloat());
        }));
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setSpeedData(args().skillId, args().stage, _record); }

    Json _record;
    // The node owns the armature; this handle is tested before use.
    Weak<Armature> _preview;

    Weak<EditBox> _editSpeed;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_speed, PopBattleEditSpeed, {.desc = "速度", .wtype = VC::POPUP})

}  // namespace cloudstep
