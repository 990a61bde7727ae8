// The flare of a meridian opened to its end; the notice of the skill it unlocks follows.
#include "game/roster/meridian/meridian_ctrl.h"
#include "game/roster/meridian/meridian_windows.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kThroughEffect = 5330;

class PopMeridianThrough : public View<MeridianThroughArgs> {
    void initWidget() override { _pnlEffect = widget("pnlEffect"); }

    void onEnter() override {
        Widget& holder = *_pnlEffect;
        Effect& effect = holder.add<Effect>(kThroughEffect, true, guard([this] { done(); }));
        effect.setPosition(holder.getContentSize().at(anchor::center));
        effect.play();
    }

    void done() {
        ctrl<MeridianCtrl>().showOpenSkill(args().discItemId);
        close();
    }

    Weak<Widget> _pnlEffect;
};

}  // namespace

VIEW_CLASS(pop_meridian_through, PopMeridianThrough, {.desc = "经脉贯通", .wtype = VC::POPUP})

}  // namespace cloudstep
