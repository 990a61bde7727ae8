/*
 * Holds the city defence's state and works out what the windows show from it and the config
 * tables. Replies are filtered on entry, so that stored monsters and records name a known hall and
 * stored monsters have a look to show. Setters that change what is on screen then fire an event,
 * and listeners read the result through the getters. Targets are not stored with a state: it is
 * worked out on each call from the hall values and the claimed ids. A fight copies what it needs
 * from the monster before that monster may leave the list.
 */
#include "game/social/guild_xiqi/guild_xiqi_model.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "game/activities/activity/activity_model.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "game/social/guild/guild_const.h"
#include "runtime/log.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// Code that indexes `_halls` with hall - 1 relies on this check to stay inside the array.
bool knownHall(std::int64_t hall) {
    return hall >= GuildConst::QINGLONG && hall <= GuildConst::XUANWU;
}

// A target's own measure: the alliance's total for type 1, the lowest hall for the others.
std::int64_t measureOf(const XiQiModel& model, const GuardCityRewardRow& row) {
    // With halls at 10, 20, 30 and 5, a type 1 target is measured by 65 and the others by 5, so
    // one weak hall holds the latter back.
    return row.type == 1 ? model.getHaveDao() : model.getMinMorals();
}

// A row that names no activity is always listed.
bool listed(const GuardCityRewardRow& row) {
    return !row.isActOpen || model<ActivityModel>().IsVisibleFuManReward(*row.isActOpen);
}

// The goods of a reward list that the goods table has; the others are logged and left out.
GoodsAmounts knownGoods(const GoodsAmounts& goods) {
    // Order is kept and equal goods are not merged, so the same goods from two sources appear
    // twice.
    GoodsAmounts known;
    for (const GoodsAmount& each : goods) {
        if (config<GoodsRow>().find(each.goodsId)) {
            known.push_back(each);
        } else {
            log4misc.warn("goods {} of the city defence is not in goods", each.goodsId.value());
        }
    }
    return known;
}

}  // namespace

std::optional<Amount> hpOf(const Field<std::string>& hp) {
    if (!hp.has()) return std::nullopt;
    const std::string& text = *hp;
    Amount value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a", an empty text and a value too large for Amount
    // all give none rather than a partial number.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int hpPercent(const Field<std::string>& current, const Field<std::string>& full) {
    const std::optional<Amount> whole = hpOf(full);
    if (!whole || *whole <= 0) return 0;
    // An absent or unreadable current HP counts as 0, and one above the full HP counts as full,
    // which keeps the result within 0 to 100.
    const Amount left = std::clamp<Amount>(hpOf(current).value_or(0), 0, *whole);
    // The product is taken in 128 bits because a large HP times 100 could overflow 64. Division
    // rounds down: 999 of 1000 reads 99, and 5 of 1000 reads 0 although the monster still lives.
    return static_cast<int>(static_cast<__int128>(left) * 100 / *whole);
}

// Found at 1000 with a stay of 3600, a monster has 600 seconds left at 4000. A quality without a
// row gives a stay of 0, so such a monster is already due at its finding time. The result may be
// negative.
std::int64_t secondsLeft(const GuardMonster& monster, std::int64_t now) {
    return monster.findTime.orElse(0) + XiQiModel::getLastTime(static_cast<int>(monster.findRoleQuality.orElse(0))) -
           now;
}

std::string timeLeftText(std::int64_t seconds) {
    return countdownText(std::max<std::int64_t>(0, seconds), "%H:%M:%S");
}

bool inRange(const std::vector<std::int64_t>& range, std::int64_t rank) {
    // {4, 10} holds 4 to 10 and {11} holds 11 and later; an empty range holds nothing.
    if (range.empty() || rank < range.front()) return false;
    return range.size() == 1 || rank <= range[1];
}

std::optional<MonsterLook> monsterLookOf(std::int64_t groupId) {
    // Two lookups in turn: the group gives the id of the monster shown, and that id gives the row.
    // An id of 0 stands for no group, so the second lookup is skipped.
    const int showId = XiQiModel::getMonsterShowId(groupId);
    const MonsterRow* shown = showId ? config<MonsterRow>().find(showId) : nullptr;
    if (!shown) {
        log4misc.warn("monster group {} of the city defence has no monster to show", groupId);
        return std::nullopt;
    }
    return MonsterLook{.name = shown->name, .quality = shown->quality > 0 ? shown->quality : 1, .model = shown->model};
}

void XiQiModel::setOnGuardMonsters(const M_GuardCity::MonsterList& reply) {
    // The new list is built aside and then replaces the old one whole. Even an empty reply leaves
    // a list present, which is how callers tell "no monsters" from "not yet told".
    std::vector<GuardMonster> kept;
    for (const GuardMonster& monster : *reply.list) {
        if (!knownHall(monster.branch.orElse(0))) {
            log4misc.warn("monster {} of the city defence names hall {}", monster.id.orElse(0),
                          monster.branch.orElse(0));
            continue;
        }
        // A monster without a look is left out here, after monsterLookOf has logged it.
        if (monsterLookOf(monster.mgId.orElse(0))) kept.push_back(monster);
    }
    _monsters = std::move(kept);
    _moralVal = reply.moralVal.orElse(0);
    EVENT_UPDATA_GUARD.fire();
}

void XiQiModel::setReqMoralRewardInfo(const M_GuardCity::RewardInfo& reply) {
    // The reply replaces both the claimed ids and the hall values. Halls it does not mention go
    // back to 0, which also pulls the lowest hall down to 0.
    _claimed.clear();
    for (const std::int64_t id : *reply.gotList) _claimed.insert(static_cast<int>(id));
    _halls = {};
    for (const auto& [hall, moral] : *reply.branchMorals) {
        if (knownHall(hall)) {
            _halls[static_cast<size_t>(hall - 1)] = moral.moralVal.orElse(0);
        } else {
            log4misc.warn("the city defence's moral values name hall {}", hall);
        }
    }
    EVENT_UPDATA_BRANCH.fire();
}

void XiQiModel::setOnReqMoralRecord(const M_GuardCity::RecordList& reply) {
    _records.clear();
    for (const GuardRecord& record : *reply.list) {
        if (knownHall(record.branch.orElse(0))) {
            _records.push_back(record);
        } else {
            log4misc.warn("a moral record of the city defence names hall {}", record.branch.orElse(0));
        }
    }
    // The tuple is compared field by field, so a later field matters only when the earlier ones
    // are equal. Absent fields count as 0.
    const auto key = [](const GuardRecord& r) {
        return std::tuple(r.moralVal.orElse(0), r.moralTime.orElse(0), r.branch.orElse(0), r.quality.orElse(0));
    };
    // The comparison is reversed to put the largest key first, and records with equal keys keep
    // the server's order.
    std::ranges::stable_sort(_records, [&](const GuardRecord& a, const GuardRecord& b) { return key(a) > key(b); });
}

// The pointer leads into the stored list, so it must not be kept across a call that replaces the
// list or erases from it.
const GuardMonster* XiQiModel::findMonster(std::int64_t id) const {
    if (!_monsters) return nullptr;
    const auto found = std::ranges::find_if(*_monsters, [id](const GuardMonster& m) { return m.id.orElse(0) == id; });
    return found == _monsters->end() ? nullptr : &*found;
}

void XiQiModel::setOnReqMonsterInfo(const GuardMonster& reply, std::int64_t id) {
    if (_monsters && !_monsters->empty()) {
        const auto found =
            std::ranges::find_if(*_monsters, [id](const GuardMonster& m) { return m.id.orElse(0) == id; });
        if (found != _monsters->end()) {
            // Only the HP is copied from the reply; the other fields of the stored monster stay as
            // the list gave them.
            if (reply.curHp.has()) {
                found->curHp = reply.curHp;
            } else {
                _monsters->erase(found);
            }
        }
    }
    // Fired even when the monster was not in the list, so listeners refresh after each accepted
    // reply.
    EVENT_UPDATA_MONSTER.fire();
}

void XiQiModel::setUpdataMaster(std::int64_t now) {
    // A monster with exactly 0 seconds left is dropped too. The event below fires whether or not
    // one was.
    if (_monsters) std::erase_if(*_monsters, [now](const GuardMonster& m) { return secondsLeft(m, now) <= 0; });
    EVENT_UPDATA_MONSTER.fire();
}

// getBattleReward picks its row by this quality and its column by this challenge type, so both
// must be set for the fight before the reward is read.
void XiQiModel::setSaveQuality(int quality, int chalType) {
    _quality = quality;
    _chalType = chalType;
}

void XiQiModel::setSaveData(const M_GuardCity::Fight& reply, const M_GuardCity::Challenge& request) {
    // What was remembered of the last monster fought goes, so that a monster gone from the list meanwhile is not
    // taken for it.
    _fight = XiqiFight{.reply = reply};
    if (_monsters) {
        const auto found = std::ranges::find_if(
            *_monsters, [&](const GuardMonster& m) { return m.id.orElse(0) == request.mId.orElse(0); });
        if (found != _monsters->end()) {
            // The HP, hall and group are handled while `found` is still valid; the erase below
            // ends that. If the monster is no longer listed, the hall stays 1 and the group stays
            // empty.
            found->curHp = reply.leftHp;
            _fight->branch = static_cast<int>(found->branch.orElse(1));
            _fight->groupId = found->mgId.orElse(0);
            const std::optional<Amount> left = hpOf(reply.leftHp);
            // The monster leaves on a result of 2, and also when the HP left is absent, unreadable
            // or not above 0.
            if (reply.ret.orElse(0) == 2 || !left || *left <= 0) _monsters->erase(found);
        }
    }
    EVENT_UPDATA_BATTLE.fire();
}

GoodsAmounts XiQiModel::getBattleReward() const {
    GoodsAmounts rewards;
    if (_fight && _fight->reply.moralVal.orElse(0) != 0) {
        rewards.push_back({getMoralValGoodId(), _fight->reply.moralVal.orElse(0)});
    }
    if (const GuardCityRow* row = config<GuardCityRow>().find(_quality)) {
        // Type 2 takes the full challenge's reward and any other type the normal one. With 50
        // moral value gained and type 2, the list is 50 of the moral goods, then
        // fullChallengeReward.
        const GoodsAmounts& table = _chalType == 2 ? row->fullChallengeReward : row->normalChallengeReward;
        rewards.insert(rewards.end(), table.begin(), table.end());
    }
    return knownGoods(rewards);
}

GoodsAmounts XiQiModel::getSuccessReward(int quality, bool finderHall) {
    const GuardCityRow* row = config<GuardCityRow>().find(quality);
    // A quality without a row yields an empty list, not a failure.
    if (!row) return {};
    GoodsAmounts rewards = row->defeatRewardPrestige;
    rewards.insert(rewards.end(), row->defeatRewardEXP.begin(), row->defeatRewardEXP.end());
    if (finderHall) rewards.insert(rewards.end(), row->sameAsFindReward.begin(), row->sameAsFindReward.end());
    return knownGoods(rewards);
}

void XiQiModel::setOnReqMoralReward(int id) {
    // The ids form a set, so marking a target twice changes nothing.
    _claimed.insert(id);
    EVENT_GET_REWARD.fire();
}

void XiQiModel::setOneKeyMoralReward() {
    // getRewardConf returns its own list, so adding claimed ids during the loop does not disturb
    // it. Only targets listed at this moment are marked, and the event fires once after the loop.
    for (const MoralTarget& target : getRewardConf()) {
        if (target.state == MoralTarget::claimable) _claimed.insert(target.row->id);
    }
    EVENT_GET_REWARD.fire();
}

bool XiQiModel::isCanOneKey() const {
    // Built on the same list as the popup, so a target that is hidden or gives unknown goods does
    // not count as claimable.
    return std::ranges::any_of(getRewardConf(),
                               [](const MoralTarget& target) { return target.state == MoralTarget::claimable; });
}

std::int64_t XiQiModel::getHaveDao() const {
    std::int64_t total = 0;
    for (const std::int64_t hall : _halls) total += hall;
    return total;
}

std::int64_t XiQiModel::getBranchMorals(int hall) const {
    // An unknown hall reads 0 instead of reaching outside the array.
    return knownHall(hall) ? _halls[static_cast<size_t>(hall - 1)] : 0;
}

std::int64_t XiQiModel::getMinMorals() const {
    // The array has a fixed size and is never empty, so there is always an element to read. It
    // gives 0 until all four halls have a value.
    return *std::ranges::min_element(_halls);
}

std::vector<MoralTarget> XiQiModel::getRewardConf() const {
    std::vector<MoralTarget> targets;
    for (const GuardCityRewardRow& row : config<GuardCityRewardRow>()) {
        if (!listed(row)) continue;
        if (!config<GoodsRow>().find(row.goodsId)) {
            log4misc.warn("reward target {} of the city defence gives goods {} that no row has", row.id,
                          row.goodsId.value());
            continue;
        }
        // Being reached is tested before being claimed. At a target of 100, a value of 80 is
        // locked whatever the claimed ids say, while 120 is claimed or claimable by them.
        const std::int64_t value = measureOf(*this, row);
        const bool reached = value >= row.moralVal;
        const MoralTarget::State state = !reached              ? MoralTarget::locked
                                         : isGetReward(row.id) ? MoralTarget::claimed
                                                               : MoralTarget::claimable;
        // The target keeps a pointer to the config row, not a copy, so it relies on the table
        // staying in place.
        targets.push_back({.row = &row, .state = state, .value = value});
    }
    // The numbers of the State enum give the order of the groups, so changing them would reorder
    // the popup. Equal orders fall back to the row id.
    std::ranges::stable_sort(targets, {},
                             [](const MoralTarget& t) { return std::tuple(t.state, t.row->order, t.row->id); });
    return targets;
}

std::optional<GoodsAmounts> XiQiModel::getRankReward(std::int64_t rank, bool isGuild) {
    std::vector<const GuardCityRankRow*> rows;
    for (const GuardCityRankRow& row : config<GuardCityRankRow>()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [](const GuardCityRankRow* row) { return row->id; });
    const auto rangeOf = [isGuild](const GuardCityRankRow* row) -> const std::vector<std::int64_t>& {
        return isGuild ? row->rankRange : row->selfRankRange;
    };
    const auto rewardOf = [isGuild](const GuardCityRankRow* row) {
        return isGuild ? row->rankReward : row->selfRankReward;
    };
    // Rows without a range for this ranking go first, so that the last one left is a real final
    // tier and calling front() on its range is valid.
    std::erase_if(rows, [&](const GuardCityRankRow* row) { return rangeOf(row).empty(); });
    if (rows.empty()) return std::nullopt;
    const GuardCityRankRow* last = rows.back();
    // The last row by id is open-ended, even if it names an end. With {1}, {2, 3} and {4, 10},
    // rank 50 still gets the reward of {4, 10}.
    if (rank >= rangeOf(last).front()) return knownGoods(rewardOf(last));
    for (const GuardCityRankRow* row : rows) {
        const std::vector<std::int64_t>& range = rangeOf(row);
        // Before the last row, a single number means that rank alone, unlike in inRange. A rank in
        // a gap between rows, or below the first, finds none.
        const std::int64_t top = range.size() > 1 ? range[1] : range.front();
        if (rank >= range.front() && rank <= top) return knownGoods(rewardOf(row));
    }
    return std::nullopt;
}

// Lists the rows in id order with their ranges as written; a row that has no range for the chosen
// ranking is skipped.
std::vector<GuardRankReward> XiQiModel::getRankRewardConf(bool isGuild) {
    std::vector<const GuardCityRankRow*> rows;
    for (const GuardCityRankRow& row : config<GuardCityRankRow>()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [](const GuardCityRankRow* row) { return row->id; });
    std::vector<GuardRankReward> shown;
    for (const GuardCityRankRow* row : rows) {
        const std::vector<std::int64_t>& range = isGuild ? row->rankRange : row->selfRankRange;
        if (range.empty()) continue;
        shown.push_back(
            {.rankRange = range, .rankReward = knownGoods(isGuild ? row->rankReward : row->selfRankReward)});
    }
    return shown;
}

int XiQiModel::getMonsterShowId(std::int64_t groupId) {
    const MonsterGroupRow* group = config<MonsterGroupRow>().find(static_cast<int>(groupId));
    return group ? group->showId : 0;
}

std::int64_t XiQiModel::getLastTime(int quality) {
    const GuardCityRow* row = config<GuardCityRow>().find(quality);
    // The 0 makes secondsLeft treat a monster of unknown quality as having no stay.
    return row ? row->lastTime : 0;
}

GoodsId XiQiModel::getGuardGoodId() {
    return commonConfig<GoodsId>("guardGood");
}

// getBattleReward puts the moral value gained under these goods, and knownGoods drops that entry
// if they have no row.
GoodsId XiQiModel::getMoralValGoodId() {
    return commonConfig<GoodsId>("guildMoralValGoodsId");
}

}  // namespace cloudstep
