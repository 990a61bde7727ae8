/*
 * Draws one alliance member into a table row from the member record, its optional player card and
 * the current time. Every widget is set on each call, hidden ones included, so a row that showed
 * another member before keeps nothing of it.
 */
#include "game/social/guild/guild_member_row.h"

#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

// The tags of a member's posts: a leader's first, then the one other post held.
std::vector<std::string> postTags(const GuildMember& member) {
    // Holds at most two tags, which is what the row has images for. The leader may hold a second
    // post; of the others only the highest counts.
    std::vector<std::string> tags;
    if (member.leader) tags.push_back(*GuildConst::imgPosPath2(GuildConst::LEADER));
    if (member.chief) {
        tags.push_back(*GuildConst::imgPosPath2(GuildConst::CHIEF));
    } else if (member.viceChief) {
        tags.push_back(*GuildConst::imgPosPath2(GuildConst::VICE_CHIEF));
    } else if (member.captain) {
        tags.push_back(*GuildConst::imgPosPath2(GuildConst::CAPTION));
    }
    return tags;
}

}  // namespace

void fillMemberRow(TableViewCell& row, const GuildMember& member, std::int64_t now) {
    // A member without a player card is drawn from a default one, with quality 1.
    const PlayerData player = member.playerData.has() ? *member.playerData : PlayerData{};
    row.get<HeadCell>("imgIcon").updateData(
        {.iconId = *player.icon, .frameId = *player.border, .quality = player.quality.orElse(1)});
    Image& badge = row.image("imgXiaMing");
    const GodNameRow* godName =
        player.godNameLv > 0 ? config<GodNameRow>().find(static_cast<int>(player.godNameLv)) : nullptr;
    // The badge needs both a known god-name level and an icon in its row; otherwise it is hidden.
    badge.setVisible(godName && godName->icon);
    if (godName && godName->icon) badge.loadTexture(iconMgr::getXianMingIcon(godName->icon));
    Text& name = row.text("txtName");
    name.setString(*player.nickname);
    name.setTextColor(getColorByQuality(player.quality.orElse(1)));
    row.text("txtFight").setString(*player.fightPoint);
    row.text("txtActive").setString(*member.weekActive);
    row.text("txtContri").setString(*member.contribution);
    row.text("txtBranch").setString(fillText("[$1]", GuildConst::branchName(member.branch)));
    row.text("txtOnline").setString(memberOnlineText(member, now));
    const std::vector<std::string> tags = postTags(member);
    // A leader who is also a captain fills both images; a plain member hides both.
    for (size_t n = 0; n < 2; ++n) {
        Image& tag = row.image("imgPos" + std::to_string(n + 1));
        tag.setVisible(n < tags.size());
        if (n < tags.size()) tag.loadTexture(tags[n]);
    }
}

}  // namespace cloudstep
