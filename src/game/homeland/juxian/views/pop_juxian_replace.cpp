// The exchange of a disciple's manor skill for the one a refining offered.
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Here manorSkill is the offered skill, handed over by the refining window, and it serves the
// display alone.
class PopJuXianReplace : public View<JuXianSkillArgs> {
    void initWidget() override {
        const MercenarySkillRow* skill = JuXianModel::getSkillConf(args().manorSkill);
        // Without a row for the id the labels keep the text they were laid out with.
        if (!skill) return;
        const std::string colour = skillColor(*skill);
        child<HTMLLabel>("txtName").setString(
            fillTemplate("<font color=%s>%s:</font> Lv.%s", colour, skill->name, skill->level));
        child<HTMLLabel>("txtDesc").setString(
            fillTemplate("效果:<font color=%s>%s</font>", colour, skillBonusText(*skill)));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            close();
            // Only the copy is sent; the skill it adopts is not named in the call, so the texts
            // above have no bearing on the exchange.
            ctrl<JuXiaCtrl>().changeSkillId(args().discItemId);
        });
    }
};

}  // namespace

VIEW_CLASS(pop_juxian_replace, PopJuXianReplace, {.desc = "技能替换", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
