// The notice that a completed level has unlocked its meridian skill.
#include "game/roster/meridian/meridian_model.h"
#include "game/roster/meridian/meridian_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopMeridianLevel : public View<MeridianLevelArgs> {
    void initWidget() override {
        image("imgLevel").loadTexture(MeridianConst::LevelNum(args().level));
        image("imgIcon").loadTexture(MeridianConst::SkillIcon(args().level));
        text("lblSkillName").setString(MeridianModel::getSkillName(args().skillid));
    }
};

}  // namespace

VIEW_CLASS(pop_meridian_level, PopMeridianLevel, {.desc = "经脉技能解锁", .wtype = VC::POPUP})

}  // namespace cloudstep
