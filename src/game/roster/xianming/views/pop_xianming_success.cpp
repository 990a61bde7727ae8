// What a promotion has changed: the rank before and the rank after.
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/xianming/views/rank_panel.h"
#include "game/roster/xianming/xianming_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kCelebration = 5299;
constexpr int kCelebrationSound = 6033;

// Compares two neighbouring ranks. The argument holds the rank after the promotion, so a value of
// 7 fills panel A with 6 and panel B with 7.
class PopXianmingSuccess : public View<XianmingSuccessArgs> {
    void initWidget() override {
        const std::int64_t rank = args().roleDetailInfo.godNameLv;
        Effect& effect =
            playEffect(kCelebration, {.parent = &widget("imgBg"), .animation = "effect_1", .autoRemove = false});
        // Puts the effect behind the other children of imgBg.
        effect.setLocalZOrder(-1);
        effect.play("effect_1");
        audio().playSound(kCelebrationSound);
        // The figure is the disciple in the lineup's place 1. That place may have no entry, or an
        // entry without a disciple, and then imgDisciple is left as it is.
        if (const LineupGrid* leader = model<LineupModel>().getDiscipleDataFormIndex(GridId(1));
            leader && leader->discItemId) {
            child<DiscipleFigure>("imgDisciple").showItem(leader->discItemId);
        }
        fillRankPanel(widget("pnlBefore"), 'A', rank - 1);
        // A rank with no row of its own has nothing to show on the right, so the text for the
        // highest rank takes the panel's place; one of the two is visible, not both.
        const bool after = getGodNameConfById(rank) != nullptr;
        widget("pnlAfter").setVisible(after);
        child<RichText>("txtMax").setVisible(!after);
        if (after) {
            fillRankPanel(widget("pnlAfter"), 'B', rank);
        } else {
            child<RichText>("txtMax").setString("<font color=#D2AE5C size=34>已达最大等级</font>");
        }
    }

    Weak<Effect> _glow;
    bool _glowing = false;
};

}  // namespace

VIEW_CLASS(pop_xianming_success, PopXianmingSuccess, {.desc = "仙名晋升", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
