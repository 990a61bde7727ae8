// The meridians' traffic: the records, a node at a time or to the end of a meridian or level, and the skills.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/meridian/meridian_model.h"

namespace cloudstep {

class MeridianCtrl : public Ctrl<MeridianModel> {
public:
    void init();

    void getData();
    void chongMai(ItemId disciple);
    void multipleUpMeridian(const M_Meridian::UpMeridianRequest& request);
    void multipleUpLevel(const M_Meridian::UpLevelRequest& request);
    void activateSkill(const M_Meridian::SkillRequest& request);
    void upgradeSkill(const M_Meridian::SkillRequest& request);

    // The effect of a completed meridian; the skill it unlocks follows it.
    static void showThrough(ItemId disciple);
    // After that effect: the notice of the skill that the completed meridian unlocks, if it does.
    void showOpenSkill(ItemId disciple) const;

private:
    void reached(ItemId disciple, const M_Meridian::Reached& reply);
};

}  // namespace cloudstep
