// The places of the races' rankings: nine rows in the order the server sent, the first three marked.
#pragma once

#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/stores/role/role_config.h"
#include "pb/player.h"
#include "runtime/text_format.h"
#include "ui/components/table_view_cell.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

inline constexpr int kRacePlaces = 9;

// The mark and ground of the row at `index`, from 0, then the player when there is one, or the empty place.
inline void fillRacePlace(TableViewCell& row, int index, const PlayerData* player) {
    const int place = index + 1;
    const bool medal = place <= 3;
    row.image("imageBottom1").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", medal ? 22 + place : 29));
    row.image("imageSequence").setVisible(medal);
    if (medal) row.image("imageSequence").loadTexture(fillText("res/csbimages/common/lunjian-00$1.png", 25 + place));
    row.text("txtSequence").setVisible(!medal);
    row.text("txtSequence").setString(place);
    row.widget("imageNobody").setVisible(!player);
    row.widget("pnlPlayer").setVisible(player != nullptr);
    if (!player) return;
    child<HeadCell>(row, "imageIcon")
        .updateData({.iconId = *player->icon, .frameId = player->border.orElse(0), .quality = *player->quality});
    const GodNameRow* godName = player->godNameLv > 0 ? config<GodNameRow>().find(*player->godNameLv) : nullptr;
    row.image("imageXiaName").setVisible(godName != nullptr);
    if (godName) row.image("imageXiaName").loadTexture(iconMgr::getXianMingIcon(godName->icon));
    row.text("txtTitle").setString(*player->nickname);
    row.text("txtTitle").setTextColor(getColorByQuality(*player->quality));
    row.text("txtLMName").setString(player->guildName.empty() ? "未加入道盟" : *player->guildName);
}

}  // namespace cloudstep
