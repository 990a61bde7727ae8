// The playback speed from a stage on.
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopBattleEditSpeed : public View<StageItemArgs> {
    void initWidget() override {
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        _record = stage["speed"].isObject() ? stage["speed"] : Json::object({{"value", 1}});
        child<EditBox>("editSpeed").setText(numberText(_record["value"].asDouble(1)));
    }

    void initEventFunc() override {
        child<EditBox>("editSpeed").onEditHandler(guard([this](EditEvent event) {
            if (event != EditEvent::Changed) return;
            const std::string& text = child<EditBox>("editSpeed").getText();
            try {
                std::size_t used = 0;
                const double value = std::stod(text, &used);
                _record.set("value", used == text.size() ? value : 1.0);
            } catch (const std::exception&) {
                // What is no number is the speed the show began with.
                _record.set("value", 1);
            }
        }));
    }

    // However it closes, the record goes back to the stage.
    void destroy() override {
        args().mgr->getBattleCfg().setStageItem(args().skillId, args().stage, battle_edit::StageItem::speed, _record);
    }

    Json _record;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_speed, PopBattleEditSpeed, {.desc = "速度", .wtype = VC::POPUP})

}  // namespace cloudstep
