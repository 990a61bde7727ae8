/*
 * Holds the palace's state: the record with monsters and tokens, the summary of the player's own
 * team, the full team record, the list of other teams, a preview, and the waits between
 * invitations. The controller calls the update methods, which change the state and then fire the
 * matching event. Summary and team record may be one shared object or two separate ones, so code
 * that changes members has to cope with both. The static methods only read tables and work out
 * prices and texts.
 */
#include "game/challenges/ziwei/ziwei_model.h"

#include <algorithm>

#include "game/base/quality.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {

const ZwgBaseRow& ZiweiModel::getZwgBaseConfig() {
    // All of the palace's settings are read from row 1.
    return config<ZwgBaseRow>().at(1);
}

std::int64_t ZiweiModel::getZwgSearchCost(std::int64_t count) {
    const auto& steps = getZwgBaseConfig().searchCostNum;
    // `count` is the number of searches already made; the price is for the next one. With steps
    // {5, 10} and {10, 20}, a count of 4 costs 10, a count of 5 costs 20, and a count of 12 lies
    // past the last step and keeps its price of 20. The steps must be in rising order, since the
    // first match wins.
    const std::int64_t next = count + 1;
    for (const auto& [bound, price] : steps) {
        if (next <= bound) return price;
    }
    return steps.empty() ? 0 : steps.back().second;
}

const MonsterGroupRow* ZiweiModel::getMonsterGroup(int groupId) {
    return config<MonsterGroupRow>().find(groupId);
}

// Slots and teams store a monster group, not a monster: the group's showId leads to the row to
// display. Callers must expect null.
const MonsterRow* ZiweiModel::shownMonster(int groupId) {
    const MonsterGroupRow* group = getMonsterGroup(groupId);
    return group ? config<MonsterRow>().find(group->showId) : nullptr;
}

const ZwgMonsterRow* ZiweiModel::getZwgMonsterConfig(int groupId) {
    for (const ZwgMonsterRow& row : config<ZwgMonsterRow>()) {
        // Rows without a weight pair are skipped, since reading the first pair of an empty list
        // would be undefined.
        if (!row.qualityWeight1.empty() && row.qualityWeight1.front().first == groupId) return &row;
    }
    return nullptr;
}

std::int64_t ZiweiModel::refreshPrice(bool orange, bool targeted) {
    const ZwgBaseRow& base = getZwgBaseConfig();
    // Targeted comes first: when both flags are set, the targeted price applies.
    if (targeted) return base.assignOrangeCost.second;
    return orange ? base.orangeCost.second : base.refreshCost.second;
}

std::int64_t ZiweiModel::oneKeyPrice(const TokenBoard& board, std::int64_t triesLeft) {
    // Each place filled spends one try, so the smaller of the two counts: six entries leave room
    // for 3, and with 5 tries left the price is three times the orange one. A negative number of
    // tries counts as 0.
    const std::int64_t spent = std::min<std::int64_t>(board.room(), std::max<std::int64_t>(0, triesLeft));
    return spent * getZwgBaseConfig().orangeCost.second;
}

std::string ZiweiModel::teamNotice(const M_ZWG::Team& team) {
    // The first member is taken for the leader; with no members the name is empty and the quality
    // 1. The name is escaped because the notice is markup, and a typed tag would otherwise take
    // effect.
    const M_ZWG::Member* leader = team.members->empty() ? nullptr : &team.members->front();
    const MonsterRow* monster = shownMonster(static_cast<int>(team.monsterId.orElse(0)));
    return fillText(
        "<font color=#FFF177><font color=$1 outline=#000000,2>$2</font>创建了<font color=$3 "
        "outline=#000000,2>$4</font>队伍</font>",
        getQuality16Color(leader ? leader->quality.orElse(1) : 1), escapeText(leader ? *leader->nickname : ""),
        getQuality16Color(monster ? monster->quality : 1), monster ? monster->name : std::string());
}

M_ZWG::Palace& ZiweiModel::palace() {
    // Makes an empty record when none was loaded. From then on the methods that check for a
    // record, such as updateSynData, take their input in.
    if (!_zwg) _zwg.emplace();
    return *_zwg;
}

void ZiweiModel::updateZwgData(M_ZWG::Palace data) {
    // The summary lives beside the record, so that a join can share it with the team record.
    _summary = data.teamData.has() ? std::make_shared<M_ZWG::Team>(*data.teamData) : nullptr;
    // Removed from the record so that the team has one home only: later changes reach the summary,
    // and a copy left here would go stale.
    data.teamData.unset();
    _zwg = std::move(data);
    EVENT_UPDATE_DATA.fire();
}

TokenBoard ZiweiModel::board() const {
    // Before the first load this is an empty list, so all nine places read as missing.
    return TokenBoard(_zwg ? *_zwg->xinwuList : std::vector<M_ZWG::Xinwu>{});
}

void ZiweiModel::updateZwgMonsterLs(std::vector<M_ZWG::Monster> monsters) {
    palace().monsterList = std::move(monsters);
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::updateChalResult(const ZwgChalResult& result) {
    // A player who joined from chat may fight before the palace was ever loaded: the lists are made then.
    M_ZWG::Palace& record = palace();
    if (result.xinwu) TokenBoard::placeToken(record.xinwuList.edit(), *result.xinwu);
    if (result.refData) {
        const std::int64_t index = result.refData->index.orElse(0);
        std::vector<M_ZWG::Monster>& slots = record.monsterList.edit();
        // The index counts from 1 and other values are ignored. A short list grows first: index 3
        // with one slot filled makes three slots, the second left blank.
        if (index >= 1 && index <= 3) {
            if (std::ssize(slots) < index) slots.resize(static_cast<std::size_t>(index));
            slots[static_cast<std::size_t>(index - 1)] = {.monsterId = *result.refData->monsterId,
                                                          .refreshId = *result.refData->refreshId};
        }
    }
    // Only a win drops the summary; after a loss the team stays.
    if (result.ret == kWon) _summary.reset();
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::setZwgXinwuData(std::optional<std::vector<M_ZWG::Xinwu>> list) {
    palace().xinwuList = list.value_or(std::vector<M_ZWG::Xinwu>{});
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::updateSearchData(const std::vector<M_ZWG::Xinwu>& list, bool search) {
    M_ZWG::Palace& record = palace();
    record.xinwuList = list;
    // Only a single search counts towards the price steps; a missing count starts at 0 and becomes
    // 1.
    if (search) record.searchCount = record.searchCount.orElse(0) + 1;
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::updateTimeOutRefresh(const M_ZWG::AutoRefresh& refresh) {
    // Without a loaded record there is nothing to refresh, and no event goes out.
    if (!_zwg) return;
    _zwg->monsterList = *refresh.monsterList;
    _zwg->lastRefTime = *refresh.lastRefTime;
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::updateSynData(const M_ZWG::Palace& fields) {
    if (_zwg) {
        // A sync carries only some of the fields; those absent keep their old value. A team goes
        // into the summary, not into the record.
        if (fields.monsterList.has()) _zwg->monsterList = *fields.monsterList;
        if (fields.xinwuList.has()) _zwg->xinwuList = *fields.xinwuList;
        if (fields.lastRefTime.has()) _zwg->lastRefTime = *fields.lastRefTime;
        if (fields.searchCount.has()) _zwg->searchCount = *fields.searchCount;
        if (fields.teamData.has()) _summary = std::make_shared<M_ZWG::Team>(*fields.teamData);
    }
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::updateZwgLeaveTeam() {
    if (_zwg) _summary.reset();
    EVENT_UPDATE_DATA.fire();
}

void ZiweiModel::setZwgTeamData(ZwgTeamPtr team) {
    // Makes sure a record exists, because updateZwgLeaveTeam clears the summary only when there is
    // one.
    palace();
    _summary = std::move(team);
}

void ZiweiModel::updateTeamDiss(const std::string& teamUid) {
    palace();
    _summary.reset();
    // The uid serves to take the team off the list of other teams; if it is not listed there, the
    // list stays as it is.
    const auto found =
        std::ranges::find_if(_teams, [&](const M_ZWG::ListEntry& entry) { return *entry.teamUid == teamUid; });
    if (found != _teams.end()) _teams.erase(found);
}

void ZiweiModel::updateZwgTeamData(ZwgTeamPtr team, std::optional<int> slot) {
    _team = std::move(team);
    // Only a team just created comes with a slot. The new summary notes its uid, its leader and
    // the refresh id of that slot, slot 2 being index 1. Without a slot the summary is left alone.
    if (_zwg && slot && _team) {
        auto summary = std::make_shared<M_ZWG::Team>();
        summary->teamUid = *_team->teamUid;
        if (!_team->members->empty()) summary->teamLeader = *_team->members->front().roleId;
        const auto& slots = *_zwg->monsterList;
        if (*slot >= 1 && *slot <= std::ssize(slots)) {
            summary->refreshId = *slots[static_cast<std::size_t>(*slot - 1)].refreshId;
        }
        _summary = std::move(summary);
    }
    EVENT_TEAM_DATA.fire();
}

void ZiweiModel::setZwgTeamPsw(std::optional<std::string> pwd) {
    if (!_team) return;
    if (pwd) {
        _team->pwd = *pwd;
    } else {
        // No code is stored as an unset field, which differs from a code that is an empty string.
        _team->pwd.unset();
    }
}

namespace {

void removeMember(M_ZWG::Team& team, std::int64_t roleId) {
    std::vector<M_ZWG::Member>& members = team.members.edit();
    const auto found =
        std::ranges::find_if(members, [&](const M_ZWG::Member& member) { return member.roleId == roleId; });
    // A role that is not in the team changes nothing.
    if (found != members.end()) members.erase(found);
}

}  // namespace

void ZiweiModel::updateLeaveTeam(std::int64_t roleId) {
    if (_summary && _summary->members.has()) removeMember(*_summary, roleId);
    // Once shared the member is gone from both already.
    if (_team && _team != _summary && _team->members.has()) removeMember(*_team, roleId);
    EVENT_TEAM_DATA.fire();
}

// The flag is set on the member in the summary; when the team record is the same object it shows
// there too.
void ZiweiModel::updateMbrFinish(std::int64_t roleId) {
    if (_summary && !_summary->members->empty()) {
        for (M_ZWG::Member& member : _summary->members.edit()) {
            if (member.roleId == roleId) member.finish = true;
        }
    }
    EVENT_TEAM_DATA.fire();
}

void ZiweiModel::updateOtherTeamLs(std::vector<M_ZWG::ListEntry> list) {
    _teams = std::move(list);
    EVENT_TEAM_LIST.fire();
}

void ZiweiModel::updateZwgTeamJoin(M_ZWG::Team team) {
    // Kept apart from _team, so that looking at another team does not overwrite the player's own.
    _preview = std::move(team);
    EVENT_TEAM_JOIN.fire();
}

void ZiweiModel::updateTimedown(std::int64_t roleId) {
    // Inviting the same player again starts their wait afresh.
    _locks[roleId] = kInviteLock;
    EVENT_INVITE_TIME.fire();
    // One ticker serves all locks. The old one must be unbound first, or two would run and count
    // each lock down twice a second.
    if (_ticker) timer().unbind(*_ticker);
    _ticker = timerRepeats(1, [this] { updateInviteTimes(); });
}

void ZiweiModel::updateInviteTimes() {
    // The ticker stops itself on the first tick that finds no lock left, which is the one after
    // the last lock ran out.
    if (_locks.empty()) {
        if (_ticker) timer().unbind(*_ticker);
        _ticker.reset();
        return;
    }
    for (auto lock = _locks.begin(); lock != _locks.end();) {
        // A lock at 2 drops to 1 and stays; on the next tick it reaches 0, is erased, and the
        // event fires for it. erase returns the following lock, so the loop goes on without using
        // a dead iterator.
        if (--lock->second > 0) {
            ++lock;
            continue;
        }
        lock = _locks.erase(lock);
        EVENT_INVITE_TIME.fire();
    }
}

}  // namespace cloudstep
