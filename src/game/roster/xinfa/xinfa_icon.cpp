/*
 * Draws a level's icon with its optional looping effect, and picks the seal image for the level
 * number.
 */
#include "game/roster/xinfa/xinfa_icon.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

void showXinFaIcon(Image& holder, const XinFaRow& level) {
    constexpr float effectSide = 220;
    // Removes the light of an earlier fill, so lights don't pile up and a level without an effect
    // shows none.
    holder.removeAllChildren();
    holder.loadTexture(iconMgr::getXinFaIconPath(level.icon));
    if (level.iconEffect == 0) return;
    auto& light = holder.add<Effect>(level.iconEffect, false);
    light.setPosition(holder.getContentSize().center());
    // Scales the effect from a side of 220 to the holder's width: a holder 110 wide gives 0.5.
    light.setScale(holder.getContentSize().width / effectSide);
    light.play("effect", true);
}

std::string_view xinfaLevelImage(const XinFaRow& level) {
    // Levels count from 1 and the array from 0. The clamp keeps the index in range: level 0 takes
    // the first image, and a level past the end takes the last.
    return XinFaConst::IMGLV[std::clamp<int>(level.level, 1, XinFaConst::IMGLV.size()) - 1];
}

}  // namespace cloudstep
