// What ends a stage: a time, a key frame of the caster's animation, the end of its move or of the combined skill.
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/text_format.h"
#include "ui/components/chk_group.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits the condition that ends a stage: a type chosen among four check boxes, plus data such as a
// time. The popup changes its own record and hands it to the battle config in destroy().
// initWidget has to run before initEventFunc, which takes the starting type from the record. This
// helper accepts text that is a number throughout: "1.5" gives 1.5, "1.5s" and empty text give
// nothing, and the time handler then stores 0.
std::optional<double> typedBattleEditStageOver(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class PopBattleEditStageOver : public View<StageItemArgs> {
    void initWidget() override {
        _editTime = child<EditBox>("editTime");
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        _record =
            stage["stageEnd"].isObject() ? stage["stageEnd"] : Json::object({{"type", 3}, {"data", Json::object()}});
        const Json data = _record["data"];
        // A missing time leaves the box blank, which keeps it distinct from a stored 0. The frame
        // below is shown but not edited here.
        child<EditBox>("editTime").setText(data.has("time") ? numberText(data["time"].asDouble(0)) : "");
        text("txtFrame").setString(data.has("frame") ? numberText(data["frame"].asDouble(0)) : "");
    }

    void initEventFunc() override {
        std::vector<CheckBox*> boxes;
        // Keep this order: the group is handed the boxes and a type number, with no table that
        // ties one to the other.
        for (const char* name : {"chkTypeTime", "chkTypeFrame", "chkTypeMove", "chkTypeHeTi"}) {
            boxes.push_back(&child<CheckBox>(name));
        }
        _types.emplace(boxes, guard([this](int type) { _record.set("type", type); }), _record["type"].asInt(3));
        child<EditBox>("editTime").onEditHandler(guard([this](EditEvent event) {
            if (event != EditEvent::Changed) return;
            // Starts from the existing data so that its other keys survive: typing 2 over a frame
            // of 12 keeps the frame and sets the time beside it.
            Json data = _record["data"].isObject() ? _record["data"] : Json::object();
            data.set("time", typedBattleEditStageOver(_editTime->getText()).value_or(0));
            _record.set("data", data);
        }));
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setStageEndData(args().skillId, args().stage, _record); }

    Json _record;
    // Empty until initEventFunc has the boxes to build it from.
    std::optional<ChkGroup> _types;

    Weak<EditBox> _editTime;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_stage_over, PopBattleEditStageOver, {.desc = "阶段结束", .wtype = VC::POPUP})

}  // namespace cloudstep
