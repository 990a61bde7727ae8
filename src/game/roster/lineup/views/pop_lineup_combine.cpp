// The combination that two companions of the lineup activate together.
#include "game/base/guide.h"
#include "game/base/unit_config.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the companions that combine with the one in args() and the skill that the combination
// gives. onEnter looks up both and fills the view only when both are found, through showMembers,
// showSkill and playEntrance in turn. The guide and mask steps after that run in either case.
constexpr int kLineupCombineEntranceEffect = 5141;
constexpr int kEntranceSound = 6031;

class PopLineupCombine : public View<CombineArgs> {
    void onEnter() override {
        const std::vector<GoodsId> members = model<LineupModel>().getCombines(args().goodsId);
        const SkillRow* skill = config<SkillRow>().find(combinationSkillOf(args().goodsId, nullptr));
        // showMembers calls members.front(), which needs a non-empty list, and showSkill needs a
        // real row. If either is missing, the popup still opens with its layout unfilled.
        if (!members.empty() && skill) {
            showMembers(members);
            showSkill(*skill);
            playEntrance(skill->combineType == 1);
        }
        if (guide().getIsInGuide()) viewMgr().closeUI(pop_guide_layer);
        enableMask(true, 225);
        addCloseHook([] { guide().checkHasGuide(); });
    }

    void showMembers(const std::vector<GoodsId>& members) {
        // The first member uses the fixed cell and the others are clones of cellOther, so three
        // members fill cellFirst and two clones.
        child<ItemCell>("cellFirst").showGoods(members.front());
        for (size_t index = 1; index < members.size(); ++index) {
            static_cast<ItemCell&>(widget("cellOther").cloneInto(widget("pnl_info"))).showGoods(members[index]);
        }
    }

    void showSkill(const SkillRow& skill) {
        text("lbl_skillName").setString(skill.name);
        text("lbl_range").setString(fillText("范围：$1", skill.rangeDesc));
        text("lbl_power").setString(skill.power);
        std::string description = skill.des;
        for (const int buffId : skill.buffDescId) description += "<br/>" + config<BuffDescRow>().at(buffId).desc;
        child<RichText>("txtDesc").setString(description);
    }

    void playEntrance(bool attacks) {
        const auto keepGlowing = [this, attacks] {
            playEffect(kLineupCombineEntranceEffect,
                       {.parent = &widget("pnlEff"), .loop = true, .animation = attacks ? "effect_4" : "effect_3"});
        };
        // The opening animation plays once and its end starts the looping one: effect_2 leads to
        // effect_4 for combineType 1, and effect_1 to effect_3 otherwise.
        playEffect(
            kLineupCombineEntranceEffect,
            {.parent = &widget("pnlEff"), .onEnd = guard(keepGlowing), .animation = attacks ? "effect_2" : "effect_1"});
        for (const char* name : {"pnl_bg", "pnl_info"}) {
            // Opacity drops to 0 at once, so the panels stay unseen through the 0.1 second delay
            // before they fade in.
            widget(name).setOpacity(0);
            widget(name).runAction(act::sequence(act::delay(0.1), act::fadeIn(1.2)));
        }
        audio().playSound(kEntranceSound);
    }
};

}  // namespace

VIEW_CLASS(pop_lineup_combine, PopLineupCombine,
           {.desc = "激活合璧", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
