// Banquets: a banquet wine spent to feast a friend, who is then invited (a role of the server hears of it by push);
// the feasts the player is invited to, attended one at a time; and the friends who feasted the player and have not
// been feasted back. A friend of the cast invites the player once, a little after the banquet screen first opens.
#include <algorithm>
#include <deque>

#include "game/base/goods/bag_config.h"
#include "game/stores/reddot/reddot_config.h"
#include "pb/brewliquor.h"
#include "pb/errors/homeland.h"
#include "pb/errors/relation.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"

namespace cloudstep::standin {
namespace {

constexpr double kCastInvitesAfter = 5;

struct Feasts {
    std::deque<std::int64_t> invitations;  // The hosts, the oldest first.
    std::vector<std::int64_t> feastedMe;   // Not yet feasted back.
    bool castInvited = false;
};

GoodsAmounts banquetWine() {
    const BanquetRow* row = config<BanquetRow>().find(1);
    if (!row || row->needGood.empty()) return {};
    return {{GoodsId(row->needGood[0]), row->needGood.size() > 1 ? row->needGood[1] : 1}};
}

// A liquor of that quality, of any category.
GoodsId liquorOf(int quality) {
    std::vector<GoodsId> found;
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType == GoodsType::WINE && row.quality == quality) found.push_back(row.id);
    }
    return found.empty() ? GoodsId{} : rng().pick(found);
}

// What a feast gives: two liquors, one of them better for the host.
std::vector<M_BrewLiquor::Liquor> feastGifts(Player& player, bool host) {
    std::vector<M_BrewLiquor::Liquor> gifts;
    GoodsAmounts given;
    for (const int quality : {host ? 4 : 3, 2}) {
        const GoodsId liquor = liquorOf(quality);
        if (!liquor) continue;
        const Amount count = quality == 2 ? 2 : 1;
        gifts.push_back({.goodsId = liquor, .count = count});
        given.push_back({liquor, count});
    }
    grant(player, given);
    return gifts;
}

void inviteBrewliquorFeast(Player& guest, std::int64_t host) {
    Feasts& feasts = guest.state<Feasts>();
    feasts.invitations.push_back(host);
    if (std::ranges::count(feasts.feastedMe, host) == 0) feasts.feastedMe.push_back(host);
    guest.pushLatest(M_BrewLiquor::onSynLiquorFeast, "feast invitations",
                     static_cast<std::int64_t>(feasts.invitations.size()));
}

// The first friend of the cast who is online.
std::optional<std::int64_t> castFriend(Player& player) {
    for (const std::int64_t id : friendIdsOf(player)) {
        if (findStranger(id) && isOnline(id)) return id;
    }
    return std::nullopt;
}

}  // namespace

STANDIN_FEATURE(brewliquor_feast) {
    on(M_BrewLiquor::getFeastInfo,
       [](Player& player) { return static_cast<std::int64_t>(player.state<Feasts>().invitations.size()); });
    on(M_BrewLiquor::getEntertainRole, [](Player& player) {
        Feasts& feasts = player.state<Feasts>();
        if (!feasts.castInvited) {
            feasts.castInvited = true;
            if (const std::optional<std::int64_t> host = castFriend(player)) {
                player.after(kCastInvitesAfter, [host = *host](Player& later) { inviteBrewliquorFeast(later, host); });
            }
        }
        M_BrewLiquor::EntertainRoles reply;
        for (const std::int64_t id : feasts.feastedMe) reply.roleIdList.push_back(RoleId(id));
        reply.roleIdList.edit();
        return reply;
    });
    on(M_BrewLiquor::liquorFeast, [](Player& player, RoleId roleId) {
        require(areFriends(player, roleId.value()), RelationError::noHasRelation);
        spend(player, banquetWine());
        std::erase(player.state<Feasts>().feastedMe, roleId.value());
        if (Player* guest = findPlayer(roleId.value())) inviteBrewliquorFeast(*guest, player.roleId());
        return M_BrewLiquor::LiquorList{.liquorList = feastGifts(player, true)};
    });
    on(M_BrewLiquor::partygoing, [](Player& player) {
        Feasts& feasts = player.state<Feasts>();
        require(!feasts.invitations.empty(), HomelandError::feastNotTimes);
        const std::int64_t host = feasts.invitations.front();
        feasts.invitations.pop_front();
        player.push(M_BrewLiquor::onSynLiquorFeast, static_cast<std::int64_t>(feasts.invitations.size()));
        return M_BrewLiquor::Party{.roleId = RoleId(host), .liquorList = feastGifts(player, false)};
    });
}

}  // namespace cloudstep::standin
