// The news that a companion has advanced, with its attributes before and after.
#include "game/base/guide.h"
#include "game/roster/disciple/disciple_tips.h"
#include "game/roster/disciple/views/growth_page.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

// Announces a companion's advance: stage and attributes before and after, and what the new stage
// unlocks. The item passed in holds the state before the advance, so everything about the new
// stage is derived from its breakLv plus one. Closing leads on to the guide and the progress tips.
constexpr int kTopoViewSuccessTitleEffect = 5014;
constexpr int kTopoViewSuccessBackdropEffect = 5299;

class PopTopoViewSuccess : public View<GrowthSuccessArgs> {
public:
    // The guide check and the tips come after the popup's own close. Without a row for the new
    // stage there are no tips.
    void close() override {
        View::close();
        guide().checkHasGuide();
        if (const BreakRow* reached = reachedRow()) discipleProgressTips(*reached);
    }

private:
    void initWidget() override {
        const Item& before = args().goodsInfo;
        const std::int64_t breakLv = before.discipleData.breakLv;
        showPortrait(widget("pnlDiscipleCell"), model<BagModel>().item(before.itemId));
        // Stage 0 has words of its own instead of a number, so a first advance reads 未进阶 and then
        // 进阶+1.
        text("lblBeforeTitle").setString(breakLv == 0 ? "未进阶" : fmt::format("进阶+{}", breakLv));
        text("lblAfterTitle").setString(fmt::format("进阶+{}", breakLv + 1));
        showValues(*this, "lblA", baseValues(before.discipleData));
        showValues(*this, "lblB", valuesAfterBreak(before));
        // Without a row for the new stage both labels keep the layout's text.
        if (const BreakRow* reached = reachedRow()) {
            text("lblUnlockSkill").setString("解锁天赋：" + reached->unLockGiftedDesc);
            text("lblAddition").setString(reached->unLockDesc);
        }
    }

    void initAnimation() override {
        playEffect(kTopoViewSuccessTitleEffect,
                   {.parent = &widget("nodeEffect"), .loop = true, .animation = "effect_2"});
        playAndLinger(kTopoViewSuccessBackdropEffect, widget("imgBg"));
        playAnimation("animation");
        audio().playSound(kSuccessSound);
    }

    // Null when the table has no row for the stage just reached.
    const BreakRow* reachedRow() const {
        return DiscipleModel::breakRow(args().goodsInfo, args().goodsInfo.discipleData.breakLv + 1);
    }
};

}  // namespace

VIEW_CLASS(pop_topo_view_success, PopTopoViewSuccess,
           {.desc = "进阶成功", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
