// The news that a soul has been forged, with its attributes before and after.
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/views/growth_page.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

// Announces a forged soul by showing the refine level and its bonuses before and after, with sound
// and effects. The item passed in still carries the old level, and the new one is worked out as
// that level plus one: 4 is shown as 4 and 5.
constexpr int kSoulmakingSuccessTitleEffect = 5035;
constexpr int kSoulmakingSuccessBackdropEffect = 5299;

class PopSoulmakingSuccess : public View<GrowthSuccessArgs> {
    void initWidget() override {
        const std::int64_t level = args().goodsInfo.discipleData.refineLv;
        // The portrait is drawn from the bag's own item, found by id, while the levels come from
        // the item passed in.
        showPortrait(widget("pnlDiscipleCell"), model<BagModel>().item(args().goodsInfo.itemId));
        text("lblBeforeTitle").setString(refineLevelName(level));
        // Both labels name the new level.
        for (const char* name : {"lblAfterTitle", "txtChongValue"}) text(name).setString(refineLevelName(level + 1));
        showRefineBonuses(*this, "lblA", level);
        showRefineBonuses(*this, "lblB", level + 1);
    }

    void initAnimation() override {
        audio().playSound(kSuccessSound);
        playAndLinger(kSoulmakingSuccessTitleEffect, widget("nodeEffect"));
        playAndLinger(kSoulmakingSuccessBackdropEffect, widget("imgBg"));
        playAnimation("animation");
    }
};

}  // namespace

VIEW_CLASS(pop_soulmaking_success, PopSoulmakingSuccess,
           {.desc = "炼魂成功", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
