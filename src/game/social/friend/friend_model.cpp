/*
 * Keeps the friend lists, referrals and stage data, and works out what the friend screens show
 * from them. A full reply replaces a list, while single adds and removals edit it; both go through
 * listOf and eventOf, which must pair the same list and event. Stage rows are not stored but
 * rebuilt at each call from the config table and the latest stage data. The functions at the end
 * work from their arguments alone.
 */
#include "game/social/friend/friend_model.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "game/social/friend/friend_config.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// Reads roleId without testing it, so entries searched with this must have one.
auto hasIdFriendModel(RoleId roleId) {
    return [roleId](const Friend& entry) { return *entry.roleId == roleId; };
}

bool containsFriendModel(const std::vector<Friend>& list, RoleId roleId) {
    return std::ranges::any_of(list, hasIdFriendModel(roleId));
}

// A row is CLAIMED or CLAIMABLE only once count reaches its cond; below that it stays LOCKED, even
// if its id is among the claimed. With conds 5, 10 and 20, a count of 12 and the first id claimed,
// the states are CLAIMED, CLAIMABLE and LOCKED.
template <class Row>
std::vector<StageRewardRow> rowsOfFriendModel(LingqiTrack type, std::int64_t count,
                                              const std::vector<std::int64_t>& claimed) {
    std::vector<StageRewardRow> stages;
    for (const Row& table : config<Row>()) {
        const Row* row = &table;
        StageRewardRow stage{.id = row->id, .rewards = row->reward, .cond = row->cond, .type = type};
        if (row->cond <= count) {
            stage.state = std::ranges::count(claimed, row->id) > 0 ? StageState::CLAIMED : StageState::CLAIMABLE;
        }
        stages.push_back(stage);
    }
    return stages;
}

}  // namespace

// The lingqi case breaks out to the last return, so every path returns a list. A value added to
// FriendList needs its own case here and in eventOf, or it would share the lingqi list.
std::vector<Friend>& FriendModel::listOf(FriendList list) {
    switch (list) {
        case FriendList::friends: return _friends;
        case FriendList::black: return _black;
        case FriendList::apply: return _apply;
        case FriendList::lingqi: break;
    }
    return _lingqi;
}

const Event<>& FriendModel::eventOf(FriendList list) const {
    switch (list) {
        case FriendList::friends: return EVENT_FRIEND_LST;
        case FriendList::black: return EVENT_BLACK_LST;
        case FriendList::apply: return EVENT_APPLY_LST;
        case FriendList::lingqi: break;
    }
    return EVENT_LING_QI;
}

void FriendModel::setList(FriendList list, const M_Relation::FriendList& data) {
    listOf(list) = *data.friendList;
    eventOf(list).fire();
}

bool FriendModel::isFriend(RoleId roleId) const {
    return containsFriendModel(_friends, roleId);
}

bool FriendModel::isFriendBlack(RoleId roleId) const {
    return containsFriendModel(_black, roleId);
}

void FriendModel::addRoleToLst(FriendList list, const Friend& entry) {
    listOf(list).push_back(entry);
    eventOf(list).fire();
}

void FriendModel::readApplicationsAgain(const M_Relation::FriendList& data) {
    for (const Friend& entry : *data.friendList) {
        // Tested against _apply as it grows, so an id that comes twice in the reply is added once.
        // Entries already listed are kept, and none are removed.
        if (entry.roleId.has() && std::ranges::none_of(_apply, hasIdFriendModel(*entry.roleId))) {
            addRoleToLst(FriendList::apply, entry);
        }
    }
}

void FriendModel::removeRoleToLst(FriendList list, RoleId roleId) {
    std::vector<Friend>& entries = listOf(list);
    const auto found = std::ranges::find_if(entries, hasIdFriendModel(roleId));
    if (found != entries.end()) entries.erase(found);
    eventOf(list).fire();
}

// Smaller keys come first. A friend who can be given lingqi and left at 200 has (0, 1, -200), one
// who left at 100 has (0, 1, -100), and an online friend already given has (1, 0, 0), which is
// also their order. Online friends get 0 as the last part so that an old logout time cannot order
// them; equal keys keep their places. No event fires.
void FriendModel::sortFriendLst() {
    std::ranges::stable_sort(_friends, {}, [](const Friend& entry) {
        const bool online = entry.onlineStatus == 1;
        return std::tuple(entry.canSend.orElse(false) ? 0 : 1, online ? 0 : 1,
                          online ? 0 : -entry.lastLogoutTime.orElse(0));
    });
}

void FriendModel::sendLingQi(std::optional<RoleId> roleId) {
    for (Friend& entry : _friends) {
        if (roleId && *entry.roleId != *roleId) continue;
        entry.canSend = false;
        // One id marks one entry, so the search stops there. The event below fires even when
        // nobody matched.
        if (roleId) break;
    }
    EVENT_FRIEND_LST.fire();
}

void FriendModel::setTuiJianLst(const M_Relation::Recommended& data) {
    _referrals = *data.friendList;
    // A reply without a time clears the earlier one.
    _recommendTime = data.lastRecommendTime.has() ? std::optional(*data.lastRecommendTime) : std::nullopt;
}

void FriendModel::removeTuiJian(RoleId roleId) {
    std::erase_if(_referrals, hasIdFriendModel(roleId));
}

void FriendModel::setSelfStageData(const M_Relation::StageData& data) {
    _stage = data;
    EVENT_STAGE_DATA.fire();
}

std::vector<StageRewardRow> FriendModel::getSendStageInfo() const {
    // Before any stage data has come, an empty message stands in, so the rows are still built from
    // the table.
    const M_Relation::StageData stage = _stage.value_or(M_Relation::StageData{});
    return stageRows(LingqiTrack::SEND, stage.sendCount, stage.sendGotList);
}

std::vector<StageRewardRow> FriendModel::getRecvStageInfo() const {
    const M_Relation::StageData stage = _stage.value_or(M_Relation::StageData{});
    return stageRows(LingqiTrack::RECV, stage.recvCount, stage.recvGotList);
}

// Works even before stage data has come, by creating it. The id is appended unchecked; a repeated
// id changes nothing in the rows, which only ask whether it occurs.
void FriendModel::setStageDataAfterRecv(LingqiTrack type, int rewardId) {
    if (!_stage) _stage.emplace();
    auto& claimed = type == LingqiTrack::SEND ? _stage->sendGotList : _stage->recvGotList;
    std::vector<std::int64_t> ids = *claimed;
    ids.push_back(rewardId);
    claimed = ids;
}

std::vector<StageRewardRow> stageRows(LingqiTrack type, std::int64_t count, const std::vector<std::int64_t>& claimed) {
    return type == LingqiTrack::SEND ? rowsOfFriendModel<SendLingqiRow>(type, count, claimed)
                                     : rowsOfFriendModel<RecvLingqiRow>(type, count, claimed);
}

std::string onlineText(const Friend& entry, std::int64_t now) {
    if (entry.onlineStatus == 1) return "在线";
    // A missing logout time counts as 0, which makes the absence as long as now itself.
    const std::int64_t away = now - entry.lastLogoutTime.orElse(0);
    // A clock slightly behind the friend's logout still reads as a minute ago.
    const std::int64_t minutes = away >= 0 ? away / 60 : -((-away + 59) / 60);
    // The limits must be tested from small to large, and division drops the rest: 150 seconds read
    // as 2 minutes, 7199 as 1 hour. For -30 the minutes are -((30 + 59) / 60) = -1, shown as 1.
    if (away < kSecondsPerHour) return fmt::format("离线{}分钟", std::abs(minutes));
    if (away < kSecondsPerDay) return fmt::format("离线{}小时", away / kSecondsPerHour);
    if (away < 7 * kSecondsPerDay) return fmt::format("离线{}天", away / kSecondsPerDay);
    return "离线7天以上";
}

// With boxes at 100, 200, 300 and 400 on a bar 400 wide, conds 5, 10, 20 and 30 and a count of 12,
// the first two boxes add 200 and the third adds 100 * 2 / 10 = 20, so the fill is 220 / 400 =
// 0.55.
double stageBarFill(const std::vector<double>& boxX, const std::vector<std::int64_t>& conds, std::int64_t count,
                    double width) {
    // Written as a negation so that NaN is caught along with zero and negative widths, before the
    // division at the end.
    if (!(width > 0)) return 0;
    double filled = 0;
    double lastX = 0;
    std::int64_t lastCond = 0;
    for (size_t i = 0; i < std::min(boxX.size(), conds.size()); ++i) {
        const double step = boxX[i] - lastX;
        if (conds[i] <= count) {
            filled += step;
        } else if (conds[i] > lastCond && count > lastCond) {
            // Only the box next ahead gets a partial step. The condition also keeps the divisor
            // above zero.
            filled += step * static_cast<double>(count - lastCond) / static_cast<double>(conds[i] - lastCond);
        }
        // Both move on past unreached boxes too, so with rising conds the boxes after the partial
        // one add nothing.
        lastX = boxX[i];
        lastCond = conds[i];
    }
    // The clamp holds the fill at 1 when the last box lies beyond the width.
    return std::clamp(filled / width, 0.0, 1.0);
}

}  // namespace cloudstep
