// The celebration of a switch of the unique skill: the leader in the new figure, and the skill's name.
#include "game/base/guide.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/views/road_figure.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Everything shown comes from the id in the arguments, not from the model's skill in use, so the
// window doesn't depend on when the model changes.
class PopChengXianCut : public View<ChengXianCutArgs> {
    void initWidget() override {
        // Behind the name.
        playEffect(5312, {.parent = &widget("imgIcon"), .loop = true}).setLocalZOrder(-1);
        // Two parts on one panel: effect_1 plays once, and its end starts effect_2, which loops.
        playEffect(5299, {.parent = &widget("pnlEffect"),
                          .onEnd = guard([this] {
                              playEffect(5299, {.parent = &widget("pnlEffect"), .loop = true, .animation = "effect_2"});
                          }),
                          .animation = "effect_1"});
        // An id without a row leaves the figure and name as they are; showSkillWord below copes
        // with that case itself.
        if (const UniqueSkillRow* skill = ChengXianModel::getDwmcfg(args().id)) {
            child<DiscipleFigure>("figure").showModel(skill->model);
            text("txtName").setString(skill->skillName);
        }
        showSkillWord(image("imgIcon"), args().id);
        // The guide is checked on closing, not while the celebration is up.
        addCloseHook([] { guide().checkHasGuide(); });
    }
};

}  // namespace

VIEW_CLASS(pop_chengxian_cut, PopChengXianCut, {.desc = "切换绝技", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
