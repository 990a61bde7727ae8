/*
 * Holds the drawing helpers and the button gate that campaign windows call, none of which keeps
 * state, and the pointing hand, which does. SoftHand refers weakly to its hand and its catcher;
 * setCatcher has to run before show, which dereferences the catcher.
 */
#include "game/campaign/campaign_widgets.h"

#include <fmt/format.h>
#include <cmath>
#include <numbers>

#include "engine/scene/sprite.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/common/widgets/pointing_hand.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "ui/components/html_label.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
float coverScale() {
    // The larger ratio wins, so neither side is left uncovered: a display of 720 by 2560 gives
    // max(1, 2) = 2.
    return std::max(display().width / 720, display().height / 1280);
}

void drawTrail(Node& map, Vec2 from, Vec2 to, bool walked) {
    constexpr float kStride = 30;
    constexpr float kBend = 0.09F;
    const Vec2 way = to - from;
    // A way of 100 gives 3 steps, with stones at one and two thirds, so both ends stay free. A way
    // shorter than 60 gets no stone.
    const int steps = static_cast<int>(std::hypot(way.x, way.y) / kStride);
    for (int step = 1; step < steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float sway = kBend * std::sin(2 * std::numbers::pi_v<float> * share);
        Sprite& stone = map.addChild(std::make_unique<Sprite>("res/images/fuben/trail.png"), -1);
        // The offset runs at right angles to the way. A full sine turn bends the trail to one side
        // and then the other, and brings it back to the line at both ends.
        stone.setPosition(from + way * share + Vec2{-way.y, way.x} * sway);
        stone.setOpacity(walked ? 255 : 90);
    }
}

void showPassRewards(Widget& row, const GoodsAmounts& goods) {
    row.removeAllChildren();
    for (const GoodsAmount& entry : goods) {
        row.add<HTMLLabel>(
            RichTextParams{.text = fmt::format("<img scale=0.5 path='{}'/> <font color=#211d29 size=20>{}</font>",
                                               iconMgr::getGoodsIconPath(entry.goodsId), entry.amount)});
    }
}

void gateButton(Widget& button, std::string_view window) {
    const SystemId system = systemOf(button.getName(), window);
    button.setVisible(model<OpenModel>().isVisibleBtn(system));
    // Visibility is settled once, here, but whether the system is open is asked again at each
    // press. The name is copied into a string because the view may not outlive this call.
    button.setClickFunc(button.guard([system, window = std::string(window)] {
        if (ctrl<OpenCtrl>().isFuncOpen(system)) viewMgr().showUI(window);
    }));
}

void SoftHand::setCatcher(Widget& catcher) {
    _catcher = catcher;
    catcher.onTouch(guard([this](const TouchEvent& touch) {
                        if (touch.ended()) remove();
                    }),
                    false, false);
    catcher.setSwallowTouches(false);
    catcher.enableClickSound(false);
    catcher.setVisible(false);
}

void SoftHand::show(Node& parent, Vec2 position) {
    // Clearing first keeps it to one hand at a time, and leaves none when the guide is up.
    remove();
    if (guide().getIsInGuide()) return;
    _hand = addPointingHand(parent, position);
    _catcher->setVisible(true);
}

void SoftHand::remove() {
    // Either reference may be empty, as before the first show, so remove can be called at any
    // time.
    if (_hand) _hand->removeFromParent();
    if (_catcher) _catcher->setVisible(false);
}

}  // namespace cloudstep
