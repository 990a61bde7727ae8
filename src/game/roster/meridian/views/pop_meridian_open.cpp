// The activation of a meridian skill, once the meridian that names it is open to its end.
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/roster/meridian/meridian_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopMeridianOpen : public View<MeridianSkillArgs> {
    void initWidget() override {
        // Positions count from 1 and the array from 0, so position 3 reads SkillList[2], 3001. The
        // clamp keeps the index inside the array for whatever level the opener passes.
        const int position = std::clamp(args().level, 1, MeridianConst::kSkills);
        const int skillId = MeridianConst::SkillList[position - 1];
        const MeridianSkillRow* skill = MeridianModel::getSKillConf(skillId);
        image("imgIcon").loadTexture(MeridianConst::SkillIcon(position));
        text("lblSkillName").setString(skill ? skill->name : "");
        child<HTMLLabel>("lblDesc").setString(skill ? skill->desc : "");
        // The button and the hint exclude each other: either the skill can be activated now, or
        // the hint names the level that has to be opened first.
        const bool ready = model<MeridianModel>().activationSkill(args().discItemId, skillId);
        widget("btnActivation").setVisible(ready);
        text("lblOpenTip").setVisible(!ready);
        text("lblOpenTip").setString(fillText("打通第$1奇经八脉可激活", MeridianConst::levelName(position)));
    }

    void initEventFunc() override {
        onClick("btnActivation", [this] {
            // The request names the skill by its position, not by its id, and the popup closes
            // straight after it without waiting for an outcome.
            ctrl<MeridianCtrl>().activateSkill({.discItemId = args().discItemId, .level = args().level});
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_meridian_open, PopMeridianOpen, {.desc = "激活经脉技能", .wtype = VC::POPUP})

}  // namespace cloudstep
