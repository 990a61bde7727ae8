// The quench proficiency levels: those gained, and what the others take.
#include "game/roster/exclusive/exclusive_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopHardeningTips : public View<DiscipleData> {
    void initWidget() override {
        for (const ExclusiveProficRow& row : config<ExclusiveProficRow>()) {
            // Rows below level 1 get no line.
            if (row.id < 1) continue;
            // At proficiency 4, rows 1 to 4 are cloned from txtLvTemp1 and those from 5 on from
            // txtLvTemp2.
            const Widget& line =
                widget(row.id <= args().proficLv ? "txtLvTemp1" : "txtLvTemp2").cloneInto(widget("vmTxt"));
            line.get<Text>("txtName").setString(row.unLockGiftedDesc);
            line.get<Text>("txtDesc").setString(row.unLockDesc);
            // Uses find and a null check, so a template may go without the note about the quench
            // level needed.
            if (Text* note = line.find<Text>("txtNote"))
                note->setString(fillText("(专属装备$1级激活)", row.needQuenchLv));
        }
    }
};

}  // namespace

VIEW_CLASS(pop_hardening_tips, PopHardeningTips,
           {.desc = "淬炼精通", .file = "equip/pop_hardening_tips", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
