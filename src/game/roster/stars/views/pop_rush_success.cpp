// The result of a retreat begun, or of a rush that succeeded or failed; the screen redraws when it goes.
#include "game/base/guide.h"
#include "game/base/windows/stars_windows.h"
#include "game/roster/stars/stars_ctrl.h"
#include "game/roster/stars/stars_windows.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRushSuccessResultEffect = 5325;

class PopRushSuccess : public View<RushResultArgs> {
    void initWidget() override {
        // An argument out of range falls to the nearest result: 0 counts as 1, and 7 as 3.
        const int type = std::clamp(args().trainType, 1, 3);
        image("imageState").setVisible(type == 1);
        image("imageStateSuc").setVisible(type == 2);
        image("imageStateDef").setVisible(type == 3);

        _nodeEffect = widget("nodeEffect");
    }

    void onEnter() override {
        const int type = std::clamp(args().trainType, 1, 3);
        Widget& holder = *_nodeEffect;
        // Outside the guide the popup closes when the effect ends. During the guide that callback
        // does nothing, and the timer below closes the popup after 1.5 s instead.
        Effect& effect = holder.add<Effect>(kRushSuccessResultEffect, true, guard([this] {
                                                if (!guide().getIsInGuide()) close();
                                            }));
        effect.setPosition(holder.getContentSize().at(anchor::center));
        effect.setTimeScale(2);
        // The three results have tracks numbered like their types, so a new type needs a track, an
        // image and a wider clamp.
        effect.play(fmt::format("effect_{}", type));
        if (guide().getIsInGuide()) timerAfter(1.5, [this] { close(); });
        // Hung on the closing itself, so the screen hears of the result whichever way the popup
        // goes. Types 1 and 2 both count as ok. The hook is tied to the controller and holds a
        // copy of the flag, as the popup is leaving by then.
        addCloseHook(ctrl<StarsCtrl>().guard(
            [ok = type != 3] { viewMgr().updateData(sys_stars_floor, RushResultShown{.ok = ok}); }));
    }

    Weak<Widget> _nodeEffect;
};

}  // namespace

VIEW_CLASS(pop_rush_success, PopRushSuccess, {.desc = "闭关结果", .wtype = VC::POPUP})

}  // namespace cloudstep
