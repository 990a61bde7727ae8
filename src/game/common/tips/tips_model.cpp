/*
 * Decides where a floater's line flies and which window switches floaters hear of. getMovePos
 * looks up a point by text id and layout and turns shares of the screen into coordinates; without
 * a point the line just rises.
 */
#include "game/common/tips/tips_model.h"

#include "game/base/windows/brewery_windows.h"
#include "game/common/tips/tips_const.h"
#include "ui/display.h"
#include "ui/window.h"

namespace cloudstep {
namespace {

using namespace TipLine;

// A coordinate below 1 is a share of the screen.
std::optional<Vec2> pointOfTipsModel(int textId, std::string_view layout) {
    // Ids not listed for the brewery fall through to the common places below.
    if (layout == sys_niangjiu_drink.name) {
        if (textId == capacity || textId == capacityDoubled) return Vec2{72, display().height - 300};
        if (textId == affinity || textId == affinityDoubled) return Vec2{0.55F, 652};
        if (textId == affinityLevel) return Vec2{0.5F, 652};
        if (textId == attrUp) return Vec2{0.5F, 706};
    }
    if (textId == suit) return Vec2{0.3F, 0.22F};
    if (textId == fate) return Vec2{0.79F, 0.16F};
    if (textId == power) return Vec2{0.16F, 0.16F};
    if (textId == attrUp || textId == attrDown) return Vec2{0.21F, 0.14F};
    if (textId >= masterStrengthen && textId <= masterJingyan) return Vec2{0.95F, 0.6F};
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> TipsModel::getMovePos(int textId, std::string_view layout) {
    const std::optional<Vec2> point = layout.empty() ? std::nullopt : pointOfTipsModel(textId, layout);
    if (!point) return std::nullopt;
    // Each axis is judged by itself: {0.55, 652} on a screen 640 wide becomes {352, 652}.
    return Vec2{point->x < 1 ? point->x * display().width : point->x,
                point->y < 1 ? point->y * display().height : point->y};
}

void TipsModel::switchView(std::string_view windowName) {
    // These two windows are not announced, so showing them hides no floater.
    if (windowName != win_top.name && windowName != win_botton.name) EVENT_TIPS_SWITCH.fire(windowName);
}

}  // namespace cloudstep
