// Presents a new recast level. It cannot be closed until its opening effect is over.
#include "game/base/guide.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSound = 6033;
constexpr int kRecastSuccessEffect = 5039;

class PopRecastSuccess : public View<RecastResult> {
    void initWidget() override {
        audio().playSound(kSound);
        showRecastStep(getUiNode(), args());
        child<RichText>("txtDesc").setString(config<ExclusiveRecastRow>().at(args().newRowId).unLockDesc);
    }

    void initAnimation() override {
        // Two effects follow each other: effect_1 plays once and its end calls unroll(), which
        // opens the reel and starts effect_2 in a loop.
        playEffect(kRecastSuccessEffect,
                   {.parent = &widget("nodeEffect"), .onEnd = guard([this] { unroll(); }), .animation = "effect_1"});
        playAnimation("animation");
    }

    void unroll() {
        widget("pnlReel").setVisible(true);
        // pnlTouch stays up until the first effect has ended. Hiding it belongs with showing the
        // reel, so both wait for the same callback.
        widget("pnlTouch").setVisible(false);
        playEffect(kRecastSuccessEffect, {.parent = &widget("nodeEffect"), .loop = true, .animation = "effect_2"});
    }

    // Looks for a guide when the window is torn down, not when the reel opens, so a guide step
    // does not start over this window.
    void destroy() override { guide().checkHasGuide(); }
};

}  // namespace

VIEW_CLASS(
    pop_recast_success, PopRecastSuccess,
    {.desc = "重铸成功", .file = "equip/pop_recast_success", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
