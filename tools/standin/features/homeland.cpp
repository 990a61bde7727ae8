// Every role's homeland and those of the made-up players: its level, plots, thieves and relics, friends' deeds and
// visitors. Friends visit each other's homelands, fight the thieves there, pick the relics and see the main hall.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "game/base/battle_const.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "game/homeland/xuanjing/transmigration.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "game/roster/disciple/disciple_model.h"
#include "pb/disciple.h"
#include "pb/errors/disciple.h"
#include "pb/errors/homeland.h"
#include "pb/errors/relation.h"
#include "pb/errors/transmigrat.h"
#include "pb/homeland.h"
#include "pb/levelgame.h"
#include "pb/nelumbo.h"
#include "pb/transmigrat.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/cxzl.h"
#include "standin/features/growth.h"
#include "standin/features/homeland.h"
#include "standin/features/lineup.h"
#include "standin/features/meridian.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

using M_Homeland::FriendEvent;
using M_Homeland::HomelandData;
using XuanJingDeed = XuanJingConst::RecordType;

// Answers the homeland requests of a role and changes the stored homelands in place. A real role's
// homeland sits in its player state and a made-up player's in a service map, and homelandOf
// chooses between them. Deeds at a friend's pass the friendship check in friendsHomeland, may
// spend a try, pay through grant and are noted in the owner's homeland by recordDeed. Training,
// lotuses and transmigration work on the role's own homeland, and a disciple in a training slot
// can neither eat lotuses nor start to change. The functions after the unnamed namespace let other
// features read and change the same homelands.
constexpr GoodsId kHomelandSilver{100001};
constexpr GoodsId kHomelandRes{100045};
constexpr GoodsId kHomelandFriendship{100022};

constexpr int kHomelandTrainSlots = 3;
constexpr std::int64_t kDirectFriendship = 10;
// The play counter of the guidance the player gives in friends' fairy lotuses.
constexpr NumberType kGuidanceTries{317};

// Makes slots 1 to 3. A zero discItemId is what marks a slot as free: occupied tests just that,
// and endTraining puts it back.
std::vector<M_Homeland::TrainSlot> emptySlots() {
    std::vector<M_Homeland::TrainSlot> slots;
    for (int idx = 1; idx <= kHomelandTrainSlots; ++idx) {
        slots.push_back({.idx = idx, .discItemId = ItemId(0), .goodsId = GoodsId(0), .level = 0, .trainTime = 0});
    }
    return slots;
}

// One homeland, with the same shape for real and made-up players. The defaults describe a fresh
// one at level 1 that needs 100 experience, and train.leftTimes counts the guidance its disciples
// may still receive from friends.
struct Homeland {
    M_Homeland::BasicData basic{.level = 1, .exp = 0, .friendshipLv = 1, .friendshipExp = 0, .needExp = 100};
    M_Homeland::Farmlands farmlands;
    M_Homeland::WishingPool pool{.level = 1, .exp = 0, .bless = 0};
    std::vector<M_Homeland::Thief> thieves;
    std::vector<M_Homeland::Relic> relics;
    std::vector<FriendEvent> events;
    std::vector<M_Homeland::Visitor> visitors;
    M_Homeland::TrainData train{.trainList = emptySlots(), .leftTimes = 3};
    std::vector<M_Homeland::DirectRecord> directs;
    std::vector<M_Nelumbo::Nelumbo> lotuses;
    // One counter numbers both the friends' events and the thieves from addThief. A seed that
    // hands out ids itself must move the counter past them: both seeds use 1 to 4 for thieves and
    // relics and then set it to 5.
    std::int64_t nextId = 1;
    // Who blessed the pool or visited the hall today, by the day they did.
    std::map<std::int64_t, std::int64_t> blessedBy;
    std::map<std::int64_t, std::int64_t> visitedBy;
};

// What a real role keeps for itself. A nonzero change.itemId means that a transmigration is under
// way, and change.transCount lives on from one to the next.
struct HomelandState {
    Homeland home;
    M_Transmigrat::Change change;
    bool seeded = false;
    // The friends asked for guidance.
    std::set<std::int64_t> askedForGuidance;
};

// The made-up players keep a homeland on each server, made as they are first visited there: they sit on every server,
// and what the roles of one do in theirs is that server's alone.
struct StrangerHomelands {
    std::map<std::pair<std::int64_t, std::int64_t>, Homeland> byServerAndRole;
};

// A made-up player's fields: something ripe to pick, something due for care, something still growing.
void seedStrangerFarms(M_Homeland::Farmlands& lands, std::int64_t roleId) {
    // One reading of the clock serves every plot, so that their times agree with each other.
    const std::int64_t at = now();
    // The first plot's seed follows from the role id: an id that leaves 1 when divided by 3 gets
    // 131002. In the same way the second plot's due event is one of 1 to 3. The fourth plot is
    // open without a seed, and the fifth leaves open unset.
    const GoodsId seed{131001 + roleId % 3};
    lands.farms = {{.idx = 1, .open = true, .seedId = seed, .startTime = at - 4 * 3600, .matureTime = at - 60},
                   {.idx = 2,
                    .open = true,
                    .seedId = GoodsId(131002),
                    .startTime = at - 3600,
                    .matureTime = at + 2 * 3600,
                    .nextEventTime = at - 30,
                    .nextEvent = 1 + roleId % 3},
                   {.idx = 3,
                    .open = true,
                    .seedId = GoodsId(131001),
                    .startTime = at - 600,
                    .matureTime = at + 3 * 3600,
                    .nextEventTime = at + 1800,
                    .nextEvent = 2},
                   {.idx = 4, .open = true, .seedId = GoodsId(0)},
                   {.idx = 5, .seedId = GoodsId(0)}};
    lands.godFarm = M_Homeland::Plot{.seedId = GoodsId(0)};
}

// Everything is worked out from the role id, so a made-up player starts alike on each server. Role
// 7 gets level 3 + 2 = 5 and a first thief of quality 2 + 1 = 3, and may have a disciple waiting
// for guidance. Role 8 gets level 6, and its disciple, if it has one, counts as guided.
void seedStranger(Homeland& home, std::int64_t roleId) {
    seedStrangerFarms(home.farmlands, roleId);
    home.basic.level = 3 + roleId % 5;
    home.basic.exp = 40;
    home.thieves = {{.thiefId = 1, .quality = 2 + roleId % 3, .posId = 2}, {.thiefId = 2, .quality = 4, .posId = 5}};
    home.relics = {{.relicId = 3, .confId = 1, .posId = 3}, {.relicId = 4, .confId = 2, .posId = 6}};
    home.nextId = 5;
    home.pool = {.level = 2, .exp = 30, .bless = 4};
    // Most of them have a disciple training in the fairy lotus, waiting for a guide; some were guided already
    // today, and some train no one.
    const Stranger* stranger = findStranger(roleId);
    if (stranger && !stranger->disciples.empty() && roleId % 3 != 0) {
        const bool guided = roleId % 4 == 0;
        // Just the first slot is filled; the other two stay free. A disciple already guided holds
        // 300 directExp with canDirect off, so that guidable turns the slot down.
        home.train.trainList.edit().front() = {.idx = 1,
                                               .discItemId = ItemId(900000 + roleId),
                                               .goodsId = GoodsId(stranger->disciples.back()),
                                               .level = 20 + roleId % 10,
                                               .trainTime = now() - 1800,
                                               .ratio = 10000,
                                               .canDirect = !guided,
                                               .directExp = guided ? 300 : 0};
    }
}

Homeland& ownHomeland(Player& player) {
    return player.state<HomelandState>().home;
}

// A role's homeland, or a made-up player's as the roles of that server find it.
Homeland* homelandOf(std::int64_t serverId, std::int64_t roleId) {
    // A role that findPlayer knows comes first, and the server is not compared for it. The
    // serverId matters only for made-up players, and an id that belongs to neither gives null.
    if (Player* player = findPlayer(roleId)) return &ownHomeland(*player);
    if (!findStranger(roleId)) return nullptr;
    auto& all = service<StrangerHomelands>().byServerAndRole;
    // The seed runs just on the first visit from a server. Later calls find the same entry, with
    // the picked relics, beaten thieves and recorded deeds as they were left.
    const auto [place, made] = all.try_emplace(std::pair{serverId, roleId});
    if (made) seedStranger(place->second, roleId);
    // The pointer stays good while homelands of other roles are added, because a std::map does not
    // move its entries.
    return &place->second;
}

// An unknown role gives an empty info, not an error. The info's roleId stays unset here;
// homelandRoleInfo adds it for callers that need it.
M_Homeland::RoleInfo roleInfoOf(std::int64_t roleId) {
    const std::optional<PlayerData> found = anyoneById(roleId);
    if (!found) return {};
    M_Homeland::RoleInfo info{.level = found->level,
                              .nickname = found->nickname,
                              .quality = found->quality,
                              .godNameLv = found->godNameLv,
                              .icon = found->icon,
                              .border = found->border,
                              .fightPoint = found->fightPoint};
    if (found->guildName.has()) info.guildName = found->guildName;
    return info;
}

// The maps hold the day of the last deed, not a flag. A mark from yesterday no longer equals today
// and lapses by itself, so nothing has to clear the maps at the turn of the day.
bool didToday(const std::map<std::int64_t, std::int64_t>& byRole, std::int64_t roleId) {
    const auto found = byRole.find(roleId);
    return found != byRole.end() && found->second == today();
}

// Builds the answer from the stored homeland without changing it. canBless and canVisit are left
// out because they depend on who is looking; visit sets them.
HomelandData dataOfHomeland(const Homeland& home) {
    HomelandData data{.basicData = home.basic,
                      .farmlands = home.farmlands,
                      .wishingPool = home.pool,
                      .thiefs = home.thieves,
                      .relics = home.relics,
                      .trainData = home.train};
    data.thiefs.edit();
    data.relics.edit();
    return data;
}

// What a homeland keeps of its friends' deeds, each record: the newest, as many as a conversation keeps, so that
// friends who come every day never grow it without end.
constexpr size_t kDeedsKept = 100;

template <class Record>
void keepNewest(std::vector<Record>& records) {
    // Records are added at the end, so the oldest are at the front: with 103 records the first
    // three go.
    if (records.size() > kDeedsKept) records.erase(records.begin(), records.end() - kDeedsKept);
}

// Friends' deeds are told to the owner as they happen.
void recordDeed(Homeland& home, std::int64_t doer, XuanJingDeed type, std::int64_t blessId = 0,
                const std::vector<Goods>& gained = {}) {
    // A deed goes into two lists: an event with an id, by which the owner can remove it, and a
    // visitor record with the time and the goods. Callers add details such as the quality or the
    // seed through back() of both lists right after this call, which works because trimming takes
    // from the front.
    FriendEvent event{.eventId = home.nextId++, .recordType = static_cast<int>(type), .roleInfo = roleInfoOf(doer)};
    // A zero blessId leaves the event's field unset, while the visitor record below carries the
    // zero.
    if (blessId) event.blessId = blessId;
    home.events.push_back(event);
    home.visitors.push_back({.roleInfo = roleInfoOf(doer),
                             .recordType = static_cast<int>(type),
                             .time = now(),
                             .blessId = blessId,
                             .goodsList = gained});
    keepNewest(home.events);
    keepNewest(home.visitors);
}

// Tells which deeds are open to the player there: 1 until he has blessed today, 3 while a thief is
// left, 4 until he has visited a disciple today. Type 7 is added without a condition, so the list
// is never empty.
std::vector<M_Homeland::Action> actionsIn(Player& player, std::int64_t friendId, const Homeland& home) {
    std::vector<M_Homeland::Action> actions;
    if (!didToday(home.blessedBy, player.roleId())) actions.push_back({.actionType = 1});
    if (!home.thieves.empty()) actions.push_back({.actionType = 3});
    if (!didToday(home.visitedBy, player.roleId())) actions.push_back({.actionType = 4});
    actions.push_back({.actionType = 7});
    (void)friendId;
    return actions;
}

// The friendship is checked before the lookup, so asking for someone who is not a friend makes no
// homeland for him. The result is the stored homeland itself, and changes to it last.
Homeland& friendsHomeland(Player& player, std::int64_t friendId) {
    require(areFriends(player, friendId), RelationError::noHasRelation);
    Homeland* home = homelandOf(player.serverId(), friendId);
    require(home != nullptr, RelationError::notFindRole);
    return *home;
}

// The homeland a deed is done in: a friend's when the request names one.
Homeland& placeOfDeed(Player& player, const Field<RoleId>& friendId) {
    // A missing friendId and a zero one both mean the player's own homeland. fightThief and
    // pickRelic test the same condition for away, and the two tests must agree, or deeds at home
    // would be recorded as a friend's.
    if (friendId.has() && *friendId) return friendsHomeland(player, friendId->value());
    return ownHomeland(player);
}

M_Homeland::ThiefFight fightThief(Player& player, const M_Homeland::ThiefAttack& attack) {
    const bool away = attack.friendId.has() && *attack.friendId;
    Homeland& home = placeOfDeed(player, attack.friendId);
    const auto thief =
        std::ranges::find_if(home.thieves, [&](const auto& one) { return one.thiefId == attack.thiefId; });
    require(thief != home.thieves.end(), HomelandError::friendKilledThief);
    // Only a fight at a friend's costs a try. It is spent before the fight, so a defeat costs it
    // too, while a thief who is already gone is refused before that.
    if (away) useTries(player, NumberType::NUM_XJ_JMPJ);
    // The quality is copied because the win branch erases the thief and still needs it afterwards.
    // It sets the monsters' level as well: quality 4 gives 5 + 20 = 25.
    const int quality = static_cast<int>(*thief->quality);
    const int level = 5 + 5 * quality;
    const reportmaker::Outcome outcome = fightMonsters(player, {monster(100005, level), monster(100006, level)});
    M_Homeland::ThiefFight reply{.ret = retOf(outcome), .report = recordOf(outcome)};
    if (reply.ret == static_cast<int>(BATTLE_RESULT::WIN)) {
        const bool doubled = quality >= 4;
        // Quality 3 pays 6000 silver and 60 of the homeland's resource. From quality 4 on the
        // silver doubles but the resource does not: 2000 * 4 * 2 = 16000 and 80.
        const GoodsAmounts rewards{{kHomelandSilver, 2000 * quality * (doubled ? 2 : 1)}, {kHomelandRes, 20 * quality}};
        reply.rewardList = grant(player, rewards);
        reply.double_ = doubled;
        home.thieves.erase(thief);
        countTask(player, "killThief");
        if (away) {
            recordDeed(home, player.roleId(), XuanJingDeed::KILL_THIEF, 0, *reply.rewardList);
            // These are the two entries that recordDeed has just added, so nothing may be recorded
            // in between.
            home.events.back().quality = quality;
            home.visitors.back().quality = quality;
        }
    }
    return reply;
}

M_Homeland::GoodsList pickRelic(Player& player, const M_Homeland::RelicPick& pick) {
    const bool away = pick.friendId.has() && *pick.friendId;
    Homeland& home = placeOfDeed(player, pick.friendId);
    const auto relic = std::ranges::find_if(home.relics, [&](const auto& one) { return one.relicId == pick.relicId; });
    require(relic != home.relics.end(), HomelandError::relicNotExist);
    // The reward is worked out before the erase, which makes the iterator invalid. A relic with
    // confId 1 gives 40 of the homeland's resource, one with confId 3 gives 60. No try is spent on
    // picking, at home or away.
    const GoodsAmounts found{{kHomelandSilver, 5000}, {kHomelandRes, 30 + 10 * *relic->confId}};
    home.relics.erase(relic);
    const std::vector<Goods> gained = grant(player, found);
    if (away) recordDeed(home, player.roleId(), XuanJingDeed::PICK_RELIC, 0, gained);
    return {.list = gained};
}

M_Homeland::FriendHomelands friendHomelands(Player& player) {
    M_Homeland::FriendHomelands reply;
    reply.list.edit();
    for (const std::int64_t friendId : friendIdsOf(player)) {
        // Listing the friends is enough to make the homeland of a made-up one who was not visited
        // before. A friend without a homeland is left out.
        Homeland* home = homelandOf(player.serverId(), friendId);
        if (!home) continue;
        reply.list.push_back({.roleId = RoleId(friendId),
                              .roleInfo = roleInfoOf(friendId),
                              .actions = actionsIn(player, friendId, *home)});
    }
    return reply;
}

// Callbacks handed in through addHomelandPart, run in the order in which they were added.
struct EventParts {
    std::vector<HomelandPart> parts;
};

// The events' parts of that homeland; true when one stands there.
bool addParts(Player& viewer, std::int64_t owner, HomelandData& data) {
    bool standing = false;
    // The call stands before the "or" so that each part runs and can add its data. With the
    // operands swapped, the first part that returns true would keep the later ones from being
    // called.
    for (const HomelandPart& part : service<EventParts>().parts) standing = part(viewer, owner, data) || standing;
    return standing;
}

HomelandData ownData(Player& player) {
    HomelandData data = dataOfHomeland(ownHomeland(player));
    addParts(player, player.roleId(), data);
    return data;
}

HomelandData visit(Player& player, RoleId roleId) {
    // The first pass fills a throwaway record just to learn whether an event stands there. If one
    // does, the homeland is open to players who are not friends; otherwise friendsHomeland checks
    // the friendship. The parts run again on the real data, so a part must bear being called twice
    // for one visit.
    HomelandData parts;
    const bool eventThere = addParts(player, roleId.value(), parts);
    Homeland* found = eventThere ? homelandOf(player.serverId(), roleId.value()) : nullptr;
    Homeland& home = found ? *found : friendsHomeland(player, roleId.value());
    HomelandData data = dataOfHomeland(home);
    addParts(player, roleId.value(), data);
    data.canBless = !didToday(home.blessedBy, player.roleId());
    data.canVisit = !didToday(home.visitedBy, player.roleId());
    return data;
}

M_Homeland::HallLineup hallOfHomeland(Player& player, RoleId roleId) {
    Homeland& home = friendsHomeland(player, roleId.value());
    M_Homeland::HallLineup hall;
    int idx = 1;
    if (const Stranger* stranger = findStranger(roleId.value())) {
        // A made-up friend's disciples all show that player's own level and quality 4.
        for (const int disciple : stranger->disciples) {
            hall.list.push_back(
                {.idx = idx++, .confId = GoodsId(disciple), .level = *stranger->player.level, .quality = 4});
        }
    } else if (Player* owner = findPlayer(roleId.value())) {
        // A friend who plays here shows the lineup it has now, an empty grid as an empty place.
        for (const LineupGrid& grid : *lineupOf(*owner).gridList) {
            // Empty places are skipped, but each disciple keeps the number of its grid, so the idx
            // values may have gaps: grids 1 and 3 filled give 1 and 3.
            const Item* disciple = findItem(*owner, grid.discItemId);
            if (!disciple) continue;
            hall.list.push_back({.idx = grid.idx->value(),
                                 .confId = disciple->goodsId,
                                 .level = disciple->discipleData.level,
                                 .quality = disciple->discipleData.quality});
        }
        // A zero skill means that none is active, and the field stays unset.
        if (const int skill = activeUniqueSkillOf(*owner)) hall.xianFaId = skill;
    }
    // One of the friend's disciples, not the friend, waits to be visited.
    if (!didToday(home.visitedBy, player.roleId()) && hall.list->size() > 1) {
        // The second disciple shown is the one to visit, so a hall with fewer than two offers
        // none. After today's visit the field stays unset, in step with the check in
        // visitDisciple.
        hall.canVisitDisc = *hall.list.edit()[1].confId;
    }
    return hall;
}

M_Homeland::DiscVisitResult visitDisciple(Player& player, const M_Homeland::DiscVisit& ask) {
    Homeland& home = friendsHomeland(player, ask.friendId->value());
    // A second visit on the same day is refused before a try is spent.
    require(!didToday(home.visitedBy, player.roleId()), HomelandError::discipleNotExist);
    useTries(player, NumberType::NUM_XJ_BF);
    // The day is marked whatever the answer, so a wrong one, which earns 10 friendship instead of
    // 30, cannot be tried again until tomorrow.
    home.visitedBy[player.roleId()] = today();
    // The first answer is always the right one.
    const bool right = ask.answer == 1;
    const std::vector<Goods> gained = grant(player, {{kHomelandFriendship, right ? 30 : 10}});
    countTask(player, "visitDisciple");
    recordDeed(home, player.roleId(), XuanJingDeed::VISIT, 0, gained);
    return {.right = right, .list = gained};
}

// Finds the slot by its idx, not by its place in the list, and fails with trainNotOpen for a
// number that has none. The result refers to the stored slot, so callers change it directly.
M_Homeland::TrainSlot& slotOfHomeland(Homeland& home, std::int64_t idx) {
    auto& slots = home.train.trainList.edit();
    const auto slot = std::ranges::find_if(slots, [idx](const auto& one) { return one.idx == idx; });
    require(slot != slots.end(), HomelandError::trainNotOpen);
    return *slot;
}

bool occupied(const M_Homeland::TrainSlot& slot) {
    return static_cast<bool>(*slot.discItemId);
}

void trainFairy(Player& player, const M_Homeland::FairyTrain& train) {
    Homeland& home = ownHomeland(player);
    Item& disciple = itemOf(player, *train.discItemId, &Item::discipleData, HomelandError::discipleNotExist);
    const auto& slots = *home.train.trainList;
    // All slots are searched, not just the one asked for, so that one disciple cannot train in two
    // at once.
    require(std::ranges::none_of(slots, [&](const auto& one) { return one.discItemId == train.discItemId; }),
            HomelandError::trainning);
    M_Homeland::TrainSlot& slot = slotOfHomeland(home, *train.idx);
    require(!occupied(slot), HomelandError::isTrainning);
    // The goods id and level are those at the start and do not follow the disciple later. A ratio
    // of 10000 makes endTraining pay twice the plain experience, and canDirect opens the slot to
    // one guidance.
    slot = {.idx = slot.idx,
            .discItemId = train.discItemId,
            .goodsId = disciple.goodsId,
            .level = disciple.discipleData->level,
            .trainTime = now(),
            .ratio = 10000,
            .canDirect = true,
            .directExp = 0};
}

// Experience raises the disciple's level as far as the role's own, as feeding it would.
void gainExpHomeland(Player& player, Item& disciple, Amount gained) {
    DiscipleData& data = disciple.discipleData.edit();
    Amount exp = data.exp.orElse(0) + gained;
    std::int64_t level = data.level.orElse(1);
    // The level stops at the role's own level or at the last row of the table, whichever is lower.
    const int top = std::min(levelOf(player), config<DiscipleExpRow>().back().id);
    // The price is looked up again after each level, so one large gain can pass several. If two
    // levels in a row asked for 100 and 120, 250 would pass both and leave 30. At the top level
    // the rest stays in exp, and a price of zero or less ends the loop.
    for (Amount need = DiscipleModel::getDisCipleNeedExp(level, data.quality.orElse(1));
         level < top && need > 0 && exp >= need;
         need = DiscipleModel::getDisCipleNeedExp(level, data.quality.orElse(1))) {
        exp -= need;
        ++level;
    }
    data.level = level;
    data.exp = exp;
    discipleChanged(player, disciple);
    pushItem(player, disciple);
}

void endTraining(Player& player, std::int64_t idx) {
    M_Homeland::TrainSlot& slot = slotOfHomeland(ownHomeland(player), idx);
    require(occupied(slot), HomelandError::notInTrain);
    // If the disciple is gone, nothing is paid, but the slot is still freed below.
    if (Item* disciple = findItem(player, *slot.discItemId); disciple && disciple->discipleData.has()) {
        const TrainExpRow* row = config<TrainExpRow>().find(levelOf(player));
        // A day of training at most.
        const std::int64_t trained = std::min<std::int64_t>(now() - *slot.trainTime, 86400);
        // Only whole intervals count: with an interval of 600 seconds, 1500 seconds make two spans
        // and the last 300 are lost. No row for the role's level, or an interval of zero, means no
        // spans.
        const std::int64_t spans = row && row->expInterval > 0 ? trained / row->expInterval : 0;
        // The bonus rate raises what the day earned; guidance comes on top.
        const Amount earned = row ? spans * row->getExp * (10000 + slot.ratio.orElse(0)) / 10000 : 0;
        // Guidance is added after the bonus rate and is not raised by it. With 20 earned in the
        // spans, a ratio of 10000 and 300 from a guide, the disciple gets 40 + 300 = 340.
        gainExpHomeland(player, *disciple, earned + slot.directExp.orElse(0));
    }
    // canDirect, ratio and directExp are left out of the new value, so a free slot carries nothing
    // over from the last training.
    slot = {.idx = slot.idx, .discItemId = ItemId(0), .goodsId = GoodsId(0), .level = 0, .trainTime = 0};
}

// A slot of a friend's fairy lotus that may be guided now: a disciple trains there that no one guided yet, and the
// lotus still takes guidance today.
bool guidable(const Homeland& home, const M_Homeland::TrainSlot& slot) {
    return occupied(slot) && slot.canDirect.orElse(false) && home.train.leftTimes.orElse(0) > 0;
}

// Guides the slot for one of the player's guidance tries: the disciple gains what the owner's level gives, the
// owner hears who guided it, and the player earns friendship.
std::vector<Goods> guideSlot(Player& player, std::int64_t owner, Homeland& home, M_Homeland::TrainSlot& slot) {
    // Callers must have found the slot open and leftTimes above zero before this, as the count is
    // lowered below without a check.
    useTries(player, kGuidanceTries);
    // The row is that of the owner's level, not the guide's. If there is none, the guidance brings
    // no experience but is used up all the same.
    const TrainExpRow* row = config<TrainExpRow>().find(roleInfoOf(owner).level.orElse(1));
    const std::int64_t exp = row ? row->beDirectExp : 0;
    slot.canDirect = false;
    // The experience is only noted in the slot; the disciple receives it when the owner calls
    // endTraining.
    slot.directExp += exp;
    --home.train.leftTimes;
    const M_Homeland::RoleInfo guideInfo = roleInfoOf(player.roleId());
    const M_Homeland::DirectRecord record{.roleId = RoleId(player.roleId()),
                                          .directName = guideInfo.nickname,
                                          .idx = slot.idx,
                                          .exp = exp,
                                          .time = now(),
                                          .discGoodsId = slot.goodsId,
                                          .directQuality = guideInfo.quality};
    home.directs.push_back(record);
    keepNewest(home.directs);
    // Only a real role that findPlayer finds is told at once. A made-up owner just keeps the
    // record.
    if (Player* guided = findPlayer(owner)) guided->push(M_Homeland::onDirect, record);
    return grant(player, {{kHomelandFriendship, kDirectFriendship}});
}

M_Homeland::DirectResult guideHomeland(Player& player, const M_Homeland::FairyDirect& direct) {
    const std::int64_t owner = direct.friendId->value();
    Homeland& home = friendsHomeland(player, owner);
    M_Homeland::TrainSlot& slot = slotOfHomeland(home, *direct.idx);
    // These are guidable's conditions, split so that an unsuitable slot and used-up guidance give
    // different errors. The player's own tries are checked with the second, before guideSlot
    // changes anything.
    require(occupied(slot) && slot.canDirect.orElse(false), HomelandError::canNotDirect);
    require(home.train.leftTimes.orElse(0) > 0 && triesLeft(player, kGuidanceTries) > 0, HomelandError::notDirctNumber);
    return {.goodsList = guideSlot(player, owner, home, slot), .extraExp = 0};
}

// The steward's run: each friend's homeland in turn while the play's uses last.
M_Homeland::OneKeyResult runSteward(Player& player, const M_Homeland::OneKey& run) {
    M_Homeland::OneKeyResult reply;
    reply.list.edit();
    // Looks at the tries before spending one, so that running out ends the deed quietly and what
    // was gained so far is still returned.
    const auto spendOne = [&player](NumberType type) {
        if (triesLeft(player, type) <= 0) return false;
        useTries(player, type);
        return true;
    };
    // The count goes up once for each deed, however many kinds of goods it pays.
    const auto give = [&](const GoodsAmounts& goods) {
        for (const Goods& gained : grant(player, goods)) reply.list.push_back(gained);
        ++reply.count;
    };
    for (const std::int64_t friendId : friendIdsOf(player)) {
        Homeland* home = homelandOf(player.serverId(), friendId);
        if (!home) continue;
        // A break leaves the switch, not the loop, so the run goes on to the next friend. Once the
        // tries are gone, the remaining friends are still walked through, without effect.
        switch (*run.type) {
            case 2:
                // The day's mark is tested first, so no try is spent on a friend already blessed
                // today.
                if (didToday(home->blessedBy, player.roleId()) || !spendOne(NumberType::NUM_XJ_XY)) break;
                home->blessedBy[player.roleId()] = today();
                // The pool holds at most 10 blessings: 9 becomes 10, and 10 stays. The blessId
                // recorded below is 1 to 6, chosen by the friend's id.
                home->pool.bless = std::min<std::int64_t>(10, *home->pool.bless + 1);
                recordDeed(*home, player.roleId(), XuanJingDeed::BLESS, 1 + friendId % 6);
                give({{kHomelandFriendship, 10}});
                break;
            case 3:
                // The emptiness test comes first, so a try is spent only when there is a relic to
                // take. Each one pays the same 30 of the resource, whatever its confId.
                while (!home->relics.empty() && spendOne(NumberType{104})) {
                    home->relics.erase(home->relics.begin());
                    recordDeed(*home, player.roleId(), XuanJingDeed::PICK_RELIC);
                    give({{kHomelandSilver, 5000}, {kHomelandRes, 30}});
                }
                break;
            case 4:
                // The loop head does not advance, because erase already returns the next thief;
                // only a skipped thief needs the step. The reward is read from the thief before he
                // is erased.
                for (auto thief = home->thieves.begin(); thief != home->thieves.end();) {
                    const bool chosen = std::ranges::count(*run.thiefQs, *thief->quality) > 0;
                    if (!chosen || !spendOne(NumberType::NUM_XJ_JMPJ)) {
                        ++thief;
                        continue;
                    }
                    // There is no fight and no doubling here: a thief of quality 4 pays 8000
                    // silver, against 16000 for a win in fightThief.
                    give({{kHomelandSilver, 2000 * *thief->quality}, {kHomelandRes, 20 * *thief->quality}});
                    recordDeed(*home, player.roleId(), XuanJingDeed::KILL_THIEF);
                    thief = home->thieves.erase(thief);
                }
                break;
            case 1:
                // The farm help is supplied from outside through the service; until it is set,
                // this type does nothing. Each list that it returns counts as one deed.
                if (!service<StewardFarmHelp>().helpAll) break;
                for (const std::vector<Goods>& gained : service<StewardFarmHelp>().helpAll(player, friendId)) {
                    for (const Goods& goods : gained) reply.list.push_back(goods);
                    ++reply.count;
                }
                break;
            case 5:
                for (M_Homeland::TrainSlot& slot : home->train.trainList.edit()) {
                    // Tested again for each slot, because guideSlot lowers both the owner's
                    // leftTimes and the player's tries. With one try left and two open slots, only
                    // the first is guided.
                    if (!guidable(*home, slot) || triesLeft(player, kGuidanceTries) <= 0) continue;
                    for (const Goods& goods : guideSlot(player, friendId, *home, slot)) reply.list.push_back(goods);
                    ++reply.count;
                }
                break;
            default: break;
        }
    }
    return reply;
}

void inviteGuidance(Player& player, RoleId friendId) {
    require(areFriends(player, friendId.value()), RelationError::noHasRelation);
    Homeland& home = ownHomeland(player);
    // There must be something to guide: at least one occupied slot that no one has guided yet.
    require(std::ranges::any_of(*home.train.trainList,
                                [](const auto& slot) { return occupied(slot) && slot.canDirect.orElse(false); }),
            HomelandError::canNotDirect);
    // A friend is asked once: the list shows him asked from then on.
    if (!player.state<HomelandState>().askedForGuidance.insert(friendId.value()).second) return;
    // Only a real role is sent the invitation; a made-up friend is just marked as asked.
    if (Player* invited = findPlayer(friendId.value())) {
        invited->pushInvitation(M_Homeland::onInviteDirect,
                                {.nickname = roleInfoOf(player.roleId()).nickname, .roleId = RoleId(player.roleId())},
                                player.roleId());
    }
}

// The friends whose homeland has a slot they may still guide: those who have guidance left to give today.
M_Homeland::DirectFriends guidanceFriends(Player& player) {
    M_Homeland::DirectFriends reply;
    reply.friendList.edit();
    for (const std::int64_t friendId : friendIdsOf(player)) {
        const Stranger* stranger = findStranger(friendId);
        // A made-up friend carries its own online flag, while a real one counts as online when
        // findPlayer finds him. The reply says 1 for online and 2 for not.
        const bool online = stranger ? stranger->online : findPlayer(friendId) != nullptr;
        reply.friendList.edit().push_back(
            {.roleId = RoleId(friendId),
             .roleInfo = roleInfoOf(friendId),
             .onlineStatus = online ? 1 : 2,
             .invited = player.state<HomelandState>().askedForGuidance.contains(friendId)});
    }
    return reply;
}

void feedLotuses(Player& player, const M_Nelumbo::LotusFeed& feed) {
    require(!feed.useList->empty(), HomelandError::canNotUseLotusFlower);
    Item& disciple = itemOf(player, *feed.discItemId, &Item::discipleData, HomelandError::discipleNotExist);
    Homeland& home = ownHomeland(player);
    // A training disciple is refused, as its level would change under the copy that the slot
    // holds.
    require(std::ranges::none_of(*home.train.trainList,
                                 [&](const auto& slot) { return slot.discItemId == feed.discItemId; }),
            HomelandError::onHXLTraining);
    std::int64_t gained = 0;
    // The set drops repeated numbers, so that a lotus named twice is counted once.
    const std::set<std::int64_t> fed(feed.useList->begin(), feed.useList->end());
    // Every lotus is checked before one is removed, so a single unknown or unripe one fails the
    // request with all of them kept. Of the veteran's seeded lotuses, the first two give 1200 +
    // 2400 = 3600, while naming the third during its first three hours fails with isBreed.
    for (const std::int64_t idx : fed) {
        const auto lotus = std::ranges::find_if(home.lotuses, [idx](const auto& one) { return one.idx == idx; });
        require(lotus != home.lotuses.end(), HomelandError::canNotUseLotusFlower);
        require(*lotus->breedTime <= now(), HomelandError::isBreed);
        gained += *lotus->exp;
    }
    std::erase_if(home.lotuses, [&fed](const auto& one) { return fed.contains(*one.idx); });
    gainExpHomeland(player, disciple, gained);
}

// A campaign win or sweep finds a lotus while none of the role's lotuses is still ripening, so one ripens at a time;
// the role hears of it before the reply.
struct LotusFinds {
    // Below zero there is no count to compare with yet, and maybeFindLotus only takes note of the
    // wins.
    std::int64_t winsSeen = -1;
};

constexpr std::int64_t kFirstLotusSeed = 123701;
constexpr std::int64_t kLotusSeeds = 6;
constexpr std::int64_t kLotusRipening = 3600;

void findLotus(Player& player) {
    Homeland& home = ownHomeland(player);
    std::int64_t idx = 1;
    // One above the highest number in use, so it cannot clash with a lotus still held. A number
    // can come back once the highest lotus has been eaten.
    for (const M_Nelumbo::Nelumbo& lotus : home.lotuses) idx = std::max(idx, *lotus.idx + 1);
    // Levels go round in threes and seeds in sixes. Number 5 gets level 1 + 4 % 3 = 2, 1200
    // experience and seed 123705; number 7 gets level 1 and seed 123701 again.
    const std::int64_t level = 1 + (idx - 1) % 3;
    const M_Nelumbo::Nelumbo lotus{.idx = idx,
                                   .seedId = GoodsId(kFirstLotusSeed + (idx - 1) % kLotusSeeds),
                                   .level = level,
                                   .exp = 600 * level,
                                   .breedTime = now() + kLotusRipening};
    home.lotuses.push_back(lotus);
    player.push(M_Nelumbo::onBreed,
                {.seedId = lotus.seedId, .level = lotus.level, .exp = lotus.exp, .breedTime = lotus.breedTime});
}

void maybeFindLotus(Player& player) {
    LotusFinds& finds = player.state<LotusFinds>();
    const std::int64_t wins = counterOf(player, "clearStage");
    // The hooks run after an accepted battle or sweep, won or not, so a win shows only as a rise
    // of the counter.
    const bool won = finds.winsSeen >= 0 && wins > finds.winsSeen;
    // Stored before the early return, so a win while a lotus is still ripening is used up and does
    // not bring one later.
    finds.winsSeen = wins;
    const auto ripening = [](const M_Nelumbo::Nelumbo& lotus) { return *lotus.breedTime > now(); };
    if (!won || std::ranges::any_of(ownHomeland(player).lotuses, ripening)) return;
    findLotus(player);
}

// The homeland's experience: each level asks a hundred for every level it has.
void gainExperience(Player& player, std::int64_t exp) {
    M_Homeland::BasicData& basic = ownHomeland(player).basic;
    basic.exp = basic.exp.orElse(0) + exp;
    // One gain can pass several levels. At level 1 with no experience, 350 pays 100 for level 2
    // and 200 for level 3, and leaves 50 of the 300 that come next. A needExp of zero or unset
    // stops the loop, which would otherwise not end.
    while (basic.needExp.orElse(0) > 0 && *basic.exp >= *basic.needExp) {
        basic.exp = *basic.exp - *basic.needExp;
        basic.level = basic.level.orElse(1) + 1;
        basic.needExp = 100 * *basic.level;
    }
    player.push(M_Homeland::onSynBasicData, basic);
}

constexpr std::int64_t kTransmigrationSeconds = 2 * 3600;

void tellChange(Player& player) {
    player.push(M_Transmigrat::onSynData, player.state<HomelandState>().change);
}

M_Transmigrat::Change startChange(Player& player, const M_Transmigrat::Start& start) {
    M_Transmigrat::Change& change = player.state<HomelandState>().change;
    // One transmigration at a time: itemId stays set until finishChange clears it, even after the
    // time has run out.
    require(!*change.itemId, TransmigratError::transmigrating);
    Item& disciple = itemOf(player, *start.itemId, &Item::discipleData, TransmigratError::notTransmDisc);
    // A disciple becomes another of its own group.
    const std::vector<GoodsId> targets = transmigrationTargets(*disciple.goodsId);
    require(*start.discipleId != *disciple.goodsId && std::ranges::find(targets, *start.discipleId) != targets.end(),
            TransmigratError::discCanTransm);
    // The disciple's goods id is about to change while a training slot would keep the old one, so
    // it has to leave the lotus first.
    require(std::ranges::none_of(*ownHomeland(player).train.trainList,
                                 [&](const auto& slot) { return slot.discItemId == start.itemId; }),
            HomelandError::onHXLTraining);
    const DiscipleData& data = *disciple.discipleData;
    // The price depends on what was put into the disciple: its break and recast levels and its
    // meridian level. No price means that it cannot change.
    const std::optional<TransmigrationCost> cost =
        transmigrationCost(*disciple.goodsId, static_cast<int>(data.breakLv.orElse(0)),
                           static_cast<int>(data.recastLv.orElse(0)), meridianLevelOf(player, *start.itemId));
    require(cost.has_value(), TransmigratError::discCanTransm);
    // Paid after all the checks and before the change is written, so that a refused request costs
    // nothing.
    spend(player, transmigrationPrice(*cost));
    change.itemId = start.itemId;
    change.targetDisc = start.discipleId;
    change.lastBeginTime = now();
    change.endTime = now() + kTransmigrationSeconds;
    // Counted at the start, so hurryChange prices this transmigration with itself included.
    change.transCount = change.transCount.orElse(0) + 1;
    return change;
}

void hurryChange(Player& player) {
    M_Transmigrat::Change& change = player.state<HomelandState>().change;
    require(static_cast<bool>(*change.itemId), TransmigratError::noInTransmigrating);
    // A change that is already over is refused, so no one pays to hurry it.
    require(*change.endTime > now(), TransmigratError::hadFinish);
    // When the count has no price, hurrying is free.
    if (const std::optional<GoodsAmount> cost = transmigrationHurryCost(*change.transCount)) spend(player, {*cost});
    // finishChange accepts an end time equal to now, so the disciple can be collected at once.
    change.endTime = now();
    tellChange(player);
}

M_Transmigrat::Finish finishChange(Player& player) {
    M_Transmigrat::Change& change = player.state<HomelandState>().change;
    require(static_cast<bool>(*change.itemId), TransmigratError::noInTransmigrating);
    require(*change.endTime <= now(), TransmigratError::transmigrating);
    if (Item* disciple = findItem(player, *change.itemId)) {
        // The item stays the same and only its goods id changes, so its level and other data carry
        // over. If the item is gone, the change is still cleared below and the role can start
        // another.
        disciple->goodsId = change.targetDisc;
        pushItem(player, *disciple);
    }
    // The count is carried over because the price of hurrying goes by it.
    change = {.itemId = ItemId(0), .targetDisc = GoodsId(0), .transCount = change.transCount};
    tellChange(player);
    M_Transmigrat::Finish reply;
    reply.backList.edit();
    return reply;
}

void raiseFate(Player& player, const M_Disciple::DiscipleRequest& request) {
    Item& disciple = itemOf(player, *request.itemId, &Item::discipleData, HomelandError::discipleNotExist);
    // The step from level L is paid by the row of L, and the last row holds the highest level.
    const std::int64_t level = disciple.discipleData->fateLevel.orElse(0);
    const HxlFateRow* from = config<HxlFateRow>().find(static_cast<int>(level + 1));
    // Level L belongs to row L + 1, so the next level's row must exist too. If the last row were
    // 10, the step from 8 to 9 would be paid by row 9, and a disciple at 9 would be refused.
    require(from && config<HxlFateRow>().find(static_cast<int>(level + 2)), DiscipleError::levelMax);
    GoodsAmounts cost = from->itemCost;
    if (from->resourceCost) cost.push_back(*from->resourceCost);
    spend(player, cost);
    disciple.discipleData.edit().fateLevel = level + 1;
    pushItem(player, disciple);
}

void seedVeteranHomeland(Player& player) {
    // A long-time player has seen what the levels passed opened, and left the homeland at this level before.
    setUserVar(player, "firstOpenLv", levelOf(player));
    setUserVar(player, "enterXjLvLog", levelOf(player));
    Homeland& home = ownHomeland(player);
    // The needExp is 100 times the level, as gainExperience keeps it; another value would make the
    // first level-up cost a different amount.
    home.basic = {.level = 6, .exp = 320, .friendshipLv = 3, .friendshipExp = 140, .needExp = 600};
    home.thieves = {{.thiefId = 1, .quality = 3, .posId = 1}, {.thiefId = 2, .quality = 5, .posId = 4}};
    home.relics = {{.relicId = 3, .confId = 1, .posId = 2}, {.relicId = 4, .confId = 3, .posId = 5}};
    home.nextId = 5;
    home.pool = {.level = 3, .exp = 60, .bless = 7};
    // Two lotuses are ripe and can be eaten now. The third needs three more hours, and until then
    // maybeFindLotus brings no new one.
    home.lotuses = {{.idx = 1, .seedId = GoodsId(123701), .level = 2, .exp = 1200, .breedTime = now() - 600},
                    {.idx = 2, .seedId = GoodsId(123702), .level = 3, .exp = 2400, .breedTime = now() - 60},
                    {.idx = 3, .seedId = GoodsId(123703), .level = 4, .exp = 5000, .breedTime = now() + 3 * 3600}};
    grant(player, {{GoodsId(131001), 6},
                   {GoodsId(131003), 1},
                   {GoodsId(132001), 12},
                   {GoodsId(132002), 4},
                   {GoodsId(133001), 3},
                   {GoodsId(134001), 2},
                   {GoodsId(134002), 1},
                   {GoodsId(135001), 1}});
    grant(player, {{kHomelandFriendship, 800}});
    // at() throws when there is no such place, so the list must hold at least six made-up players
    // for the deeds below.
    const auto stranger = [](size_t place) { return strangers().at(place).player.roleId->value(); };
    const auto goods = [](std::int64_t goodsId, Amount count) {
        return Goods{.goodsId = GoodsId(goodsId), .count = count};
    };
    recordDeed(home, stranger(0), XuanJingDeed::BLESS, 3, {goods(100022, 10), goods(100001, 2000)});
    recordDeed(home, stranger(1), XuanJingDeed::VISIT, 0, {goods(100022, 30)});
    // The details set through back() belong to the deed recorded just before, so each must stay
    // directly after its recordDeed.
    home.visitors.back().discipleId = GoodsId(strangers().at(1).disciples.front());
    recordDeed(home, stranger(3), XuanJingDeed::HELP_FARM, 0, {goods(100022, 10)});
    recordDeed(home, stranger(4), XuanJingDeed::KILL_THIEF, 0, {goods(100001, 16000), goods(100045, 80)});
    home.events.back().quality = 4;
    home.visitors.back().quality = 4;
    recordDeed(home, stranger(5), XuanJingDeed::PICK_RELIC, 0, {goods(100001, 5000), goods(100045, 40)});
    recordDeed(home, stranger(2), XuanJingDeed::GOD_FARM);
    home.events.back().seedId = GoodsId(131002);
    home.visitors.back().seedId = GoodsId(131002);
    // Two friends guided the disciples training here.
    for (const auto& [place, ago, exp] : {std::tuple{2U, 5400, 300}, std::tuple{4U, 90000, 330}}) {
        const M_Homeland::RoleInfo guideHomeland = roleInfoOf(stranger(place));
        home.directs.push_back({.roleId = RoleId(stranger(place)),
                                .directName = guideHomeland.nickname,
                                .idx = 1,
                                .exp = exp,
                                .time = now() - ago,
                                .discGoodsId = GoodsId(strangers().at(place).disciples.back()),
                                .directQuality = guideHomeland.quality});
    }
    // The deeds were done over the last days, the latest last.
    for (size_t place = 0; place < home.visitors.size(); ++place) {
        // recordDeed stamped all six with the current time. They are moved back to 30 hours ago
        // for the first and 5 hours ago for the last, five hours apart. A seventh would land on
        // now, and more would need a larger start than 30.
        home.visitors[place].time = now() - 3600 * static_cast<std::int64_t>(30 - 5 * place);
    }
}

}  // namespace

// Points into the stored homeland, so what the caller changes there stays. Asking can make a
// made-up player's homeland; the answer is null when the role has none.
M_Homeland::Farmlands* farmlandsOf(std::int64_t serverId, std::int64_t roleId) {
    Homeland* home = homelandOf(serverId, roleId);
    return home ? &home->farmlands : nullptr;
}

int homelandLevelOf(Player& player) {
    return static_cast<int>(ownHomeland(player).basic.level.orElse(1));
}

int friendshipLevelOf(Player& player) {
    return static_cast<int>(ownHomeland(player).basic.friendshipLv.orElse(1));
}

M_Homeland::Thief addThief(Player& player) {
    Homeland& home = ownHomeland(player);
    const std::int64_t thiefId = home.nextId++;
    std::int64_t posId = 1;
    // Looks for the first free place from 1 up and settles on 6 without testing it when 1 to 5 are
    // taken.
    while (posId < 6 && std::ranges::any_of(home.thieves, [posId](const auto& one) { return one.posId == posId; })) {
        ++posId;
    }
    // The quality runs from 2 to 5 with the id: thief 5 gets 2 + 5 % 4 = 3. Nothing is pushed
    // here; the caller gets a copy to tell the player with.
    M_Homeland::Thief thief{.thiefId = thiefId, .quality = 2 + thiefId % 4, .posId = posId};
    home.thieves.push_back(thief);
    return thief;
}

M_Homeland::WishingPool* wishingPoolOf(std::int64_t serverId, std::int64_t roleId) {
    Homeland* home = homelandOf(serverId, roleId);
    return home ? &home->pool : nullptr;
}

bool blessedToday(Player& player, std::int64_t owner) {
    Homeland* home = homelandOf(player.serverId(), owner);
    return home && didToday(home->blessedBy, player.roleId());
}

// Marks the day and records the deed, but leaves the pool's blessings alone. The caller raises
// them through wishingPoolOf, whereas runSteward does both itself.
void recordBlessing(Player& player, std::int64_t owner, std::int64_t blessId) {
    Homeland* home = homelandOf(player.serverId(), owner);
    if (!home) return;
    home->blessedBy[player.roleId()] = today();
    recordDeed(*home, player.roleId(), XuanJingDeed::BLESS, blessId);
}

void recordFriendDeed(Player& doer, std::int64_t owner, XuanJingDeed type, GoodsId seedId,
                      const std::vector<Goods>& gained) {
    Homeland* home = homelandOf(doer.serverId(), owner);
    if (!home) return;
    recordDeed(*home, doer.roleId(), type, 0, gained);
    // A zero seed means that the deed had none, and the fields stay unset.
    if (seedId) {
        home->events.back().seedId = seedId;
        home->visitors.back().seedId = seedId;
    }
}

STANDIN_FEATURE(homeland) {
    onVeteran(seedVeteranHomeland);
    // A homeland task is worth its reward's count in the homeland's experience, as its level popup says.
    onClaimed(TaskType::XUANJING, [](Player& player, const TaskConditionRow& condition) {
        // Only the first reward counts, and a task without one brings no experience.
        if (!condition.reward.empty()) gainExperience(player, condition.reward.front().amount);
    });
    on(M_Homeland::reqHomelandData, ownData);
    on(M_Homeland::reqOpenSysData, ownData);
    on(M_Homeland::killThief, fightThief);
    on(M_Homeland::pickupRelic, pickRelic);
    on(M_Homeland::reqFriendList, friendHomelands);
    on(M_Homeland::reqFriendHomeland, visit);
    on(M_Homeland::reqFriendLineup, hallOfHomeland);
    on(M_Homeland::visitFriendDisc, visitDisciple);
    on(M_Homeland::oneKeyOperate, runSteward);
    on(M_Homeland::reqVisitorRecord, [](Player& player) {
        M_Homeland::Visitors record{.list = ownHomeland(player).visitors};
        record.list.edit();
        return record;
    });
    on(M_Homeland::reqFriendEvents, [](Player& player) {
        M_Homeland::FriendEvents reply{.list = ownHomeland(player).events};
        reply.list.edit();
        return reply;
    });
    // Removes the event only; the visitor record of the same deed stays. An unknown id removes
    // nothing.
    on(M_Homeland::removeFriendEvent, [](Player& player, std::int64_t eventId) {
        std::erase_if(ownHomeland(player).events,
                      [eventId](const FriendEvent& event) { return event.eventId == eventId; });
    });
    on(M_Homeland::train, trainFairy);
    on(M_Homeland::trainOver, endTraining);
    on(M_Homeland::direct, guideHomeland);
    on(M_Homeland::inviteDirect, inviteGuidance);
    on(M_Homeland::helpDirectFriendList, guidanceFriends);
    on(M_Homeland::reqDirectRecord, [](Player& player) {
        M_Homeland::DirectRecords records{.list = ownHomeland(player).directs};
        records.list.edit();
        return records;
    });
    // Takes the wins of earlier sessions as the starting point, so that the first battle after
    // login is not mistaken for a win because of them.
    onLogin([](Player& player) { player.state<LotusFinds>().winsSeen = counterOf(player, "clearStage"); });
    afterAccepted(M_LevelGame::startBattle, maybeFindLotus);
    afterAccepted(M_LevelGame::sweep, maybeFindLotus);
    on(M_Nelumbo::getNelumboData, [](Player& player) {
        M_Nelumbo::NelumboData data{.nelumboList = ownHomeland(player).lotuses};
        data.nelumboList.edit();
        return data;
    });
    on(M_Nelumbo::useLotusFlower, feedLotuses);
    on(M_Transmigrat::getData, [](const Player& player) { return player.state<HomelandState>().change; });
    on(M_Transmigrat::start, startChange);
    on(M_Transmigrat::speedUp, hurryChange);
    on(M_Transmigrat::finish, finishChange);
    on(M_Disciple::upFateLevel, raiseFate);
}

void addHomelandPart(HomelandPart part) {
    service<EventParts>().parts.push_back(std::move(part));
}

// The id is set even when the role is unknown and the rest of the info is empty.
M_Homeland::RoleInfo homelandRoleInfo(std::int64_t roleId) {
    M_Homeland::RoleInfo info = roleInfoOf(roleId);
    info.roleId = RoleId(roleId);
    return info;
}

// Unlike visit, this asks for no friendship and leaves canBless and canVisit unset, so a caller
// that needs those limits must see to them itself.
HomelandData homelandDataOf(Player& viewer, std::int64_t owner) {
    if (owner == viewer.roleId()) return ownData(viewer);
    Homeland* home = homelandOf(viewer.serverId(), owner);
    require(home != nullptr, RelationError::notFindRole);
    HomelandData data = dataOfHomeland(*home);
    addParts(viewer, owner, data);
    return data;
}

}  // namespace cloudstep::standin
