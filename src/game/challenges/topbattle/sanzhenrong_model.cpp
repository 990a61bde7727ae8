/*
 * Holds the player's score data, the groups as last sent and the state of one match, and looks up
 * stages and rewards in the config tables. takeEmbattle keeps the raw groups, which the xinfa
 * queries walk, and also flattens them into _members, which takeStep counts to see whether a group
 * is empty. A match passes through setEnemy, setResult, takeStep for each step and finishMatch,
 * all sharing _result, _running, _step and _open. The score change outlives finishMatch and enters
 * the score only through resetSzrScore.
 */
#include "game/challenges/topbattle/sanzhenrong_model.h"

#include <algorithm>

#include "game/base/goods/goods_info.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr int kBadgeSpan = 5;
constexpr int kFirstBadgeQuality = 2;
constexpr int kLastBadgeQuality = 6;

bool blank(const M_ThreeLineup::Data& reply) {
    return !reply.score.has() && !reply.gotDaily.has() && !reply.sectionRewards.has() && !reply.todayScore.has() &&
           !reply.delTodayScore.has();
}

std::optional<Amount> optionalOf(const Field<std::int64_t>& field) {
    return field.has() ? std::optional<Amount>(*field) : std::nullopt;
}

}  // namespace

// Score, daily mark and section rewards keep their old values when the reply lacks them, but the
// two today scores are replaced each time, so a reply without them clears them. A blank reply
// returns before any of this and leaves everything as it was.
bool SanzhenrongModel::takeData(const M_ThreeLineup::Data& reply) {
    if (blank(reply)) return false;
    if (reply.score.has()) _score = *reply.score;
    if (reply.gotDaily) _gotDaily = true;
    if (reply.sectionRewards.has()) _rewarded = *reply.sectionRewards;
    _todayScore = optionalOf(reply.todayScore);
    _delTodayScore = optionalOf(reply.delTodayScore);
    EVENT_REWARD.fire();
    return true;
}

void SanzhenrongModel::onSynData(const M_ThreeLineup::Sync& push) {
    if (!push.gotDaily) return;
    _gotDaily = true;
    EVENT_REWARD.fire();
}

// Relies on the rows standing by rising score, as the loop stops at the first row above the given
// score. With stages from 0, 100 and 200, a score of 150 gives the second. A score below the first
// row still gives the first; null comes back only for an empty table.
const ThreeLineupLevelRow* SanzhenrongModel::getStageDateByScore(Amount score) {
    const Table<ThreeLineupLevelRow>& stages = getSZRStageConf();
    if (stages.empty()) return nullptr;
    const ThreeLineupLevelRow* stage = &*stages.begin();
    for (const ThreeLineupLevelRow& row : stages) {
        if (row.score > score) break;
        stage = &row;
    }
    return stage;
}

const ThreeLineupLevelRow* SanzhenrongModel::nextStage(const ThreeLineupLevelRow& stage) {
    return getSZRStageConf().find(stage.id + 1);
}

std::string SanzhenrongModel::getStageImgTitleByQuality(int quality) {
    if (quality < kFirstBadgeQuality || quality > kLastBadgeQuality) return {};
    // Quality 2 gives 6238_name.png and quality 6 gives 6242_name.png; the range check above keeps
    // other numbers from naming a picture.
    return fillText("res/csbimages/sanzhenrong/$1_name.png", 6236 + quality);
}

std::string SanzhenrongModel::getArtLabByQuality(int quality) {
    if (quality < kFirstBadgeQuality || quality > kLastBadgeQuality) return {};
    // The two zeros belong to the pattern, so quality 2 gives dfdj_0043.png.
    return fillText("res/csbimages/font/dfdj_00$1.png", 41 + quality);
}

// Counts down from 5 to 1 within each run of five stages: stage 1 gives 5, stage 5 gives 1, and
// stage 6 starts again at 5. A remainder of 0 is read as 5, or stage 5 would give 6.
int SanzhenrongModel::badgeNumber(int stageId) {
    const int within = stageId % kBadgeSpan == 0 ? kBadgeSpan : stageId % kBadgeSpan;
    return kBadgeSpan + 1 - within;
}

// Rebuilds _members from the seats, with level, quality and name from the bag item and fight point
// from the lineup grid. A seat without a disciple is skipped and takes no number.
bool SanzhenrongModel::takeEmbattle(const M_ThreeLineup::Embattle& reply) {
    _groups = reply;
    _members.clear();
    const LineupModel& lineup = model<LineupModel>();
    const BagModel& bag = model<BagModel>();
    int groupId = 0;
    for (const M_ThreeLineup::Group& group : *reply.embattle) {
        ++groupId;
        int count = 0;
        for (const M_ThreeLineup::Seat& seat : *group.list) {
            const GridId gridId(static_cast<int>(*seat.idx));
            const LineupGrid* grid = lineup.getDiscipleDataFormIndex(gridId);
            if (!grid || !*grid->discItemId) continue;
            ++count;
            const Item* item = bag.getGoodsInfoByItemId(*grid->discItemId);
            // Stops at the first disciple the bag does not hold; the caller then fires no change
            // event.
            if (!item) return false;
            // idx restarts in each group while dataIdx runs on through all of them: after two
            // members in group 1, the first of group 2 has idx 1 and dataIdx 3.
            _members.push_back({.confId = *item->goodsId,
                                .level = static_cast<int>(*item->discipleData->level),
                                .quality = static_cast<int>(*item->discipleData->quality),
                                .name = getGoodsName(*item->goodsId),
                                .fightPoint = *grid->fightPoint,
                                .groupId = groupId,
                                .idx = count,
                                .lineupIdx = gridId,
                                .xinfaType = static_cast<int>(*seat.xinfaType),
                                .dataIdx = static_cast<int>(_members.size()) + 1});
        }
    }
    return true;
}

int SanzhenrongModel::getLineupOnceNumByGroupId(int groupId) const {
    return static_cast<int>(
        std::ranges::count_if(_members, [groupId](const SzrMember& member) { return member.groupId == groupId; }));
}

// Only seats with a nonzero xinfaType are listed, so 0 can serve as the answer for none in
// getXinfaByDiscipleIdx.
std::vector<SzrSeatXinfa> SanzhenrongModel::getSZRLineupXinfa() const {
    std::vector<SzrSeatXinfa> seats;
    for (const M_ThreeLineup::Group& group : *_groups.embattle) {
        for (const M_ThreeLineup::Seat& seat : *group.list) {
            if (*seat.xinfaType != 0) {
                seats.push_back({GridId(static_cast<int>(*seat.idx)), static_cast<int>(*seat.xinfaType)});
            }
        }
    }
    return seats;
}

int SanzhenrongModel::getXinfaByDiscipleIdx(GridId idx) const {
    for (const SzrSeatXinfa& seat : getSZRLineupXinfa()) {
        if (seat.idx == idx) return seat.xinfaType;
    }
    return 0;
}

bool SanzhenrongModel::isSZRLineupXinfa(int xinfaType) const {
    return std::ranges::any_of(getSZRLineupXinfa(),
                               [xinfaType](const SzrSeatXinfa& seat) { return seat.xinfaType == xinfaType; });
}

void SanzhenrongModel::setEnemy(M_ThreeLineup::Match match) {
    _enemy = std::move(match);
    _result.reset();
    _running = {};
    _step = 0;
    _open = true;
}

bool SanzhenrongModel::setResult(M_ThreeLineup::Result result) {
    // The first result of an open match stays until finishMatch or the next setEnemy, so a
    // repeated push cannot swap it in the middle of playback.
    if (!_open || _result) return false;
    _result = std::move(result);
    return true;
}

// Gives an empty name when no seat uses the type, or when the seat's grid or bag item is not
// found.
std::string SanzhenrongModel::getDiscipleNameByXinfaType(int xinfaType) const {
    for (const SzrSeatXinfa& seat : getSZRLineupXinfa()) {
        if (seat.xinfaType != xinfaType) continue;
        const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(seat.idx);
        const Item* item = grid ? model<BagModel>().getGoodsInfoByItemId(*grid->discItemId) : nullptr;
        return item ? getGoodsName(*item->goodsId) : std::string();
    }
    return {};
}

std::vector<int> SanzhenrongModel::getSZRNoLineupXinfa() const {
    std::vector<int> free;
    for (const RunningXinFa& learned : model<XinFaModel>().getLearnedXinfa()) {
        if (learned.typeId != 0 && !isSZRLineupXinfa(learned.typeId)) free.push_back(learned.typeId);
    }
    return free;
}

// Moves the match on by one step and is not repeatable: a second call with the same step would add
// its points again. Without a result, or with a step below 1, it changes nothing.
SzrStepPlan SanzhenrongModel::takeStep(int step, RoleId self) {
    // Read before this step's points are added. It is also true at step 1, where the total is
    // still 0, so it counts only together with step == kSzrGroups below.
    const bool decided = _running.mine == 0 || _running.mine == 2;
    if (!_result || step < 1) return {};
    const M_ThreeLineup::Result& result = *_result;
    // Also keeps the index step - 1 within the list: with two entries, step 3 ends the match.
    const bool missing = static_cast<size_t>(step) > result.resultList->size();
    if (step > kSzrGroups || (step == kSzrGroups && decided) || missing) return {.kind = SzrStepPlan::Kind::final};
    // The position of the player's id in roleIds picks the side of every pair: with the player
    // second, a pair of 1 and 0 means mine 0 and theirs 1, hence ret 1. A tie gives ret 1 too.
    const size_t mySide = !result.roleIds->empty() && result.roleIds->front() == self.value() ? 0 : 1;
    const auto sideOf = [](const std::vector<std::int64_t>& pair, size_t side) {
        return side < pair.size() ? pair[side] : 0;
    };
    SzrStepPlan plan{.kind = SzrStepPlan::Kind::battle};
    plan.step.step = step;
    plan.step.entry = (*result.resultList)[static_cast<size_t>(step - 1)];
    const std::int64_t mine = sideOf(*plan.step.entry.result, mySide);
    const std::int64_t theirs = sideOf(*plan.step.entry.result, 1 - mySide);
    plan.step.ret = mine > theirs ? 2 : 1;
    _running.mine += mine;
    _running.enemy += theirs;
    // Assigned and not summed, because getScore belongs to the whole result and is the same at
    // each step.
    _scoreChange = sideOf(*result.getScore, mySide);
    _step = step;
    if (getLineupOnceNumByGroupId(step) == 0) {
        plan.kind = SzrStepPlan::Kind::noMembers;
    } else if (!plan.step.entry.report.has()) {
        plan.kind = SzrStepPlan::Kind::noReport;
    }
    return plan;
}

// Copies the totals out before clearing them. _scoreChange is left in place for resetSzrScore.
SzrFinal SanzhenrongModel::finishMatch() {
    const SzrFinal final{.score = _running, .scoreChange = _scoreChange};
    _result.reset();
    _running = {};
    _step = 0;
    _open = false;
    return final;
}

void SanzhenrongModel::resetSzrScore() {
    // The exchange zeroes the change as it is added, so a second call adds nothing.
    _score += std::exchange(_scoreChange, 0);
}

GoodsAmounts SanzhenrongModel::getRewardByRankPosition(std::int64_t pos) {
    const ThreeLineupRankRow* row =
        getRewardConf().findIf([pos](const ThreeLineupRankRow& each) { return each.holds(pos); });
    return row ? row->rankReward : GoodsAmounts{};
}

}  // namespace cloudstep
