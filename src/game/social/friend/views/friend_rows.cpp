/*
 * Fills the parts common to rows that show another player, from one Friend entry. fillPlayerRow
 * sets every widget it touches on each call, so a row that showed someone else keeps nothing of
 * them there, and it asks godNameIcon whether a badge is due.
 */
#include "game/social/friend/views/friend_rows.h"

#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/stores/role/role_config.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

std::optional<std::string> godNameIcon(std::int64_t godNameLv) {
    if (godNameLv <= 0) return std::nullopt;
    const GodNameRow* row = config<GodNameRow>().find(static_cast<int>(godNameLv));
    // A level without a row, or a row without an icon, gives no badge, the same as level 0.
    if (!row || !row->icon) return std::nullopt;
    return iconMgr::getXianMingIcon(row->icon);
}

void fillPlayerRow(TableViewCell& row, const Friend& entry) {
    Text& name = row.text("txtName");
    name.setString(*entry.nickname);
    name.setTextColor(getColorByQuality(entry.quality.orElse(1)));
    Image& badge = row.image("imgXiaMing");
    const std::optional<std::string> icon = godNameIcon(entry.godNameLv);
    // Set both ways, so a row filled again for a player without a badge hides the earlier one.
    badge.setVisible(icon.has_value());
    if (icon) badge.loadTexture(*icon);
    row.text("txtDengJiV").setString(*entry.level);
    row.text("txtGongLiV").setString(*entry.fightPoint);
    row.text("txtLianMengV").setString(entry.guildName.has() ? *entry.guildName : std::string("暂无"));
    row.get<HeadCell>("imgIcon").updateData(
        {.iconId = *entry.icon, .frameId = *entry.border, .quality = entry.quality.orElse(1)});
}

}  // namespace cloudstep
