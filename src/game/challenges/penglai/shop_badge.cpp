/*
 * Reads the hub shop button's red-dot row and shows its lit state on the button passed in, so both
 * follow one row.
 */
#include "game/challenges/penglai/shop_badge.h"

#include "engine/scene/node.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "ui/badges.h"

namespace cloudstep {

void mirrorShopBadge(Node& button) {
    const RedDotRow* row = redDots().getRedDotInfoByKey(sys_penglaixianyu.name, "btnYueLi");
    const Size size = button.getContentSize();
    Vec2 at{size.width, size.height};
    if (row && row->pos.size() >= 2) {
        // A coordinate below 1 is a share of the button's side.
        const auto place = [](double value, float side) {
            // On a side of 120, 0.9 becomes 108, while 1 stays one unit.
            return static_cast<float>(value < 1 ? value * side : value);
        };
        at = Vec2{place(row->pos[0], size.width), place(row->pos[1], size.height)};
    }
    // Without a row the badge goes off.
    showRedDian(button, row && redDots().isLit(row->id), at);
}

}  // namespace cloudstep
