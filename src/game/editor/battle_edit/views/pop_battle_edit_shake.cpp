// How a stage shakes the field, with a preview on a sample panel.
#include "engine/scene/action.h"
#include "engine/widgets/edit_box.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Edits one stage's shake and previews it on a sample panel. The popup works on its own record:
// initWidget loads it, the edit handlers write typed numbers into it, preview() plays it, and
// destroy() hands it to the battle config. This table ties each edit box to its key in the record,
// so filling and editing go by the same pairs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFields = {
    std::pair{"editTimeAll", "time"}, {"editTimeInterval", "interval"}, {"editOffX", "offX"}, {"editOffY", "offY"}};
constexpr int kPreviewTag = 7;
// As in playback, a move lasts a frame at least.
constexpr double kShortestMove = 1.0 / 60;

// Accepts text that is a number to its last character: "0.5" gives 0.5, while "0.5s" gives nothing
// because stod stops after 3 of 4 characters. Empty text makes stod throw, which also gives
// nothing.
std::optional<double> typedBattleEditShake(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class PopBattleEditShake : public View<StageItemArgs> {
    void initWidget() override {
        const Json stage = args().mgr->getBattleCfg().getSkillStageInfo(args().skillId, args().stage);
        // A stage without a shake starts from these defaults, and destroy() passes them on even if
        // nothing was typed.
        _record = stage["shake"].isObject()
                      ? stage["shake"]
                      : Json::object({{"interval", 0.02}, {"offX", 10}, {"offY", 10}, {"time", 0.6}});
        for (const auto& [box, field] : kFields) {
            child<EditBox>(box).setText(_record.has(field) ? numberText(_record[field].asDouble(0)) : "");
        }
    }

    void initEventFunc() override {
        for (const auto& [box, field] : kFields) {
            child<EditBox>(box).onEditHandler(guard([this, box = box, field = field](EditEvent event) {
                if (event == EditEvent::Changed)
                    _record.set(field, typedBattleEditShake(child<EditBox>(box).getText()).value_or(0));
            }));
        }
        onClick("btnPlay", [this] { preview(); });
    }

    void preview() {
        Widget& sample = widget("pnlShake");
        cancelTimer("stopShake");
        sample.stopActionByTag(kPreviewTag);
        // A second press can come in mid-swing. The old action has to stop and the panel return to
        // rest before its position is read, or the displaced spot would become the new rest.
        if (_rest) sample.setPosition(*_rest);
        _rest = sample.getPosition();
        const double interval = std::max(_record["interval"].asDouble(0.1), kShortestMove);
        const Vec2 by{_record["offX"].asFloat(0), _record["offY"].asFloat(0)};
        if (by.x != 0 || by.y != 0) {
            // With offX 10 the panel goes to 10, 0, -10 and back to 0, so repeating the four moves
            // doesn't drift.
            sample.runAction(act::repeatForever(act::sequence(act::moveBy(interval, by), act::moveBy(interval, -by),
                                                              act::moveBy(interval, -by), act::moveBy(interval, by))),
                             kPreviewTag);
        }
        // The time can run out in the middle of a move, hence the panel is set back to rest
        // explicitly.
        timerAfter(_record["time"].asDouble(1), "stopShake", [this] {
            widget("pnlShake").stopActionByTag(kPreviewTag);
            if (_rest) widget("pnlShake").setPosition(*_rest);
        });
    }

    // However it closes, the record goes back to the stage.
    void destroy() override { args().mgr->getBattleCfg().setShakeData(args().skillId, args().stage, _record); }

    Json _record;
    std::optional<Vec2> _rest;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_shake, PopBattleEditShake, {.desc = "震屏", .wtype = VC::POPUP})

}  // namespace cloudstep
