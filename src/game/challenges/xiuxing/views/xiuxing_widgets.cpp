/*
 * Draws the parts that travel screens share and handles a shortage of energy. The walking figure
 * is driven by repeated calls, with the caller keeping the flag that separates the first placement
 * from later steps. The helpers that fill a node empty it first, so they can be called again on
 * the same node.
 */
#include "game/challenges/xiuxing/views/xiuxing_widgets.h"

#include <fmt/format.h>

#include "engine/scene/action.h"
#include "engine/widgets/image.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/campaign/campaign_widgets.h"
#include "game/common/approach/approach_windows.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr float kWalkStart = 70;
constexpr float kWalkEnd = 679;
constexpr float kWalkSpan = 609;
constexpr float kHeadScale = 0.67F;

}  // namespace

void walkOneSecond(Widget& figure, std::int64_t remaining, bool& placed) {
    figure.setVisible(true);
    // A figure that has reached the right end starts over from the left.
    if (figure.getPositionX() >= kWalkEnd) figure.setPositionX(kWalkStart);
    if (!placed) {
        placed = true;
        // The first call derives the place from the seconds part of the time left, with negative
        // times taken as 0. When that part is 45, progress is 0.25 and x is 70 + 609 * (0.25 -
        // 1/60), about 212.
        const auto second = static_cast<float>(secToDay(std::max<std::int64_t>(remaining, 0)).sec);
        const float progress = 1 - second / 60;
        figure.setPositionX(kWalkStart + kWalkSpan * (progress - 1.0F / 60));
    }
    // Ends the previous step first, so that two moves don't pull the figure at once.
    figure.stopAllActions();
    figure.runAction(act::moveTo(1, {figure.getPositionX() + kWalkSpan / 100, figure.getPositionY()}));
}

void loopAfresh(Node& node, int effectId, std::string_view animation) {
    node.removeAllChildren();
    playLoop(node, effectId, animation);
}

void showTravellerHead(Widget& head, GoodsId goodsId) {
    head.removeAllChildren();
    head.setVisible(static_cast<bool>(goodsId));
    // The old head is already gone here, so an empty id leaves the widget both hidden and empty.
    if (!goodsId) return;
    auto& icon = head.add<Image>(getIconById(goodsId, MODEL_ICON_TYPE::ICON));
    icon.setScale(kHeadScale);
    icon.setPosition(head.getContentSize().at({0.58F, 0.5F}));
}

void offerEnergy() {
    BagModel& bag = model<BagModel>();
    if (const GoodsId restorative = bag.findYuanqiGoodsIdInBag()) {
        ctrl<BagCtrl>().useBatchItems(restorative);
    } else {
        viewMgr().showUI(pop_item_approach, {.goodsId = bag.getYuanqiBuyGoodsId()});
    }
}

}  // namespace cloudstep
