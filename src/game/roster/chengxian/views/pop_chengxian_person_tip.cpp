// A unique-skill stage of the road: the figure it gives, the layer it teaches, what it asks, and its claim.
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/views/road_figure.h"
#include "game/roster/chengxian/views/road_tips.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Joins the stage's row with the model's answers for the role's sex, so the same stage shows a
// different skill to each sex where its two layers differ.
class PopChengXianPersonTip : public View<PersonTipArgs> {
    void initWidget() override {
        const ChengXianModel& road = model<ChengXianModel>();
        const RoadStageRow* stage = config<RoadStageRow>().find(args().id);
        // Leaves the texts unfilled for an unknown stage; the claim buttons are bound separately,
        // in initEventFunc.
        if (!stage) return;
        if (const std::optional<int> skillId = road.getDwmgId(stage->id)) {
            if (const UniqueSkillRow* skill = ChengXianModel::getDwmcfg(*skillId)) {
                child<DiscipleFigure>("figure").showModel(skill->model);
            }
            showSkillWord(image("imgWord"), *skillId);
        }
        const int shown = road.getTaskShowInfo(stage->id);
        text("txtDes1").setString(fillText("上仙$1即可习得", taskDescription(shown)));
        // Finds the alternative to the task already described. With tasks 11 and 12 and only 12
        // complete, shown is 12 and other points at 11.
        const auto other = std::ranges::find_if(stage->tasks, [shown](int taskId) { return taskId != shown; });
        // The alternative is offered only while the progress is not full. The check against end
        // also guards the dereference below, for a list that repeats one id.
        const bool second = stage->tasks.size() > 1 && other != stage->tasks.end() && !args().isCompele;
        widget("txtDes2").setVisible(second);
        if (second) text("txtDes2").setString(fillText("或上仙$1即可习得", taskDescription(*other)));
        auto& layer = child<RichText>("txtLayer");
        if (const auto des = road.getDwmgDes(stage->id)) {
            // The name and the description are table text going into a markup string, so they are
            // encoded to keep their characters from being read as tags.
            layer.setString(fillText("<font size=22 color=#423730>[$1$2重]</font>$3", escapeMarkup(des->spiritName),
                                     des->numeral, escapeMarkup(des->text)));
        }
    }

    void initEventFunc() override { bindClaimButtons(*this, args().id); }

    static std::string escapeMarkup(const std::string& text) { return RichText::encode(text); }
};

}  // namespace

VIEW_CLASS(pop_chengxian_person_tip, PopChengXianPersonTip, {.desc = "独门功法", .wtype = VC::POPUP})

}  // namespace cloudstep
