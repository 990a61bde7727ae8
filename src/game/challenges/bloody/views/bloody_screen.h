// What the tower's three screens share: they close when the routing closes them, redraw on every state change, and
// carry the attribute panel in "FileNode_1".
#pragma once

#include "engine/scene/action.h"
#include "game/challenges/bloody/bloody_ctrl.h"
#include "game/challenges/bloody/bloody_windows.h"
#include "game/inventory/bag/bag_screens.h"
#include "ui/lookup.h"
#include "ui/view.h"

namespace cloudstep::bloody {

inline BloodyModel& tower() {
    return model<BloodyModel>();
}

inline constexpr auto kStarPicture = "res/csbimages/fuben/zhangjie_0005.png";

// The bottom panel of the first tower screen after the way in rises into its place.
inline void slideIn(Node& screen) {
    BloodyModel& model = tower();
    if (model.getAttrActionNum() == 0) {
        Widget& down = widget(screen, "pnlDown");
        const Vec2 place = down.getPosition();
        down.setPosition({place.x, place.y - 50});
        down.runAction(act::moveTo(0.5, place));
    }
    model.setAttrActionNum(1);
}

// Offers the day's discounted goods, when there are some not yet bought.
inline void offerDiscount() {
    const std::optional<M_ShiJueZhen::Discount> offer = tower().getDiscount();
    if (!offer || !offer->goodsId.has() || offer->bought.orElse(false)) return;
    viewMgr().showUI(pop_buy_discount_good, {.typed = DiscountSeller::tower,
                                             .goodsId = *offer->goodsId,
                                             .amount = offer->count.orElse(0),
                                             .original = offer->original.orElse(0),
                                             .discount = offer->discount.orElse(0),
                                             .percent = static_cast<int>(offer->percent.orElse(100))});
}

class Screen : public View<> {
protected:
    void initEventFunc() override {
        addModelEvent(tower().EVENT_CLOSE_SCREENS, [this] { close(); });
        refreshOn(tower().EVENT_STATE_CHANGE);
        createUnitView(unit_bloody_attr, widget("FileNode_1"));
    }
};

}  // namespace cloudstep::bloody
