/*
 * Keeps the last campaign record and answers what the windows ask, from that record and the config
 * tables. setDzzgData replaces the record, sorts its purchases by hall and only then fires
 * EVENT_DZZG, so that a listener finds both already in step. The free functions keep no state:
 * they turn record entries and table rows into percentages, prices, buff lists and rankings.
 * Several of them take the first or last matching row, so the order of the table's rows is part of
 * their result.
 */
#include "game/social/guild_dongzheng/guild_dongzheng_model.h"

#include <algorithm>
#include <charconv>

#include "game/base/fuben_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The hour and minute of a time of day; the seconds play no part.
std::pair<int, int> hourMinute(std::string_view text) {
    // Parts that are absent or not a number stay 0, since from_chars leaves its target alone on
    // failure. "9" gives 9 and 0; "12:30:15" gives 12 and 30, because the loop ends after two
    // parts.
    std::array<int, 2> parts{};
    for (int& part : parts) {
        const size_t colon = text.find(':');
        const std::string_view piece = text.substr(0, colon);
        std::from_chars(piece.data(), piece.data() + piece.size(), part);
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    return {parts[0], parts[1]};
}

// The second number of a pair, such as a price tier's cost; a shorter list counts as 0.
std::int64_t second(const std::vector<std::int64_t>& pair) {
    return pair.size() > 1 ? pair[1] : 0;
}

}  // namespace

int hpPercent(std::int64_t left, std::int64_t full) {
    if (full <= 0 || left <= 0) return 0;
    if (left >= full) return 100;
    // Rounds down, so 999 of 1000 reads 99, and 1 of 1000 reads 0 although the monster still
    // stands. Whether it stands has to be told from the HP and not from this figure.
    return static_cast<int>(left * 100 / full);
}

std::int64_t hpOf(const DzzgMonster& monster) {
    std::int64_t sum = 0;
    for (const std::int64_t hp : monster.hpInfo) sum += hp;
    return sum;
}

int stagePercent(const DzzgStage& stage) {
    std::int64_t left = 0;
    for (const DzzgMonster& monster : stage.monsters) left += hpOf(monster);
    return hpPercent(left, stage.totalHp);
}

const DzzgTimeRow& dzzgTimes() {
    return config<DzzgTimeRow>().at(-1);
}

DzzgClock dzzgClockAt(int hour, int minute) {
    const DzzgTimeRow& times = dzzgTimes();
    const auto [openH, openM] = hourMinute(times.openTime);
    const auto [closeH, closeM] = hourMinute(times.closeTime);
    // By minutes of the day, so that a campaign that opens and closes within one hour ends at its closing minute.
    const int now = hour * 60 + minute;
    // Opening 12:30 and closing 21:00 become 750 and 1260. 21:00 is still open, as 1260 <= 1260;
    // 21:01 is closed with opensToday false, and 12:29 is closed with opensToday true. The opening
    // has to come before the closing within one day.
    const int opens = openH * 60 + openM;
    const int closes = closeH * 60 + closeM;
    if (opens <= now && now <= closes) return {.open = true};
    return {.open = false, .opensToday = now < opens};
}

// The column monsterID is matched with the stage's level id; a single monster's mid is in
// monsterGroup.
std::vector<const DzzgMonsterRow*> stageMonsterRows(std::int64_t levelId) {
    return config<DzzgMonsterRow>().where([levelId](const DzzgMonsterRow& row) { return row.monsterID == levelId; });
}

const DzzgMonsterRow* monsterRowOf(std::int64_t mid) {
    return config<DzzgMonsterRow>().findIf([mid](const DzzgMonsterRow& row) { return row.monsterGroup == mid; });
}

const DzzgBuffRow* buffRow(std::int64_t buffId) {
    const DzzgBuffRow* row = config<DzzgBuffRow>().find(static_cast<int>(buffId));
    if (!row) log4misc.warn("buff {} is not in dzzg_out_buff", buffId);
    return row;
}

const DzzgShopRow* shopRow(std::int64_t buffId) {
    const DzzgShopRow* row = config<DzzgShopRow>().find(static_cast<int>(buffId));
    if (!row) log4misc.warn("offer {} is not in dzzg_shop", buffId);
    return row;
}

std::string buffPicture(const std::string& icon) {
    return fillText("res/images/icon/dzzgBuff/$1.png", icon);
}

std::string buffLine(const DzzgBuffRow& buff) {
    // The value is the attribute's second number; without one the words stand alone. With showtype
    // 1 it is in hundredths of a percent, so 550 reads "5.5%"; with any other showtype the same
    // 550 is shown as it is.
    if (buff.attribute.size() < 2) return buff.desc;
    const std::int64_t value = buff.attribute[1];
    if (buff.showtype == 1) return buff.desc + numberText(static_cast<double>(value) / 100) + "%";
    return buff.desc + numberText(value);
}

std::vector<int> monsterBuffs(const DzzgStage& stage, std::int64_t mid, bool standing,
                              const std::set<std::int64_t>& living) {
    std::vector<int> buffs;
    for (const M_GuildDzzg::StageBuff& entry : stage.buffs) {
        const DzzgConditionRow* condition = config<DzzgConditionRow>().find(static_cast<int>(entry.conditionId));
        // An entry whose condition has no row, or is of another kind than 1, gives its own
        // buffIds, whether the monster stands or not. For kind 1 the ids come from the condition's
        // row instead.
        if (!condition || condition->condition != 1) {
            for (const std::int64_t id : entry.buffIds) buffs.push_back(static_cast<int>(id));
            continue;
        }
        if (!standing) continue;
        // Met once no monster named in any group is living. With para {{11, 12}, {13}}, a living
        // 13 alone holds the buffs back, while a living 14 does not matter. An empty para is met
        // at once.
        const bool met = std::ranges::none_of(condition->para, [&](const std::vector<int>& group) {
            return std::ranges::any_of(group, [&](int monster) { return living.contains(monster); });
        });
        if (met) buffs.insert(buffs.end(), condition->buffID.begin(), condition->buffID.end());
    }
    // The rows' own buffs are added for a beaten monster too. Ids are not merged, so one that
    // comes from two sources appears twice.
    for (const DzzgMonsterRow* row : stageMonsterRows(stage.levelId)) {
        if (row->monsterGroup == mid) buffs.insert(buffs.end(), row->showbuff.begin(), row->showbuff.end());
    }
    return buffs;
}

// {7, 3, 7} gives (7, 2), (3, 1). The linear search over a vector keeps the order of first
// meeting, which a map sorted by id would lose.
std::vector<std::pair<std::int64_t, int>> countedOnce(const std::vector<std::int64_t>& ids) {
    std::vector<std::pair<std::int64_t, int>> counted;
    for (const std::int64_t id : ids) {
        const auto found = std::ranges::find(counted, id, &std::pair<std::int64_t, int>::first);
        if (found == counted.end()) {
            counted.emplace_back(id, 1);
        } else {
            ++found->second;
        }
    }
    return counted;
}

int holdingCount(const DzzgHallBuffs& halls, std::int64_t buffId) {
    int holding = 0;
    for (const std::vector<DzzgShopBuff>& hall : halls) {
        holding += static_cast<int>(std::ranges::count(hall, buffId, [](const DzzgShopBuff& b) { return *b.buffId; }));
    }
    return holding;
}

// A tier is a threshold and a cost. With tiers {1, 100} and {3, 200}, a holding of 0 or 1 costs
// 100, 2 or 3 costs 200, and 5, beyond every threshold, costs the last tier's 200. The first match
// wins, so thresholds must rise in table order. An offer without tiers costs 0.
std::int64_t offerPrice(const DzzgShopRow& offer, int holding) {
    if (offer.resourceNum.empty()) return 0;
    const auto cost = [](const std::vector<std::int64_t>& tier) { return second(tier); };
    if (holding == 0) return cost(offer.resourceNum.front());
    for (const std::vector<std::int64_t>& tier : offer.resourceNum) {
        if (!tier.empty() && tier[0] >= holding) return cost(tier);
    }
    return cost(offer.resourceNum.back());
}

const DzzgHateRow* hateRowOf(std::int64_t value) {
    const Table<DzzgHateRow>& rows = config<DzzgHateRow>();
    if (rows.empty()) return nullptr;
    const DzzgHateRow* reached = nullptr;
    // Runs through the whole table and lets a later match replace an earlier one, so the rows must
    // rise by needhatredValue. With 0, 100 and 500, a value of 250 ends on the row of 100. Null
    // comes back only from an empty table.
    for (const DzzgHateRow& row : rows) {
        if (row.needhatredValue <= value) reached = &row;
    }
    return reached ? reached : &rows.front();
}

std::vector<GoodsAmounts> rankRewards() {
    std::vector<GoodsAmounts> byRank;
    for (const DzzgHurtOrderRow& row : config<DzzgHurtOrderRow>()) {
        if (row.rankRange.empty()) continue;
        const int last = row.rankRange.size() > 1 ? row.rankRange[1] : row.rankRange[0];
        // A range {4, 6} adds its reward three times, and {1} once. A rank is known only by its
        // place in the result, so the ranges must start at 1 and follow one another without gap or
        // overlap; otherwise all later rewards shift.
        for (int rank = row.rankRange[0]; rank <= last; ++rank) byRank.push_back(row.rankReward);
    }
    return byRank;
}

std::vector<DzzgHurtEntry> sortedHurt(const DzzgRecord& record) {
    std::vector<DzzgHurtEntry> entries =
        record.hurtSort.has() ? std::vector<DzzgHurtEntry>(record.hurtSort->list) : std::vector<DzzgHurtEntry>();
    // The sort is stable, so entries of equal damage keep the order in which the server sent them.
    std::ranges::stable_sort(entries, std::greater<>(), [](const DzzgHurtEntry& e) { return e.hurtValue.orElse(0); });
    return entries;
}

std::string chapterNumeral(std::int64_t chapterId) {
    const DzzgChapterRow* row = config<DzzgChapterRow>().find(static_cast<int>(chapterId));
    // A chapter without a row is numbered by its id.
    return getNumberChineseStr(row ? row->idx : chapterId);
}

void DongzhengModel::setDzzgData(const DzzgRecord& record) {
    _record = record;
    // The halls are rebuilt from nothing, or each new record would add its purchases to the old
    // ones. Branch 1 goes to place 0; an entry with a branch outside 1 to kBranches stays in the
    // record but reaches no hall.
    _halls = {};
    for (const DzzgShopBuff& buff : record.shopBuffs) {
        if (buff.branch >= 1 && buff.branch <= GuildConst::kBranches) _halls[buff.branch - 1].push_back(buff);
    }
    EVENT_DZZG.fire();
}

GoodsAmounts DongzhengModel::getDZDropAward() const {
    const RoleModel& role = model<RoleModel>();
    const std::int64_t day = serverDay(role.getServerTime(), role.getServerOpenTime());
    const std::int64_t level = model<GuildModel>().getTechnologrLv(GuildConst::DONGZHENGDROP);
    // Rows are keyed one above the technology's level, so level 0 reads row 1. A level without a
    // row drops nothing.
    const DzzgDropShowRow* row = config<DzzgDropShowRow>().find(static_cast<int>(level + 1));
    if (!row) return {};
    return row->onDay(day);
}

EventWindow DongzhengModel::isGuildDzShowTime() {
    const DzzgTimeRow& times = dzzgTimes();
    // A time that cannot be read counts as moment 0.
    return {.start = timeStr2Int(times.openTime).value_or(0), .end = timeStr2Int(times.closeTime).value_or(0)};
}

std::optional<std::int64_t> DongzhengModel::timeStr2Int(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<std::int64_t> seconds = parseTimeOfDay(text);
    if (!seconds) return std::nullopt;
    // The seconds are added to the server's day, so "01:30" is 5400 seconds into it.
    return serverTime().getDayTime() + *seconds;
}

}  // namespace cloudstep
