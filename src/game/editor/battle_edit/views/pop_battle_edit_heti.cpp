// The combined skill of a stage: which animation plays, with its layers, and how many hits it shows.
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/text_format.h"
#include "ui/components/armature_heti.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits a working copy of one stage's "heti" object: the animation id and the hit number. Opening
// reads the stage into the copy, the picker and the hit box change only the copy, and closing
// passes it to the store. Nothing reaches the stage before then, and a record that was not touched
// is passed back too.
class PopBattleEditHeTi : public View<StageItemArgs> {
    void initWidget() override {
        _editTimes = child<EditBox>("editTimes");
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        // A stage without the object starts from an empty one, so the setters below have something
        // to write into.
        _record = stage["heti"].isObject() ? stage["heti"] : Json::object();
        // A missing hit number leaves the box empty instead of showing a default.
        child<EditBox>("editTimes").setText(_record.has("hitNum") ? numberText(_record["hitNum"].asDouble(1)) : "");
        showId();
    }

    void initEventFunc() override {
        onClick("btnEffect", [this] {
            viewMgr().showUI(pop_battle_edit_heti_select, {.onPick = guard([this](std::optional<std::string> id) {
                                                               // Confirming the picker with nothing chosen gives no
                                                               // id, which removes the stored one.
                                                               id ? void(_record.set("id", *id)) : _record.erase("id");
                                                               showId();
                                                           })});
        });
        child<EditBox>("editTimes").onEditHandler(guard([this](EditEvent event) {
            if (event != EditEvent::Changed) return;
            _record.set("hitNum", battle_edit::typedNumberJson(_editTimes->getText(), 1));
        }));
    }

    void showId() {
        const std::string id = _record["id"].isString() ? _record["id"].asString() : "";
        text("txtEffect").setString(id);
        // For an id "x" this gives "x_bg" only if that animation exists, otherwise an empty text.
        const auto layer = [&id](const char* suffix) {
            return !id.empty() && ArmatureHeTi::isExist(id + suffix) ? id + suffix : std::string();
        };
        text("txtEffectBg").setString(layer("_bg"));
        text("txtEffectPre").setString(layer("_tx"));
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setHeTiData(args().skillId, args().stage, _record); }

    Json _record;

    Weak<EditBox> _editTimes;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_heti, PopBattleEditHeTi, {.desc = "合体", .wtype = VC::POPUP})

}  // namespace cloudstep
