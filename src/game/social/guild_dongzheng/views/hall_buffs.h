// A hall's panel of the shop and of the allotment: its first two bought buffs with their layers.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/social/guild_dongzheng/guild_dongzheng_model.h"
#include "runtime/text_format.h"

namespace cloudstep {

// An entry of an offer that no row has is left out.
inline void showHallBuffs(Widget& hall, const std::vector<DzzgShopBuff>& buffs) {
    std::vector<std::pair<const DzzgShopRow*, std::int64_t>> known;
    for (const DzzgShopBuff& buff : buffs) {
        if (const DzzgShopRow* offer = shopRow(buff.buffId)) known.emplace_back(offer, buff.count);
    }
    for (size_t at = 0; at < 2; ++at) {
        Widget& icon = hall.get(fillText("pnlIcon$1", at + 1));
        icon.setVisible(at < known.size());
        if (at >= known.size()) continue;
        icon.get<Image>("imgIcon").loadTexture(buffPicture(known[at].first->icon));
        icon.get<Text>("txtNum").setString(numberText(known[at].second));
    }
    hall.get("txtNull").setVisible(known.empty());
}

}  // namespace cloudstep
