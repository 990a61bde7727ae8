// The daofa fragment raids: searches that find a missing fragment now and then, robs of players and robots that
// hold it, compounding a full set, re-randomising the daofas of a random group, and truces from tokens.
#include "standin/features/canzhang.h"

#include <algorithm>
#include <map>

#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/challenges/canzhang/canzhang_config.h"
#include "pb/errors/lackchapter.h"
#include "pb/lackchapter.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Energy for one search or one rob. A batch of five robs is charged as five of these, 10 in all.
constexpr Amount kSearchCost = 2;
constexpr int kMostSearches = 10;
constexpr int kFiveRobs = 5;
constexpr int kRobbers = 4;
// Robot ids count up from here, so none of them is 0, the value by which a Victim says that it is
// no robot.
constexpr std::int64_t kCanzhangFirstRobot = 20000;
constexpr int kCanzhangScene = 3006;
constexpr GoodsId kTruceToken{101010};
constexpr GoodsId kLongTruceToken{101017};

const std::vector<std::string> kCanzhangRobotNames{"夜行客", "穿云手", "独孤影", "顾三刀", "白眉翁", "黑风侠"};
// A robot's id modulo the number of squads picks its row, as the id modulo the number of names
// picks its name. The list and the fight derive both afresh from the id, so nothing but the id is
// stored.
const std::vector<std::vector<int>> kCanzhangSquads{
    {350025, 350026, 340002}, {350001, 350002, 340011}, {350007, 350008, 330001}};

// Just one of the two ids is set, and the code tells a role from a robot by which one is not 0.
struct Victim {
    std::int64_t roleId = 0;  // 0 for a robot.
    std::int64_t robotId = 0;
};

// One player's raids. The sought fragment and the victims belong together: lootList sets both, and
// a rob reads both, so a change to one without the other would pay out a fragment that the shown
// list was not made for.
struct RaidState {
    std::map<GoodsId, Amount> held;
    // Newest first: both a compound and a re-randomising insert at the front.
    std::vector<M_LackChapter::Pending> pending;
    // Gives each waiting daofa its flagId and also serves as the turn that picks from the random
    // group. It only grows, so a flagId is not given out twice.
    std::int64_t nextFlag = 1;
    std::int64_t truceEnd = 0;
    // In the order of the last list sent, since a rob names its target by the position there.
    std::vector<Victim> victims;
    GoodsId sought;
    // Counts searches for whatever fragment, so the search that finds one may follow a search for
    // another.
    int searches = 0;
    // Counts won robs only; a lost one does not bring the next fragment nearer.
    int robs = 0;
};

RaidState& stateOfCanzhang(Player& player) {
    return player.state<RaidState>();
}

// Refuses an id that has no goods row or is not a fragment. Searches and the loot list call it for
// this check alone, before they pay or change anything.
const GoodsRow& fragmentRow(GoodsId fragment) {
    const GoodsRow* row = config<GoodsRow>().find(fragment);
    require(row && row->goodsType == GoodsType::LACKCHAPTER, LackChapterError::notSeek);
    return *row;
}

// Sends the new total and not the change, so the map has to be updated before the call. The flag
// is false for a fragment still held and true in the list of those that ran out.
void pushHeld(Player& player, GoodsId fragment) {
    player.push(M_LackChapter::onSynLackChapter,
                {.flag = false,
                 .lackChapterList = std::vector<M_LackChapter::Held>{
                     {.goodsId = fragment, .count = stateOfCanzhang(player).held[fragment]}}});
}

// Energy for one try; a seek item is used when allowed and the energy falls short.
bool payTry(Player& player, bool mayUseSeekItem) {
    const GoodsId seek = commonConfig<GoodsId>("seekGoods");
    // The item is the second choice: with 2 energy or more it stays in the bag even when the
    // player allows its use.
    if (countOf(player, ResType::JINGLI) < kSearchCost && mayUseSeekItem && countOf(player, seek) > 0) {
        spend(player, {{seek, 1}});
        // The item is turned into energy first and the try is then paid from that, so what param2
        // gives beyond the 2 stays with the player.
        grant(player, {{ResType::JINGLI, config<GoodsRow>().at(seek).param2}});
        spend(player, {{ResType::JINGLI, kSearchCost}});
        // True tells seekMany that an item went, which it counts for its reply; a single search
        // ignores it.
        return true;
    }
    spend(player, {{ResType::JINGLI, kSearchCost}});
    return false;
}

M_LackChapter::SearchReply searchOnce(Player& player, GoodsId fragment) {
    RaidState& state = stateOfCanzhang(player);
    M_LackChapter::SearchReply reply;
    const int level = levelOf(player);
    // Paid whether or not a fragment is found. At level 10 that is 400 silver and 30 experience.
    reply.chalRewars = grant(player, {{ResType::SILBER, 300 + 10 * level}, {ResType::EXP, 20 + level}});
    reply.dropRewards = grant(player, {{GoodsId(109001), 1}});
    countTask(player, "seekFragment");
    // Every second search finds what it seeks.
    if (++state.searches % 2 == 0) {
        // The count goes up before pushHeld reads it. The reply names the fragment as well, which
        // seekMany uses to add it to its summary.
        ++state.held[fragment];
        pushHeld(player, fragment);
        reply.lackChapter = fragment;
    }
    return reply;
}

M_LackChapter::SearchReply seek(Player& player, const M_LackChapter::Search& body) {
    fragmentRow(body.goodsId);
    payTry(player, body.useYuanQiFlag == 1);
    return searchOnce(player, body.goodsId);
}

// Repeats the single search until ten are done or neither energy nor an allowed item can pay for
// the next. With 5 energy and no item it makes two searches and leaves 1 energy.
M_LackChapter::MultipleReply seekMany(Player& player, const M_LackChapter::Search& body) {
    fragmentRow(body.goodsId);
    M_LackChapter::MultipleReply reply{.times = 0, .useItemNum = 0};
    GoodsAmounts gained;
    const GoodsId seekItem = commonConfig<GoodsId>("seekGoods");
    while (reply.times < kMostSearches) {
        // Asked anew on each round, as the search before has used up energy or an item. It mirrors
        // the choice in payTry, so the two conditions have to change together.
        const bool canPay = countOf(player, ResType::JINGLI) >= kSearchCost ||
                            (body.useYuanQiFlag == 1 && countOf(player, seekItem) > 0);
        if (!canPay) break;
        if (payTry(player, body.useYuanQiFlag == 1)) ++reply.useItemNum;
        const auto found = searchOnce(player, body.goodsId);
        for (const auto* list : {&*found.chalRewars, &*found.dropRewards}) {
            // Rewards of all the searches go into one list, and mergeGoods sums it up at the end.
            // They have been granted by searchOnce already; this is only what the client is shown.
            for (const Goods& goods : *list) gained.push_back({goods.goodsId, goods.count});
        }
        if (found.lackChapter.has()) gained.push_back({*found.lackChapter, 1});
        ++reply.times;
    }
    // Not even one search could be paid for. Nothing has been spent or granted at this point.
    require(reply.times > 0, GameError::yuanQiEnough);
    reply.dropRewards = toGoods(mergeGoods(gained));
    return reply;
}

bool inRandomGroup(GoodsId daofa) {
    return config<RandomGroupRow>().findIf(
               [&](const RandomGroupRow& row) { return std::ranges::count(row.goodsId, daofa) > 0; }) != nullptr;
}

// Picks by turn modulo the size of the group that holds the daofa, so the result is repeatable and
// may be the very daofa passed in. In a group of four, turn 6 gives the entry at index 2. A daofa
// in no group comes back unchanged.
GoodsId anotherOfGroup(GoodsId daofa, std::int64_t turn) {
    for (const RandomGroupRow& row : config<RandomGroupRow>()) {
        if (std::ranges::count(row.goodsId, daofa) == 0) continue;
        return row.goodsId[static_cast<size_t>(turn) % row.goodsId.size()];
    }
    return daofa;
}

// Takes one of each fragment in the daofa's list. A daofa outside the random groups is granted at
// once and the reply is empty; one of a group waits among the pending until the player accepts it
// through rerandom.
M_LackChapter::Compound compoundCanzhang(Player& player, GoodsId daofa) {
    const GoodsRow* row = config<GoodsRow>().find(daofa);
    require(row && !row->lackchapList.empty(), SystemError::argument);
    RaidState& state = stateOfCanzhang(player);
    // The whole set is checked before the first fragment is taken, so a refused compound costs
    // nothing.
    for (const GoodsId fragment : row->lackchapList)
        require(state.held[fragment] > 0, LackChapterError::lackChapNotEnough);
    std::vector<M_LackChapter::Held> gone;
    for (const GoodsId fragment : row->lackchapList) {
        // The old count is kept while the map goes down by one. From 3 held, 2 remain and the new
        // total is pushed; from 1 held, none remains and the entry is erased.
        const Amount before = state.held[fragment]--;
        if (state.held[fragment] > 0) {
            pushHeld(player, fragment);
        } else {
            // A fragment that leaves is listed above what was held.
            gone.push_back({.goodsId = fragment, .count = before + 1});
            state.held.erase(fragment);
        }
    }
    // Those that ran out go together in one push, after the single pushes for those that remain.
    if (!gone.empty()) player.push(M_LackChapter::onSynLackChapter, {.flag = true, .lackChapterList = gone});
    countTask(player, "compoundDaofa");
    if (!inRandomGroup(daofa)) {
        grantItem(player, daofa);
        return {};
    }
    // A braced list is evaluated from left to right, so the pick uses the counter before flagId
    // raises it. With the counter at 1 the pick uses turn 1, the flagId is 1 and the counter ends
    // at 2. The quondamId keeps the daofa that was compounded.
    M_LackChapter::Pending pending{
        .goodsId = anotherOfGroup(daofa, state.nextFlag), .quondamId = daofa, .flagId = state.nextFlag++, .confId = 1};
    state.pending.insert(state.pending.begin(), pending);
    return {
        .goodsId = pending.goodsId, .quondamId = pending.quondamId, .flagId = pending.flagId, .confId = pending.confId};
}

// Either hands over the waiting daofa or pays to exchange it for another pick of its group. An
// exchange gets a new flagId, so a request that repeats the old one is refused.
M_LackChapter::Pending rerandom(Player& player, const M_LackChapter::Rerandom& body) {
    RaidState& state = stateOfCanzhang(player);
    const auto found = std::find_if(state.pending.begin(), state.pending.end(),
                                    [&](const auto& each) { return each.flagId == body.flagId; });
    require(found != state.pending.end(), LackChapterError::notDaoFaRandom);
    // A copy, because erasing the entry invalidates the iterator and the reply still needs its
    // values.
    M_LackChapter::Pending pending = *found;
    if (body.getReward) {
        state.pending.erase(found);
        grantItem(player, pending.goodsId);
        return pending;
    }
    const Table<DaofaRandomRow>& steps = config<DaofaRandomRow>();
    // The confId starts at 1 and rises with each exchange. With five steps, the exchange at confId
    // 5 is the last, and at 6 the daofa can only be accepted.
    require(pending.confId <= static_cast<std::int64_t>(steps.size()), LackChapterError::maxRandomTimes);
    // Quality chooses the price within the step and is held to the range of the price list:
    // quality 1 reads index 0, and anything above the last quality pays as the last.
    const int quality = std::clamp(config<GoodsRow>().at(pending.goodsId).quality, 1, kRerandomQualities);
    spend(player, {steps.at(static_cast<size_t>(*pending.confId)).consume[static_cast<size_t>(quality - 1)]});
    state.pending.erase(found);
    // Picks from the group of the current daofa, while quondamId is carried over from the first
    // compound through all exchanges.
    const M_LackChapter::Pending next{.goodsId = anotherOfGroup(pending.goodsId, state.nextFlag),
                                      .quondamId = pending.quondamId,
                                      .flagId = state.nextFlag++,
                                      .confId = pending.confId + 1};
    state.pending.insert(state.pending.begin(), next);
    return next;
}

// Everything follows from the id, so repeated calls agree. The level runs from two below the
// player's to one above, but not under 1: robot 20007 leaves remainder 3 by four and stands one
// above.
PlayerData robotDataCanzhang(std::int64_t robotId, int level) {
    return {.nickname = kCanzhangRobotNames[static_cast<size_t>(robotId) % kCanzhangRobotNames.size()],
            .level = std::max(1, level - 2 + static_cast<int>(robotId % 4)),
            .godNameLv = 0};
}

const std::vector<int>& squadOfCanzhang(std::int64_t robotId) {
    return kCanzhangSquads[static_cast<size_t>(robotId) % kCanzhangSquads.size()];
}

// Makes a new row of four targets, robots at places 0 and 2 and strangers at 1 and 3. It replaces
// the last row, so positions from an older list now point at the new targets.
M_LackChapter::LootList lootList(Player& player, GoodsId fragment) {
    fragmentRow(fragment);
    RaidState& state = stateOfCanzhang(player);
    state.sought = fragment;
    state.victims.clear();
    M_LackChapter::LootList list;
    const std::vector<Stranger>& cast = strangers();
    // Shifts the cast as the player searches and wins, and with the clock. With 1 won rob, 4
    // searches and a remainder of 2 the turn is 7, which gives robots 20007 and 20009.
    const auto turn = static_cast<size_t>(state.robs + state.searches + static_cast<int>(now() % 7));
    for (int place = 0; place < kRobbers; ++place) {
        M_LackChapter::Victim victim;
        if (place % 2 == 0) {
            const std::int64_t robotId = kCanzhangFirstRobot + static_cast<std::int64_t>(turn) + place;
            // Stored in step with the reply, one victim for each entry, so that position 1 in the
            // client's list is index 0 here.
            state.victims.push_back({.robotId = robotId});
            victim.playerData = robotDataCanzhang(robotId, levelOf(player));
            victim.isRobot = true;
            for (const int goodsId : squadOfCanzhang(robotId))
                victim.lineupList.push_back({.confId = GoodsId(goodsId)});
        } else {
            const Stranger& stranger = cast[(turn + static_cast<size_t>(place)) % cast.size()];
            state.victims.push_back({.roleId = stranger.player.roleId->value()});
            victim.playerData = stranger.player;
            victim.isRobot = false;
            for (const int goodsId : stranger.disciples) victim.lineupList.push_back({.confId = GoodsId(goodsId)});
        }
        list.list.push_back(victim);
    }
    return list;
}

// Positions count from 1. Before the first loot list there are no victims, so every position is
// refused.
const Victim& victimAt(Player& player, std::int64_t position) {
    const std::vector<Victim>& victims = stateOfCanzhang(player).victims;
    require(position >= 1 && position <= std::ssize(victims), LackChapterError::notSeekItem);
    return victims[static_cast<size_t>(position - 1)];
}

reportmaker::Team teamOfVictim(Player& player, const Victim& victim) {
    if (victim.roleId) return teamOfAnyone(victim.roleId);
    // A robot fights with the squad that the list shows, at half the player's strength.
    reportmaker::Team team = robotTeamOf(player, *robotDataCanzhang(victim.robotId, levelOf(player)).nickname,
                                         UNIT_CONF_TYPE::DISCIPLE, squadOfCanzhang(victim.robotId));
    // Attack and hp are the two values halved; whatever else robotTeamOf gives a fighter stays as
    // it is.
    for (reportmaker::Fighter& fighter : team.members) {
        fighter.attack = fighter.attack / 2;
        fighter.hp = fighter.hp / 2;
    }
    return team;
}

// Ends a truce that still runs and tells the client with an end time of 0. One that has run out is
// left alone and nothing is pushed.
void liftTruce(Player& player) {
    RaidState& state = stateOfCanzhang(player);
    if (state.truceEnd <= now()) return;
    state.truceEnd = 0;
    player.push(M_LackChapter::onSynProtectTime, 0);
}

// A won rob takes the fragment every third time.
M_LackChapter::SearchReply robOnce(Player& player, bool won) {
    RaidState& state = stateOfCanzhang(player);
    M_LackChapter::SearchReply entry;
    const int level = levelOf(player);
    // Granted on a loss too; the drop and the chance of a fragment need a win. At level 10 it is
    // 600 silver and 40 experience.
    entry.chalRewars = grant(player, {{ResType::SILBER, 500 + 10 * level}, {ResType::EXP, 30 + level}});
    countTask(player, "robFragment");
    if (!won) return entry;
    entry.dropRewards = grant(player, {rollDrop(level < 40 ? 401 : 402)});
    if (++state.robs % 3 == 0) {
        ++state.held[state.sought];
        pushHeld(player, state.sought);
        entry.lackChapter = state.sought;
    }
    return entry;
}

M_LackChapter::RobReply rob(Player& player, std::int64_t position) {
    // A copy, so the rob does not depend on the stored row staying as it is.
    const Victim victim = victimAt(player, position);
    // Paid before the fight, so a lost rob costs the same energy as a won one.
    spend(player, {{ResType::JINGLI, kSearchCost}});
    // Only robbing a role ends the player's own truce; robbing a robot keeps it.
    if (victim.roleId) liftTruce(player);
    const auto outcome = reportmaker::fight({.attacker = teamOf(player),
                                             .waves = {teamOfVictim(player, victim)},
                                             .sceneId = kCanzhangScene,
                                             .battleType = BATTLE_TYPE::LACK_CHAPTER});
    const M_LackChapter::SearchReply entry = robOnce(player, outcome.won);
    M_LackChapter::RobReply reply{.report = recordOf(outcome),
                                  .ret = retOf(outcome),
                                  .chalRewars = entry.chalRewars,
                                  .dropRewards = entry.dropRewards};
    if (entry.lackChapter.has()) reply.lackChapter = *entry.lackChapter;
    return reply;
}

// Five robs of a robot without a fight, each taken as won. As robots alone are allowed, no truce
// is lifted here.
M_LackChapter::FiveRob robFive(Player& player, std::int64_t position) {
    const Victim victim = victimAt(player, position);
    require(victim.robotId != 0, SystemError::argument);
    requireGoods(player, {{ResType::JINGLI, kSearchCost * kFiveRobs}});
    spend(player, {{ResType::JINGLI, kSearchCost * kFiveRobs}});
    M_LackChapter::FiveRob reply;
    bool taken = false;
    for (int each = 0; each < kFiveRobs; ++each) {
        // Once the fragment is taken, the remaining entries bring silver only: no experience, drop
        // or task count, and the win counter stands still. Starting with 1 won rob, the second
        // entry reaches 3 and takes the fragment, and the last three are silver.
        M_LackChapter::SearchReply entry = taken ? M_LackChapter::SearchReply{} : robOnce(player, true);
        if (taken) entry.chalRewars = grant(player, {{ResType::SILBER, 500 + 10 * levelOf(player)}});
        taken = taken || entry.lackChapter.has();
        reply.list.push_back(entry);
    }
    return reply;
}

void useTruce(Player& player, Amount count, std::int64_t hours) {
    RaidState& state = stateOfCanzhang(player);
    // Adds to a truce that still runs and otherwise starts from now. With one hour left, two
    // tokens of 2 hours make it end 5 hours from now.
    state.truceEnd = std::max(state.truceEnd, now()) + hours * kSecondsPerHour * count;
    player.push(M_LackChapter::onSynProtectTime, state.truceEnd);
}

M_LackChapter::Info infoOfCanzhang(Player& player) {
    RaidState& state = stateOfCanzhang(player);
    M_LackChapter::Info info{.RandomList = state.pending};
    for (const auto& [fragment, count] : state.held)
        info.lackChapterList.push_back({.goodsId = fragment, .count = count});
    // An expired truce is left out of the reply, as its stored end is not cleared when it passes.
    if (state.truceEnd > now()) info.protectTime = state.truceEnd;
    return info;
}

}  // namespace

void giveFragment(Player& player, GoodsId fragment, Amount count) {
    stateOfCanzhang(player).held[fragment] += count;
    pushHeld(player, fragment);
}

// Looks up with find, as operator[] would leave an entry of 0 behind that infoOfCanzhang would
// then list.
Amount fragmentsOf(Player& player, GoodsId fragment) {
    const auto& held = stateOfCanzhang(player).held;
    const auto found = held.find(fragment);
    return found == held.end() ? 0 : found->second;
}

// The stored end as it is: 0 when none was used or a rob lifted it, and possibly a time already
// past, so compare it with the clock.
std::int64_t truceEndOf(Player& player) {
    return stateOfCanzhang(player).truceEnd;
}

STANDIN_FEATURE(canzhang) {
    on(M_LackChapter::getLackChapterInfo, infoOfCanzhang);
    on(M_LackChapter::reqSeekLackChapter, seek);
    on(M_LackChapter::multipleSearch, seekMany);
    on(M_LackChapter::reqDaoFaCompound, compoundCanzhang);
    on(M_LackChapter::daofaRandom, rerandom);
    on(M_LackChapter::challenge, rob);
    on(M_LackChapter::fastChallenge, robFive);
    on(M_LackChapter::reqLootList, lootList);
    // The hours are for each token, so three of these used at once add 6 hours.
    onUseGoods(kTruceToken, [](Player& player, Amount count) { useTruce(player, count, 2); });
    onUseGoods(kLongTruceToken, [](Player& player, Amount count) { useTruce(player, count, 8); });
    onVeteran([](Player& player) {
        RaidState& state = stateOfCanzhang(player);
        // Two of the three slots of the first daofa, a whole set of the second but one, and all of a random group's.
        for (const GoodsId fragment :
             {GoodsId(5103011), GoodsId(5103012), GoodsId(5104011), GoodsId(5104012), GoodsId(5104013),
              GoodsId(5105021), GoodsId(5105022), GoodsId(5105023), GoodsId(5105024)}) {
            state.held[fragment] = 1;
        }
        // Has to follow the loop, which sets this fragment to 1 like the others. With 3 held, a
        // compound that uses it leaves some over.
        state.held[GoodsId(5104011)] = 3;
        grant(player, {{kTruceToken, 2}});
    });
}

}  // namespace cloudstep::standin
