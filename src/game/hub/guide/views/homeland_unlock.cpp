/*
 * Clones the coming buttons onto a clear sheet, leaves them for a second, then shrinks them while
 * a trail flies from each to the bottom bar. The opening effect follows, and its callback removes
 * the sheet and checks the guide again.
 */
#include "game/hub/guide/views/homeland_unlock.h"

#include "engine/scene/color_layer.h"
#include "game/common/bars/bar_windows.h"
#include "game/hub/guide/guide_ctrl.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGatherEffect = 5381;
constexpr int kTrailEffect = 5383;
constexpr int kHomelandTab = 5;

void launchTrail(Node& sheet, Vec2 from, Vec2 to) {
    Effect& trail = sheet.add<Effect>(kTrailEffect);
    trail.play("effect", true);
    trail.setPosition(from);
    // Turns the picture to face its flight, with 270 degrees added to the direction's own angle.
    trail.setRotation((to - from).rotation() + 270);
    trail.runAction(act::sequence(act::easeSineIn(act::moveTo(0.2, to)), act::removeSelf()));
}

void fly(Node& sheet) {
    ViewBase* bar = viewMgr().findShowUI(win_botton);
    // Without the bottom bar on show, the trails head for the middle of the screen.
    const Vec2 target = bar ? bar->widget("btnXuanJing").getWorldBox().center() : display().center();
    sheet.setOpacity(160);
    for (Node* icon : sheet.getChildren()) {
        Effect& gather = sheet.add<Effect>(kGatherEffect);
        gather.setPosition(icon->getPosition());
        gather.play();
        icon->runAction(act::sequence(act::scaleTo(0.4, 0.05), act::delay(0.1), act::removeSelf()));
        // The trail starts halfway through the icon's 0.4 s shrinking and flies for 0.2 s, so it
        // lands just as the opening effect below begins.
        sheet.callAfter(0.2, [&sheet, from = icon->getPosition(), target] { launchTrail(sheet, from, target); });
    }
    const Callback<> onOpened = sheet.guard([&sheet] {
        sheet.removeFromParent();
        guide().checkHasGuide();
    });
    sheet.callAfter(0.4, [onOpened, target] {
        viewMgr().showXuanJingOpenEffect(onOpened, target);
        viewMgr().updateData(win_botton, AcScaleEff{kHomelandTab});
    });
}

}  // namespace

void playHomelandUnlock(Node& layer) {
    Node& sheet = layer.add<ColorLayer>(Color::clear, display().size());
    sheet.setName("blackLayer");
    for (const ComingButton& button : model<GuideModel>().getExtensionData()) {
        // The model's copies are cloned, not moved, so they stay with the model.
        button.copy->cloneInto(sheet).setPosition(button.position);
    }
    sheet.callAfter(1, [&sheet] { fly(sheet); });
}

}  // namespace cloudstep
