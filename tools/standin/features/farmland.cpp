// The fields of every homeland: farms reclaimed in order and planted with seeds from the homeland bag, care that
// friends give a growing crop, picks of a ripe one, and the god farm that only a friend plants. Crops grow by the
// clock; a harvest now and then brings a thief along.
#include <algorithm>
#include <map>
#include <set>

#include "game/base/number_const.h"
#include "game/homeland/farmland/farmland_config.h"
#include "pb/errors/homeland.h"
#include "pb/homeland.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/homeland.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

using M_Homeland::Plot;
using XuanJingConst::RecordType;

// Given to the helper, 10 for each care of a friend's crop.
constexpr GoodsId kFarmlandFriendship{100022};
// The number after the eight ordinary farms. plotIn turns it into the separate godFarm field, and
// plotSystem uses it to find the system that opens it.
constexpr int kFarmlandGodFarm = 9;
// Half an hour: the most that one care can take off a crop's growing time.
constexpr std::int64_t kHelpSeconds = 1800;

// What a player's farming needs besides the plots, which live in the Farmlands that landsOf
// returns.
struct FarmState {
    // Friends already asked for help; farmFriends marks their rows from it, and inviteHelpFarm
    // does not ask them again.
    std::set<std::int64_t> invited;
    // Counts harvests of the player's own ordinary farms; the even ones bring a thief.
    int harvests = 0;
};

// Who planted each god farm, by the server whose roles find it so and its owner: a made-up player has one on each.
struct GodFarmPlanters {
    // Maps server and owner to the planter. The planter's seededGodFarm is the same link from the
    // other side, so code that plants, harvests or removes a god crop has to deal with both.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> byOwner;
};

// idx is one-based and must be 1 to 9, since 0 would wrap to a huge index. reclaim therefore tests
// the range before it calls this.
SystemId plotSystem(int idx) {
    return SystemId{XuanJingConst::LandSystemId[static_cast<size_t>(idx - 1)]};
}

// The farmlands of a role or a made-up player as the roles of that server find them.
M_Homeland::Farmlands& landsOf(std::int64_t serverId, std::int64_t roleId) {
    // Turns a missing record into a refusal, so callers can use the reference at once.
    // helpEveryFarm and farmFriends call farmlandsOf themselves because they carry on without one.
    M_Homeland::Farmlands* lands = farmlandsOf(serverId, roleId);
    require(lands != nullptr, HomelandError::farmNotOpen);
    return *lands;
}

// The open plots exist, empty where nothing was planted.
void openPlots(Player& player) {
    M_Homeland::Farmlands& lands = landsOf(player.serverId(), player.roleId());
    // Can run again at any time: a plot that exists keeps its crop, and only newly opened ones are
    // added.
    for (int idx = 1; idx <= 8; ++idx) {
        if (!isOpen(player, plotSystem(idx))) continue;
        auto& farms = lands.farms.edit();
        if (std::ranges::none_of(farms, [idx](const Plot& farm) { return farm.idx == idx; })) {
            // Seed id 0 marks an empty plot throughout. The open flag is not set, so the plot
            // still has to be reclaimed before it can be planted.
            farms.push_back({.idx = idx, .seedId = GoodsId(0)});
        }
    }
    // Systems may open in another order than the plots are numbered, so the list is put back in
    // idx order after adding.
    std::ranges::sort(lands.farms.edit(), {}, [](const Plot& farm) { return *farm.idx; });
    // The god farm needs no reclaiming: it can be planted as soon as it exists.
    if (isOpen(player, plotSystem(kFarmlandGodFarm)) && !lands.godFarm.has())
        lands.godFarm = Plot{.seedId = GoodsId(0)};
}

// The reference points into the lands themselves, so changes through it last. Adding plots can
// invalidate it, which is why reclaim calls openPlots first.
Plot& plotIn(M_Homeland::Farmlands& lands, std::int64_t idx) {
    if (idx == kFarmlandGodFarm) {
        require(lands.godFarm.has(), HomelandError::godFarmNotOpen);
        return lands.godFarm.edit();
    }
    for (Plot& farm : lands.farms.edit()) {
        if (farm.idx == idx) return farm;
    }
    refuse(HomelandError::farmNotOpen);
}

// Also serves as a check: farming and godFarming call it and ignore the row, so that an unknown
// seed is refused before anything is spent.
const SeedConfRow& seedRow(GoodsId seedId) {
    const SeedConfRow* row = config<SeedConfRow>().find(seedId);
    require(row != nullptr, HomelandError::farmEmpty);
    return *row;
}

// Sets the crop and its clock but leaves idx and open as they are. Callers check that the plot is
// empty and take the seed from the bag.
void plant(Plot& plot, GoodsId seedId) {
    const std::int64_t at = now();
    // The config counts minutes, the plot seconds: a matureTime of 240 grows for 14400 seconds,
    // and the first care falls due after a third of that, 4800.
    const std::int64_t grows = std::int64_t{seedRow(seedId).matureTime} * 60;
    plot.seedId = seedId;
    plot.startTime = at;
    plot.matureTime = at + grows;
    plot.nextEventTime = at + grows / 3;
    // The first care's kind, 1 to 3, follows from the seed: 131001 divides by 3 and gives 1,
    // 131002 gives 2.
    plot.nextEvent = 1 + seedId.value() % 3;
    // Picks belong to one crop; left over, they would cut the next harvest and bar those friends
    // from picking again.
    plot.pickedRoles.unset();
}

// Starts from a blank plot so that times, cares and picks of the old crop all go. Only idx and the
// reclaimed flag are carried over, and only where they were set, as a god farm is made without
// them.
void clearFarmland(Plot& plot) {
    const Field<std::int64_t> idx = plot.idx;
    const Field<bool> open = plot.open;
    plot = Plot{.seedId = GoodsId(0)};
    if (idx.has()) plot.idx = idx;
    if (open.has()) plot.open = open;
}

// The plot a friend's deed is about, checked against what the friend saw.
Plot& friendsPlot(Player& player, const M_Homeland::FarmAct& deed) {
    // The friendship is checked before the plot is looked up. A seed that differs from the one in
    // the request means that the friend saw an older crop, and the deed is refused rather than
    // done to the new one.
    require(areFriends(player, deed.friendId->value()), HomelandError::farmDataChange);
    Plot& plot = plotIn(landsOf(player.serverId(), deed.friendId->value()), *deed.idx);
    require(*plot.seedId != GoodsId(0), HomelandError::farmEmpty);
    require(plot.seedId == deed.seedId, HomelandError::farmDataChange);
    return plot;
}

// The owner sees the plot change while the friend is there.
void tellOwnerFarmland(std::int64_t owner, const Plot& plot) {
    // Nothing is sent when findPlayer gives no player; the plot has changed all the same.
    if (Player* player = findPlayer(owner)) player->push(M_Homeland::onSynFarm, plot);
}

Plot reclaim(Player& player, const M_Homeland::FarmAct& ask) {
    // The range test comes first because plotSystem indexes a table with idx.
    require(*ask.idx >= 1 && *ask.idx <= 8 && isOpen(player, plotSystem(static_cast<int>(*ask.idx))),
            HomelandError::farmNotOpen);
    // A system may have opened since login, so the missing plot is added now, before a reference
    // into the list is taken.
    openPlots(player);
    M_Homeland::Farmlands& lands = landsOf(player.serverId(), player.roleId());
    Plot& farm = plotIn(lands, *ask.idx);
    require(!farm.open.orElse(false), HomelandError::farmHadOpen);
    const auto reclaimed = std::ranges::count_if(*lands.farms, [](const Plot& one) { return one.open.orElse(false); });
    // Farms are reclaimed strictly in order: with three reclaimed, only number 4 is accepted.
    require(*ask.idx == reclaimed + 1, HomelandError::farmNotOpen);
    farm.open = true;
    return farm;
}

Plot farming(Player& player, const M_Homeland::FarmAct& ask) {
    require(*ask.idx >= 1 && *ask.idx <= 8, HomelandError::farmNotOpen);
    Plot& farm = plotIn(landsOf(player.serverId(), player.roleId()), *ask.idx);
    require(farm.open.orElse(false), HomelandError::farmNotOpen);
    // A ripe crop also counts as planted, so it has to be harvested before the next seed goes in.
    require(*farm.seedId == GoodsId(0), HomelandError::farmNotEmpty);
    seedRow(*ask.seedId);
    // All checks are done by now, so no seed is spent on a plot that would refuse it.
    spend(player, {{*ask.seedId, 1}});
    plant(farm, *ask.seedId);
    return farm;
}

Plot godFarming(Player& player, const M_Homeland::FarmAct& ask) {
    const std::int64_t friendId = ask.friendId->value();
    require(areFriends(player, friendId), HomelandError::godFarmNotOpen);
    M_Homeland::Farmlands& own = landsOf(player.serverId(), player.roleId());
    // A player can have one god seed out at a time, on any friend's farm; harvesting or removing
    // that crop frees him to plant another.
    require(!own.seededGodFarm.has(), HomelandError::godFarmingOther);
    Plot& godFarm = plotIn(landsOf(player.serverId(), friendId), kFarmlandGodFarm);
    require(*godFarm.seedId == GoodsId(0), HomelandError::farmNotEmpty);
    seedRow(*ask.seedId);
    spend(player, {{*ask.seedId, 1}});
    plant(godFarm, *ask.seedId);
    // Both directions of the link are written together: the planter's record names the owner, and
    // the map names the planter under the owner.
    own.seededGodFarm = RoleId(friendId);
    service<GodFarmPlanters>().byOwner[{player.serverId(), friendId}] = player.roleId();
    recordFriendDeed(player, friendId, RecordType::GOD_FARM, *ask.seedId);
    tellOwnerFarmland(friendId, godFarm);
    return godFarm;
}

M_Homeland::Harvest harvestFarmland(Player& player, const M_Homeland::FarmAct& ask) {
    require(*ask.idx >= 1 && *ask.idx <= 8, HomelandError::farmNotOpen);
    Plot& farm = plotIn(landsOf(player.serverId(), player.roleId()), *ask.idx);
    require(*farm.seedId != GoodsId(0), HomelandError::farmEmpty);
    require(farm.seedId == ask.seedId, HomelandError::farmDataChange);
    require(momentHasCome(*farm.matureTime), HomelandError::farmNotMature);
    const SeedConfRow& seed = seedRow(*farm.seedId);
    // Every friend's pick takes its reward off the owner's crop. With 20 to harvest, 3 for each
    // pick and 2 picks, the owner gets 20 - 6 = 14, and at least 1 however many picked.
    const Amount picked = static_cast<Amount>(farm.pickedRoles->size()) * seed.thiefReward.amount;
    M_Homeland::Harvest reply;
    reply.harvest =
        grant(player, {{seed.matureReward.goodsId, std::max<Amount>(1, seed.matureReward.amount - picked)}});
    // Has to come after the seed and the picks are read, and before the plot is copied into the
    // reply, which shows the emptied farm.
    clearFarmland(farm);
    reply.farmland = farm;
    countTask(player, "harvestFarm");
    // Every second harvest draws a thief after the crop.
    if (++player.state<FarmState>().harvests % 2 == 0) reply.thief = addThief(player);
    return reply;
}

Plot helpFriendFarm(Player& player, const M_Homeland::FarmAct& ask) {
    Plot& plot = friendsPlot(player, ask);
    const std::int64_t at = now();
    require(*plot.matureTime > at, HomelandError::farmDataChange);
    // Care is possible only once its time has come. A crop near ripeness has no nextEventTime at
    // all and is refused here too.
    require(plot.nextEventTime.has() && momentHasCome(*plot.nextEventTime), HomelandError::farmHadHelped);
    // Used only after every check, so a refused request costs no try.
    useTries(player, NumberType::NUM_XJ_ZZ);
    // Takes off half an hour but does not go past the present: 5000 seconds left become 3200, and
    // 1000 become 0, which makes the crop ripe now.
    plot.matureTime = *plot.matureTime - std::min(kHelpSeconds, *plot.matureTime - at);
    const std::int64_t left = *plot.matureTime - at;
    // With more than ten minutes left, another care falls due halfway: 3200 left sets it 1600
    // seconds ahead. The kinds go round 1, 2, 3 and back to 1. With less, the crop needs no more
    // care.
    if (left > 600) {
        plot.nextEventTime = at + left / 2;
        plot.nextEvent = 1 + *plot.nextEvent % 3;
    } else {
        plot.nextEventTime.unset();
        plot.nextEvent.unset();
    }
    const std::vector<Goods> gained = grant(player, {{kFarmlandFriendship, 10}});
    recordFriendDeed(player, ask.friendId->value(), RecordType::HELP_FARM, {}, gained);
    countTask(player, "helpFarm");
    tellOwnerFarmland(ask.friendId->value(), plot);
    return plot;
}

// The steward helps every farm of the friend that is due for care, while the help tries last.
std::vector<std::vector<Goods>> helpEveryFarm(Player& player, std::int64_t friendId) {
    std::vector<std::vector<Goods>> helps;
    // A friend without farmlands simply gives an empty list, so the steward can go on to others.
    M_Homeland::Farmlands* lands = farmlandsOf(player.serverId(), friendId);
    if (!lands) return helps;
    // Walks a copy, because helpFriendFarm changes the stored plots during the loop. The god farm
    // is not in this list and gets no help here.
    for (const Plot& farm : std::vector<Plot>(*lands->farms)) {
        // Repeats the conditions of helpFriendFarm, whose refusal would otherwise cut the round
        // short.
        const bool due = *farm.seedId != GoodsId(0) && *farm.matureTime > now() && farm.nextEventTime.has() &&
                         *farm.nextEventTime <= now();
        // The tries are read afresh for each farm, since each help uses one up.
        if (!due || triesLeft(player, NumberType::NUM_XJ_ZZ) <= 0) continue;
        const Plot helped =
            helpFriendFarm(player, {.seedId = farm.seedId, .idx = farm.idx, .friendId = RoleId(friendId)});
        (void)helped;
        // Reports what helpFriendFarm has already granted, so the 10 must match the amount there;
        // nothing is given a second time.
        helps.push_back({Goods{.goodsId = kFarmlandFriendship, .count = 10}});
    }
    return helps;
}

Plot pickFriendFarm(Player& player, const M_Homeland::FarmAct& ask) {
    // Keeps the god farm, number 9, out: friendsPlot alone would let it through, and its crop is
    // shared by harvestGodFarm instead.
    require(*ask.idx >= 1 && *ask.idx <= 8, HomelandError::farmNotOpen);
    Plot& farm = friendsPlot(player, ask);
    require(momentHasCome(*farm.matureTime), HomelandError::farmNotMature);
    const SeedConfRow& seed = seedRow(*farm.seedId);
    const std::vector<RoleId>& picked = *farm.pickedRoles;
    // A role picks a crop once, and the seed limits the picks in all: with a limit of 3, the third
    // friend still succeeds and the fourth is refused.
    require(
        std::ssize(picked) < seed.thiefTimesLimit && std::ranges::find(picked, RoleId(player.roleId())) == picked.end(),
        HomelandError::pickLimitOver);
    useTries(player, NumberType::NUM_XJ_ZHQ);
    grant(player, {seed.thiefReward});
    // This entry both bars a second pick and lowers the owner's harvest later.
    farm.pickedRoles.push_back(RoleId(player.roleId()));
    tellOwnerFarmland(ask.friendId->value(), farm);
    return farm;
}

// The god farm's crop is shared at its first harvest: the owner's part and the planter's part, each by their level.
M_Homeland::GodHarvest harvestGodFarm(Player& player, const M_Homeland::FarmAct& ask) {
    // Without a friend named, the owner harvests at home; with one, the planter harvests on that
    // friend's farm.
    const bool away = ask.friendId.has() && *ask.friendId;
    const std::int64_t owner = away ? ask.friendId->value() : player.roleId();
    if (away) {
        require(areFriends(player, owner), HomelandError::notGodFarming);
        // Friendship is not enough: only the one whose seed stands there may harvest from away.
        require(landsOf(player.serverId(), player.roleId()).seededGodFarm == RoleId(owner),
                HomelandError::notGodFarming);
    }
    Plot& godFarm = plotIn(landsOf(player.serverId(), owner), kFarmlandGodFarm);
    require(*godFarm.seedId != GoodsId(0), HomelandError::farmEmpty);
    require(godFarm.seedId == ask.seedId, HomelandError::farmDataChange);
    require(momentHasCome(*godFarm.matureTime), HomelandError::farmNotMature);
    // Taken by value, as the crop is still needed for both shares.
    const GoodsAmount crop = seedRow(*godFarm.seedId).matureReward;
    auto& planters = service<GodFarmPlanters>().byOwner;
    const std::pair place{player.serverId(), owner};
    // 0 stands for a god crop with no planter on record; the owner can still harvest it.
    const std::int64_t planter = planters.contains(place) ? planters[place] : 0;
    const auto part = [&crop](Amount share) {
        // Shares are in ten-thousandths and round down, with a floor of 1: of a crop of 50, a
        // share of 6000 gives 30 and one of 4000 gives 20.
        return GoodsAmounts{{crop.goodsId, std::max<Amount>(1, crop.amount * share / 10000)}};
    };
    M_Homeland::GodHarvest reply;
    // The planter's share is 6000 and the owner's 4000 whichever of them harvests; the next lines
    // give the other one his part if findPlayer finds him.
    reply.harvest = grant(player, part(away ? 6000 : 4000));
    const std::int64_t other = away ? owner : planter;
    if (Player* them = findPlayer(other)) grant(*them, part(away ? 4000 : 6000));
    // Frees the planter to seed another god farm; the map entry goes with it so that the two
    // records agree.
    if (Player* planted = findPlayer(planter)) landsOf(planted->serverId(), planted->roleId()).seededGodFarm.unset();
    planters.erase(place);
    clearFarmland(godFarm);
    reply.godFarm = godFarm;
    // The owner at home already has the emptied plot in the reply, so the push is for a harvest
    // from away.
    if (away) tellOwnerFarmland(owner, godFarm);
    return reply;
}

// The owner clears the god farm, ripe or still growing. Nobody receives any of the crop.
Plot removeGodFarm(Player& player) {
    Plot& godFarm = plotIn(landsOf(player.serverId(), player.roleId()), kFarmlandGodFarm);
    require(*godFarm.seedId != GoodsId(0), HomelandError::farmEmpty);
    auto& planters = service<GodFarmPlanters>().byOwner;
    // A crop without a recorded planter skips this and is cleared all the same.
    if (const auto found = planters.find({player.serverId(), player.roleId()}); found != planters.end()) {
        if (Player* planted = findPlayer(found->second))
            landsOf(planted->serverId(), planted->roleId()).seededGodFarm.unset();
        planters.erase(found);
    }
    clearFarmland(godFarm);
    return godFarm;
}

M_Homeland::FarmFriends farmFriends(Player& player) {
    M_Homeland::FarmFriends reply;
    reply.friendList.edit();
    const std::set<std::int64_t>& invited = player.state<FarmState>().invited;
    for (const std::int64_t friendId : friendIdsOf(player)) {
        const std::optional<PlayerData> them = anyoneById(friendId);
        // Friends whose data cannot be found are left out of the list instead of failing it.
        if (!them) continue;
        M_Homeland::FarmFriend entry{.roleId = RoleId(friendId),
                                     .nickname = them->nickname,
                                     .quality = them->quality,
                                     .level = them->level,
                                     .fightPoint = them->fightPoint,
                                     .icon = them->icon,
                                     .onlineStatus = isOnline(friendId) ? 1 : 0,
                                     .invited = invited.contains(friendId)};
        if (them->guildName.has()) entry.guildName = them->guildName;
        // A friend whose own god seed is out already cannot plant another.
        const M_Homeland::Farmlands* lands = farmlandsOf(player.serverId(), friendId);
        // False as well when the friend has no farmlands record.
        entry.boolParam = lands && lands->seededGodFarm.has();
        reply.friendList.push_back(entry);
    }
    return reply;
}

void inviteHelpFarm(Player& player, const M_Homeland::FarmInvite& invite) {
    const std::int64_t friendId = invite.roleId->value();
    // Checked before the id is noted, so that only friends end up in invited.
    require(areFriends(player, friendId), HomelandError::farmDataChange);
    // A friend is asked once: the row shows him asked from then on.
    if (!player.state<FarmState>().invited.insert(friendId).second) return;
    // A friend who is not found gets no message, but he is already marked as asked and a repeated
    // invitation does nothing.
    if (Player* them = findPlayer(friendId)) {
        const PlayerData inviter = playerDataOf(player);
        them->pushInvitation(M_Homeland::onSynFarmBubble,
                             {.nickname = inviter.nickname,
                              .quality = inviter.quality,
                              .roleId = RoleId(player.roleId()),
                              .helpType = invite.helpType},
                             player.roleId());
    }
}

M_Homeland::SeededGodFarm friendGodFarm(Player& player, RoleId friendId) {
    require(areFriends(player, friendId.value()), HomelandError::notGodFarming);
    // Only the farm where the player's own seed stands can be viewed, not any friend's god farm.
    require(landsOf(player.serverId(), player.roleId()).seededGodFarm == friendId, HomelandError::notGodFarming);
    const std::optional<PlayerData> them = anyoneById(friendId.value());
    require(them.has_value(), HomelandError::notGodFarming);
    M_Homeland::SeededGodFarm reply{.godFarm = plotIn(landsOf(player.serverId(), friendId.value()), kFarmlandGodFarm),
                                    .friendData = M_Homeland::SeedFriend{.roleId = friendId,
                                                                         .nickname = them->nickname,
                                                                         .quality = them->quality,
                                                                         .icon = them->icon,
                                                                         .border = them->border}};
    if (them->discipleId.has()) reply.friendData.edit().discipleId = them->discipleId;
    return reply;
}

// A long-time player's fields: two ripe crops, one due for care, a sprout, an empty farm and the next to reclaim.
void seedVeteranFarmland(Player& player) {
    countTask(player, "helpFarm", 3);
    countTask(player, "harvestFarm", 2);
    // The loop below only fills plots that exist, so they are opened first; a plot whose system is
    // still closed is left out.
    openPlots(player);
    const std::int64_t at = now();
    for (Plot& farm : landsOf(player.serverId(), player.roleId()).farms.edit()) {
        const std::int64_t idx = *farm.idx;
        // Five farms are reclaimed, which makes number 6 the next that reclaim accepts. Number 5
        // gets no crop below and stays free for planting.
        if (idx <= 5) farm.open = true;
        if (idx == 1 || idx == 2) {
            // Farm 1 gets seed 131001 and farm 2 gets 131002. plant sets the clock from now, so
            // the times are overwritten after it, not before.
            plant(farm, GoodsId(131001 + idx - 1));
            farm.startTime = at - 5 * 3600;
            farm.matureTime = at - 120;
            // A ripe crop has no care due, so what plant scheduled is taken away.
            farm.nextEventTime.unset();
            farm.nextEvent.unset();
        } else if (idx == 3) {
            plant(farm, GoodsId(131002));
            farm.startTime = at - 3600;
            // Ripe in 80 minutes with care due since a minute ago. One help takes 4800 seconds
            // down to 3000, so the next care falls due 1500 seconds later.
            farm.matureTime = at + 3600 + 1200;
            farm.nextEventTime = at - 60;
        } else if (idx == 4) {
            plant(farm, GoodsId(131001));
            farm.startTime = at - 300;
            // Five minutes into a growth of four hours; the first care stays where plant put it.
            farm.matureTime = at + 4 * 3600 - 300;
        }
    }
}

}  // namespace

STANDIN_FEATURE(farmland) {
    // Lets the steward reach helpEveryFarm through a shared service, with no direct call into this
    // code.
    service<StewardFarmHelp>().helpAll = helpEveryFarm;
    // Plots whose systems have opened since the last visit appear at login.
    onLogin(openPlots);
    onVeteran(seedVeteranFarmland, kUsualOrder + 1);
    on(M_Homeland::reclaim, reclaim);
    on(M_Homeland::farming, farming);
    on(M_Homeland::godFarming, godFarming);
    on(M_Homeland::harvest, harvestFarmland);
    on(M_Homeland::helpFriendFarm, helpFriendFarm);
    on(M_Homeland::pickFriendFarm, pickFriendFarm);
    on(M_Homeland::harvestGodFarm, harvestGodFarm);
    on(M_Homeland::removeGodFarm, removeGodFarm);
    on(M_Homeland::helpFarmFriendList, farmFriends);
    on(M_Homeland::inviteHelpFarm, inviteHelpFarm);
    on(M_Homeland::reqFriendGodFarm, friendGodFarm);
}

}  // namespace cloudstep::standin
