// The one-key assistant's alliance donation: the day's donations against the VIP limit, and what the next ones cost.
#include "game/aide/plays/aide_plays.h"
#include "game/base/guild_config.h"
#include "game/base/vip_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

constexpr int kGuildDonateAideDailyDonations = 22;  // the VIP privilege column

Amount donatedToday() {
    return *model<GuildModel>().getGuildDetails().contriTimes;
}

}  // namespace

void addGuildDonateAidePlays() {
    aidePlays().add(AideType::DMJuanxian,
                    {.afterRun =
                         [](const M_Role::XZSRow& row) {
                             if (row.goodsList.has()) ctrl<GuildCtrl>().reqGuildDetail(model<RoleModel>().getGuildId());
                         },
                     .tries =
                         [] {
                             const VipRow* vip = config<VipRow>().find(model<RoleModel>().getVipLv());
                             return AideTries{.done = donatedToday(),
                                              .limit = vip ? vip->privilege(kGuildDonateAideDailyDonations) : 0};
                         },
                     // A donation past the table's last row is priced as the last.
                     .cost =
                         [](Amount times) {
                             Amount total = 0;
                             const Table<GuildContributeRow>& rows = config<GuildContributeRow>();
                             if (rows.size() == 0) return total;
                             for (Amount n = donatedToday() + 1; n <= donatedToday() + times; ++n) {
                                 const GuildContributeRow* row = rows.find(static_cast<int>(n));
                                 total += row ? row->costNum : rows.back().costNum;
                             }
                             return total;
                         }});
}

}  // namespace cloudstep
