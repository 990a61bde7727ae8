// Titles: each level of one is earned when a task counter reaches its condition. What the titles in force add to the
// whole team goes to every disciple of the lineup.
#include "standin/features/title.h"

#include <map>

#include "game/base/task_config.h"
#include "game/role/title/title_rules.h"
#include "game/stores/role/role_config.h"
#include "pb/errors/title.h"
#include "pb/title.h"
#include "standin/feature.h"
#include "standin/features/lineup.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// An entry in earned appears with the first level and is never removed here, even once its
// deadline passes, so being in the map does not mean being in force; isOverdue decides that.
struct TitleState {
    std::map<std::int64_t, M_Title::Title> earned;
    Field<std::int64_t> worn;
};

// levelIndex counts from 0, so index 0 holds the condition of level 1.
const TaskConditionRow& conditionOfTitle(const TitleLevelsRow& title, size_t levelIndex) {
    return config<TaskConditionRow>().at(title.attrIds.at(levelIndex));
}

// Counts from the first level and stops at the first unmet one. With conditions of 10, 50 and 100
// on one counter standing at 60 it gives 2, which is also the index of the next level to earn.
size_t levelsEarned(Player& player, const TitleLevelsRow& title) {
    size_t levels = 0;
    for (; levels < title.attrIds.size(); ++levels) {
        const TaskConditionRow& condition = conditionOfTitle(title, levels);
        if (counterOf(player, condition.counter) < condition.param1.value_or(1)) break;
    }
    return levels;
}

bool isOverdue(const M_Title::Title& title) {
    return title.deadline.has() && title.gainedTime + title.deadline <= now();
}

void awardTitles(Player& player) {
    auto& earned = player.state<TitleState>().earned;
    M_Title::TitleInfo change;
    for (const TitleLevelsRow& row : config<TitleLevelsRow>()) {
        const auto level = static_cast<std::int64_t>(levelsEarned(player, row));
        // Level 0 is tested first because earned[] would otherwise add an entry for a title not
        // yet earned, and putOnTitle would then accept it.
        if (level == 0 || earned[row.id].level == level) continue;
        M_Title::Title& title = earned[row.id];
        // Replaces the whole entry, so a new level starts its time afresh.
        title = {.titleId = row.id, .level = level, .gainedFlag = true, .gainedTime = now()};
        if (const auto deadline = config<TitleRow>().at(row.id).deadline) {
            // A title gained at 1000 with a deadline of 3600 is overdue from 4600; the refresh
            // comes at 4601, when isOverdue already holds.
            title.deadline = *deadline;
            // What it gave the lineup goes with it.
            player.after(static_cast<double>(*deadline) + 1, refreshLineup);
        }
        // The mark goes on the copy in the push, not on the stored title.
        change.list.emplace_back(title).params = 1;
    }
    if (change.blank()) return;
    player.push(M_Title::onSynData, change);
    refreshLineup(player);
}

M_Title::TitleInfo titleInfo(Player& player) {
    const TitleState& state = player.state<TitleState>();
    M_Title::TitleInfo info{.putOnFlag = state.worn};
    for (const auto& [id, title] : state.earned) info.list.emplace_back(title).overdueFlag = isOverdue(title);
    return info;
}

void putOnTitle(Player& player, std::int64_t titleId) {
    TitleState& state = player.state<TitleState>();
    require(state.earned.contains(titleId), TitleError::TitleNotExisits);
    require(config<TitleRow>().at(titleId).desc.has_value(), TitleError::TitleNotShow);
    // Safe to index only after the contains check above, as [] would add a missing title.
    require(!isOverdue(state.earned[titleId]), TitleError::TitleTimeout);
    state.worn = titleId;
}

M_Title::TargetNum nextTarget(Player& player, std::int64_t titleId) {
    const TitleLevelsRow* title = config<TitleLevelsRow>().find(titleId);
    require(title, TitleError::TitleNotExisits);
    // With all of 3 levels earned the index 3 is held at 2, so the last target keeps being shown.
    const TaskConditionRow& next =
        conditionOfTitle(*title, std::min(levelsEarned(player, *title), title->attrIds.size() - 1));
    return {.targetNum = next.param1.value_or(1), .currentNum = counterOf(player, next.counter)};
}

AttrSums teamGains(Player& player) {
    const TitleTotals totals = titleTotals(*titleInfo(player).list);
    return {{getAttrIdByEnumName("QT_attack"), totals.attack}, {getAttrIdByEnumName("QT_hpmax"), totals.hp}};
}

}  // namespace

// Expiry does not clear worn, so it is checked at each read.
std::optional<std::int64_t> wornTitleOf(Player& player) {
    const TitleState& state = player.state<TitleState>();
    if (!state.worn.has()) return std::nullopt;
    const auto worn = state.earned.find(*state.worn);
    if (worn == state.earned.end() || isOverdue(worn->second)) return std::nullopt;
    return worn->first;
}

STANDIN_FEATURE(title) {
    onCounted(awardTitles, Counted::AsTheyStand);
    onLineupGains(teamGains);
    on(M_Title::reqTitleInfo, titleInfo);
    on(M_Title::putOnTitle, putOnTitle);
    on(M_Title::getTargetNum, nextTarget);
}

}  // namespace cloudstep::standin
