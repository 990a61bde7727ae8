// Friends, applications, the blacklist and lingqi between the roles of the server and its made-up players. A made-up
// player agrees to an application after a few seconds; a role hears of another role's requests by push.
#include <algorithm>
#include <set>

#include "game/social/friend/friend_config.h"
#include "game/social/friend/friend_const.h"
#include "pb/errors/number.h"
#include "pb/errors/relation.h"
#include "pb/errors/yjzs.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Keeps one relation state per role and answers the client's calls on it: making and ending
// friendships, blocking, recommending, sparring, and giving and taking lingqi. A handler checks
// its own preconditions and then calls a helper, and where the other party is a role on the server
// the helper edits that role's state too and pushes the change to it. A made-up player has no
// state here, so for one of those the code changes this role's side alone. State is fetched
// through stateOfRelation, which starts the day's gifts afresh when the day has changed; the two
// const lookups at the end bypass it, as friends and blacklist do not depend on the day.
constexpr size_t kReferrals = 5;
constexpr double kStrangerAgrees = 3;

// The lists hold role ids and keep the order in which they were filled; callers check with has
// before adding, so that an id stands once. Friendship is stored on both sides, so a change to one
// role's friends has to be matched in the other role's state.
struct RelationState {
    std::vector<std::int64_t> friends;
    std::vector<std::int64_t> black;
    std::vector<std::int64_t> applicants;  // Who asked this role.
    std::vector<std::int64_t> givers;      // Whose lingqi waits.
    // Belongs to givenDay: the ids in it mean nothing once that day is over.
    std::set<std::int64_t> given;          // Today.
    // An id stays here from the application until the timer in apply fires, which blocks a second
    // application meanwhile.
    std::set<std::int64_t> asked;          // Made-up players who have not answered yet.
    std::int64_t givenDay = 0;
    // Running counts of lingqi sent and received, with the ids of the stage rewards claimed. The
    // change of day does not reset them.
    M_Relation::StageData stage;
    // Where the next round of recommendations starts; it keeps growing and is reduced modulo the
    // number of candidates when read.
    size_t referralTurn = 0;
};

// The day is checked on access, with no timer at midnight, so code that reads or writes given must
// come through here or it may see yesterday's ids. The other members pass into the new day
// unchanged.
RelationState& stateOfRelation(Player& player) {
    RelationState& state = player.state<RelationState>();
    if (state.givenDay != today()) {
        state.given.clear();
        state.givenDay = today();
    }
    return state;
}

bool has(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::ranges::count(ids, id) > 0;
}

void drop(std::vector<std::int64_t>& ids, std::int64_t id) {
    std::erase(ids, id);
}

// Builds the entry afresh from the present data of a role or made-up player, so nothing in a
// stored list goes stale but the id. An unknown id refuses with notFindRole, which also ends the
// building of a whole list that contains one.
M_Relation::Friend entryOfRelation(std::int64_t roleId) {
    const std::optional<PlayerData> found = anyoneById(roleId);
    require(found.has_value(), RelationError::notFindRole);
    const PlayerData& player = *found;
    M_Relation::Friend entry{.roleId = player.roleId,
                             .nickname = player.nickname,
                             .level = player.level,
                             .quality = player.quality,
                             .icon = player.icon,
                             .border = player.border,
                             .fightPoint = player.fightPoint,
                             .godNameLv = player.godNameLv,
                             .onlineStatus = isOnline(roleId) ? 1 : 0,
                             .ranked = ladderRankOf(roleId),
                             .vipLevel = player.vipLevel};
    if (player.guildName.has()) entry.guildName = player.guildName;
    // The logout time is filled in for those offline; for someone online the field stays unset.
    if (!isOnline(roleId)) entry.lastLogoutTime = lastLogoutOf(roleId);
    return entry;
}

M_Relation::FriendList listOfRelation(const std::vector<std::int64_t>& ids) {
    M_Relation::FriendList reply;
    for (const std::int64_t id : ids) reply.friendList.push_back(entryOfRelation(id));
    reply.friendList.edit();
    return reply;
}

// The plain list plus canSend, which depends on what this role gave today and so cannot come from
// entryOfRelation.
M_Relation::FriendList friendsOf(Player& player) {
    RelationState& state = stateOfRelation(player);
    M_Relation::FriendList reply = listOfRelation(state.friends);
    for (M_Relation::Friend& entry : reply.friendList) entry.canSend = !state.given.contains(entry.roleId->value());
    return reply;
}

// Changes one side, so a friendship between two roles takes two calls, as in agree. Calling it
// again for the same pair adds nothing, and it clears the application that the new friend may have
// left with this role.
void befriend(Player& one, std::int64_t other) {
    RelationState& state = stateOfRelation(one);
    if (!has(state.friends, other)) state.friends.push_back(other);
    drop(state.applicants, other);
}

// The checks run from the player's own state to the target's, and nothing is written before they
// have passed. A role gets the application in its list and a push; a made-up player gets a timer
// that answers in its place.
void apply(Player& player, const M_Relation::Application& application) {
    const std::int64_t target = application.roleId->value();
    RelationState& state = stateOfRelation(player);
    require(target != player.roleId(), RelationError::canAddSelf);
    // Friends are of one server: a role of another is no one to be found here.
    require(anyoneOn(player.serverId(), target).has_value(), RelationError::notFindRole);
    require(!has(state.friends, target), RelationError::isHasFriendRelation);
    require(!has(state.black, target), RelationError::otherInBlackList);
    // The target has already applied to this role, so the way to friendship is to agree to that
    // application, not to send one back.
    require(!has(state.applicants, target), RelationError::doubleInApplicationList);
    require(state.friends.size() < static_cast<size_t>(kMaxFriendAmount), RelationError::selfMaxFriendCount);
    if (Player* other = findPlayer(target)) {
        RelationState& theirs = stateOfRelation(*other);
        // These two look at the target's state: an application already waiting there, and the
        // target's own blacklist, which gives the same code as the player's own.
        require(!has(theirs.applicants, player.roleId()), RelationError::findInApplicationList);
        require(!has(theirs.black, player.roleId()), RelationError::otherInBlackList);
        theirs.applicants.push_back(player.roleId());
        other->pushAddressedLine(M_Relation::onApplicationFriend, entryOfRelation(player.roleId()), player.roleId());
        return;
    }
    // As with a role, one application waits for its answer; another would be one more answer on its way.
    require(state.asked.insert(target).second, RelationError::findInApplicationList);
    // The lambda takes the id by value and fetches the state again from the player it is handed,
    // because it runs long after apply has returned.
    player.after(kStrangerAgrees, [target](Player& self) {
        // Erased before the early return below, so that the made-up player can be asked again
        // whichever way this ends.
        stateOfRelation(self).asked.erase(target);
        // In the seconds since the application the player may have blocked the target or become
        // friends with it; then the answer is dropped without a push.
        if (has(stateOfRelation(self).friends, target) || has(stateOfRelation(self).black, target)) return;
        befriend(self, target);
        self.push(M_Relation::onAgreeApplicationFriend, entryOfRelation(target));
    });
}

// Puts each on the other's friend list and returns the new friend's entry. If the player's own
// list is full the application stays, so it can be accepted once there is room. A made-up
// applicant has no state, so for one of those the second half alone is done.
M_Relation::Friend agree(Player& player, RoleId roleId) {
    const std::int64_t applicant = roleId.value();
    RelationState& state = stateOfRelation(player);
    require(has(state.applicants, applicant), RelationError::notFindInApplicationList);
    require(state.friends.size() < static_cast<size_t>(kMaxFriendAmount), RelationError::selfMaxFriendCount);
    if (Player* other = findPlayer(applicant)) {
        if (stateOfRelation(*other).friends.size() >= static_cast<size_t>(kMaxFriendAmount)) {
            // Dropped before refusing, so the application of someone whose list is full does not
            // stay behind.
            drop(state.applicants, applicant);
            refuse(RelationError::otherMaxFriendCount);
        }
        befriend(*other, player.roleId());
        other->push(M_Relation::onAgreeApplicationFriend, entryOfRelation(player.roleId()));
    }
    befriend(player, applicant);
    return entryOfRelation(applicant);
}

// Takes the friendship from both sides, and also the player's lingqi still waiting with the other.
// The other is told only if he did have this player as a friend, so calling it for a stranger is
// harmless, which block relies on.
void unfriend(Player& player, std::int64_t other) {
    drop(stateOfRelation(player).friends, other);
    if (Player* them = findPlayer(other); them && has(stateOfRelation(*them).friends, player.roleId())) {
        drop(stateOfRelation(*them).friends, player.roleId());
        drop(stateOfRelation(*them).givers, player.roleId());
        them->push(M_Relation::onDelFriend, RoleId(player.roleId()));
    }
}

M_Relation::Friend block(Player& player, RoleId roleId) {
    const std::int64_t target = roleId.value();
    require(target != player.roleId(), RelationError::canAddSelf);
    // Looked up before any list changes, so that an unknown id refuses with the state untouched.
    M_Relation::Friend entry = entryOfRelation(target);
    RelationState& state = stateOfRelation(player);
    // Blocking ends the friendship first. The application and the lingqi from the target lie in
    // this role's own lists, which unfriend leaves alone, so they are dropped here.
    unfriend(player, target);
    drop(state.applicants, target);
    drop(state.givers, target);
    if (!has(state.black, target)) state.black.push_back(target);
    return entry;
}

// Marks and counts the gift without checking anything: callers must have made sure that the target
// is a friend and not yet in given, or sendCount would rise twice for one day's gift.
void give(Player& player, std::int64_t target) {
    RelationState& state = stateOfRelation(player);
    state.given.insert(target);
    ++state.stage.sendCount;
    // A giver waits once at most. If yesterday's lingqi has not been taken, today's adds no second
    // entry, though it still counts as sent.
    if (Player* other = findPlayer(target); other && !has(stateOfRelation(*other).givers, player.roleId())) {
        stateOfRelation(*other).givers.push_back(player.roleId());
    }
}

// A friend's lingqi, taken, pays the gift of the day.
GoodsAmounts takeRelation(Player& player, std::int64_t giver) {
    // The receipt is used before the giver is dropped and the gift granted, so a refusal here
    // would leave the lingqi waiting.
    useTries(player, kLingqiReceipts);
    drop(stateOfRelation(player).givers, giver);
    ++stateOfRelation(player).stage.recvCount;
    const GoodsAmounts gift{commonConfig<GoodsAmount>("friendGift")};
    grant(player, gift);
    return gift;
}

// The assistant takes what waits, as far as the day's receipts go.
std::vector<M_Role::XZSRow> aideTakeLingqi(Player& player, const M_Role::Scheme&) {
    // A copy, because takeRelation erases from the stored list while the loop below walks this
    // one.
    const std::vector<std::int64_t> givers = stateOfRelation(player).givers;
    require(!givers.empty(), YJZSError::notLingQiReward);
    const Amount tries = triesLeft(player, kLingqiReceipts);
    require(tries > 0, NumberError::noFreeNumber);
    GoodsAmounts gained;
    // With three givers and two receipts left, the first two are taken and the third goes on
    // waiting. The check above keeps a tries of zero or less from reaching the cast, where a
    // negative number would turn into a huge one.
    const size_t taken = std::min(givers.size(), static_cast<size_t>(tries));
    for (size_t n = 0; n < taken; ++n) {
        const GoodsAmounts gift = takeRelation(player, givers[n]);
        gained.insert(gained.end(), gift.begin(), gift.end());
    }
    return aideRows(AideType::Zengsong, static_cast<Amount>(taken), gained);
}

// Gives every friend not yet given today; how many that was.
std::ptrdiff_t giveAll(Player& player) {
    RelationState& state = stateOfRelation(player);
    std::vector<std::int64_t> waiting;
    for (const std::int64_t id : state.friends) {
        if (!state.given.contains(id)) waiting.push_back(id);
    }
    // Also refuses a role that has no friends, since then nobody is waiting either.
    require(!waiting.empty(), RelationError::hadSendAll);
    for (const std::int64_t id : waiting) give(player, id);
    return std::ssize(waiting);
}

// The assistant gives every friend not yet given today.
std::vector<M_Role::XZSRow> aideGiveLingqi(Player& player, const M_Role::Scheme&) {
    return aideRows(AideType::LQzengsong, giveAll(player), {});
}

M_Relation::Recommended recommend(Player& player) {
    RelationState& state = stateOfRelation(player);
    std::vector<std::int64_t> candidates;
    for (const Stranger& stranger : strangers()) candidates.push_back(stranger.player.roleId->value());
    for (Player* other : playersOn(player.serverId())) candidates.push_back(other->roleId());
    // Leaves out those to whom apply would refuse an application anyway: the player himself,
    // friends, the blocked, and those who have already applied to him.
    std::erase_if(candidates, [&](std::int64_t id) {
        return id == player.roleId() || has(state.friends, id) || has(state.black, id) || has(state.applicants, id);
    });
    M_Relation::Recommended reply{.lastRecommendTime = now()};
    reply.friendList.edit();
    // The window moves on by five each call and wraps. With twelve candidates the calls give
    // places 0 to 4, 5 to 9, then 10, 11, 0, 1, 2. The minimum keeps a short list from showing
    // someone twice, and an empty one from reaching the modulo.
    for (size_t n = 0; n < std::min(kReferrals, candidates.size()); ++n) {
        reply.friendList.push_back(entryOfRelation(candidates[(state.referralTurn + n) % candidates.size()]));
    }
    state.referralTurn += kReferrals;
    return reply;
}

template <class Row>
void claimStage(Player& player, const M_Relation::StageClaim& claim, std::int64_t count,
                Field<std::vector<std::int64_t>>& got) {
    // The same claim serves both tracks: Row picks the reward table, and count and got must belong
    // to that same track.
    const Row* row = config<Row>().find(static_cast<int>(claim.rewardId));
    require(row != nullptr, SystemError::argument);
    // With a count of 12, a row whose cond is 10 can be claimed and one of 15 cannot; a row
    // already in got refuses with the same code.
    require(row->cond <= count && !has(got, row->id), RelationError::dataChange);
    got.push_back(row->id);
    grant(player, row->reward);
}

void seedVeteranRelation(Player& player) {
    // Fetching the state stamps it with today, so the gift seeded below counts as today's and is
    // not cleared by the next access.
    RelationState& state = stateOfRelation(player);
    // Needs at least eleven made-up players, as place 10 is used. The places of friends,
    // applicants and blacklist do not overlap, and the givers are taken from the friends.
    const auto stranger = [](size_t place) { return strangers().at(place).player.roleId->value(); };
    state.friends = {stranger(0), stranger(1), stranger(3), stranger(4), stranger(5), stranger(6)};
    state.applicants = {stranger(7), stranger(9)};
    state.black = {stranger(10)};
    state.givers = {stranger(0), stranger(4), stranger(5)};
    // One of the six friends already has today's gift, so giving to all reaches the other five.
    state.given = {stranger(3)};
    state.stage = {.sendCount = 12, .recvCount = 6, .sendGotList = std::vector<std::int64_t>{1}};
}

}  // namespace

std::vector<std::int64_t> friendIdsOf(Player& player) {
    return stateOfRelation(player).friends;
}

bool areFriends(const Player& player, std::int64_t other) {
    return has(player.state<RelationState>().friends, other);
}

bool blacklists(const Player& player, std::int64_t other) {
    return has(player.state<RelationState>().black, other);
}

STANDIN_FEATURE(relation) {
    onVeteran(seedVeteranRelation);
    addAidePlay(AideType::Zengsong, aideTakeLingqi);
    addAidePlay(AideType::LQzengsong, aideGiveLingqi);
    on(M_Relation::getFriendList, friendsOf);
    on(M_Relation::getEnemyList, [](Player& player) { return listOfRelation(stateOfRelation(player).black); });
    on(M_Relation::getApplicationList,
       [](Player& player) { return listOfRelation(stateOfRelation(player).applicants); });
    readsOthersLines(M_Relation::getApplicationList);
    // Measures the very answer that getApplicationList gives, so the two must go on building it
    // from the same list.
    costsToReadAgain([](Player& player) { return answerBytes(listOfRelation(stateOfRelation(player).applicants)); });
    on(M_Relation::reqReceiveList, [](Player& player) { return listOfRelation(stateOfRelation(player).givers); });
    on(M_Relation::getRecommendedFriend, recommend);
    on(M_Relation::applicationFriend, apply);
    on(M_Relation::agreeApplicationFriend, agree);
    // The applicant is not told of the refusal; the application just disappears and he may apply
    // again.
    on(M_Relation::refusedFriend, [](Player& player, RoleId roleId) {
        require(has(stateOfRelation(player).applicants, roleId.value()), RelationError::notFindInApplicationList);
        drop(stateOfRelation(player).applicants, roleId.value());
    });
    on(M_Relation::delFriend, [](Player& player, RoleId roleId) {
        require(has(stateOfRelation(player).friends, roleId.value()), RelationError::noHasRelation);
        unfriend(player, roleId.value());
    });
    on(M_Relation::addEnemy, block);
    // Unblocking does not bring back the friendship that block ended.
    on(M_Relation::delEnemy, [](Player& player, RoleId roleId) {
        require(has(stateOfRelation(player).black, roleId.value()), RelationError::notFindInenemyList);
        drop(stateOfRelation(player).black, roleId.value());
    });
    on(M_Relation::searchRole, [](Player& player, const M_Relation::Search& search) {
        const std::optional<PlayerData> found = anyoneByName(search.friendName, player.serverId());
        require(found.has_value(), RelationError::notFindRole);
        return entryOfRelation(found->roleId->value());
    });
    // Needs no friendship, just someone other than the player, and changes nothing in the relation
    // state.
    on(M_Relation::compete, [](Player& player, RoleId roleId) {
        require(roleId.value() != player.roleId(), SystemError::argument);
        const reportmaker::Outcome outcome = reportmaker::fight(
            {.attacker = teamOf(player), .waves = {teamOfAnyone(roleId.value())}, .battleType = BATTLE_TYPE::RELATION});
        return M_Relation::Spar{.report = recordOf(outcome)};
    });
    on(M_Relation::sendLingQi, [](Player& player, RoleId roleId) {
        RelationState& state = stateOfRelation(player);
        require(has(state.friends, roleId.value()), RelationError::noHasRelation);
        require(!state.given.contains(roleId.value()), RelationError::hadSendLingQi);
        give(player, roleId.value());
    });
    on(M_Relation::sendAllLingQi, [](Player& player) { giveAll(player); });
    on(M_Relation::recvLingQi, [](Player& player, RoleId roleId) {
        require(has(stateOfRelation(player).givers, roleId.value()), RelationError::dataChange);
        takeRelation(player, roleId.value());
    });
    on(M_Relation::recvAllLingQi, [](Player& player) {
        // Copied for the same reason as in aideTakeLingqi. The reply names the givers in the order
        // taken, and those beyond the day's receipts stay on the list.
        const std::vector<std::int64_t> givers = stateOfRelation(player).givers;
        require(!givers.empty(), RelationError::dataChange);
        const Amount tries = triesLeft(player, kLingqiReceipts);
        require(tries > 0, NumberError::noFreeNumber);
        M_Relation::ReceivedAll reply;
        for (size_t n = 0; n < std::min(givers.size(), static_cast<size_t>(tries)); ++n) {
            takeRelation(player, givers[n]);
            reply.friendRoleIdList.push_back(RoleId(givers[n]));
        }
        return reply;
    });
    on(M_Relation::reqPlayerLineupShow, [](Player&, RoleId roleId) { return lineupShowOf(roleId.value()); });
    on(M_Relation::reqSelfData, [](Player& player) { return stateOfRelation(player).stage; });
    on(M_Relation::reqStageReward, [](Player& player, const M_Relation::StageClaim& claim) {
        M_Relation::StageData& stage = stateOfRelation(player).stage;
        // A type other than SEND is read as the receiving track.
        if (claim.type == static_cast<int>(LingqiTrack::SEND)) {
            claimStage<SendLingqiRow>(player, claim, stage.sendCount, stage.sendGotList);
        } else {
            claimStage<RecvLingqiRow>(player, claim, stage.recvCount, stage.recvGotList);
        }
    });
}

}  // namespace cloudstep::standin
