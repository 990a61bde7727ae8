// The road to immortality's entry: the theurgy, the unique skills and the road itself.
#include "game/base/guide.h"
#include "game/roster/chengxian/chengxian_ctrl.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kChengxianMainPressedScale = 1.1F;

// Each of the three panels opens its own screen on a completed tap. While the novice guide runs,
// the first panel also passes the guide on to the theurgy screen.
class SysChengXianMain : public View<> {
    void initWidget() override {
        image("imgPerson1").loadTexture("res/images/lineup/100105.png");
        image("imgPerson2").loadTexture("res/images/lineup/120105.png");
        playAnimation("animation0");
        playEffect(5217, {.parent = &widget("pnlBtn1/pnlPerson"), .loop = true});
        // The three effects start one after another, at once, after 0.4 s and after 1 s; the last
        // one is not looped.
        timerAfter(0.4, [this] { playEffect(5218, {.parent = &widget("pnlBtn2"), .loop = true}); });
        timerAfter(1, [this] { playEffect(5216, {.parent = &widget("pnlBtn3")}); });
    }

    void initEventFunc() override {
        for (int panel = 1; panel <= 3; ++panel) {
            widget(fmt::format("pnlBtn{}", panel))
                .onTouch(guard([this, panel](const TouchEvent& touch) { touched(panel, touch); }), true);
        }
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        ctrl<ChengXianCtrl>().getData();
    }

    // Sampled on entry and then used twice: while set, it keeps the panels from growing under a
    // press, and it makes the first tap on panel 1 send TheurgyGuide. That tap clears it, which
    // ends both.
    void onEnter() override { _guideRunning = guide().getIsInGuide(); }

    void touched(int panel, const TouchEvent& touch) {
        Widget& button = widget(fmt::format("pnlBtn{}", panel));
        if (touch.began()) {
            if (!_guideRunning) button.setScale(kChengxianMainPressedScale);
            return;
        }
        if (!touch.released()) return;
        // The scale is reset for a touch released in whatever way, so that no panel stays
        // enlarged; the screen opens only if the touch also counts as ended.
        button.setScale(1);
        if (!touch.ended()) return;
        switch (panel) {
            case 1:
                viewMgr().showUI(sys_chengxian_theurgy);
                // The guide's demonstration is started once, however often the panel is tapped.
                if (std::exchange(_guideRunning, false)) viewMgr().updateData(sys_chengxian_theurgy, TheurgyGuide{});
                break;
            case 2: viewMgr().showUI(sys_chengxian_go); break;
            default: viewMgr().showUI(sys_chengxian_road);
        }
    }

    bool _guideRunning = false;
};

}  // namespace

VIEW_CLASS(sys_chengxian_main, SysChengXianMain, {.desc = "成仙之路", .wtype = VC::SYSTEM})

}  // namespace cloudstep
