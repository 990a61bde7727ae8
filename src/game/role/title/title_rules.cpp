/*
 * Turns the server's list of titles and the config tables into the totals, id lists and texts that
 * the title windows show. No state is kept here, so each result follows from the arguments and the
 * tables. titleLevelRow leads from a title and its level to the row of its gains, and both the
 * totals and the partner bonus go through it. Only titles gained and not expired add to the totals
 * or can be worn, while the grid lists the others too.
 */
#include "game/role/title/title_rules.h"

#include <algorithm>

#include "game/base/attr/attr_config.h"
#include "game/base/task_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kRateUnit = 10000;

bool isInForce(const M_Title::Title& title) {
    return title.gainedFlag && !title.overdueFlag;
}

// In ten-thousandths. The partner counts even when it has expired.
std::int64_t partnerBonus(const TitleAttrRow& row, const Titles& titles) {
    if (!row.addTitlePriority) return 0;
    const auto [partnerId, rate] = *row.addTitlePriority;
    const M_Title::Title* partner = findTitle(titles, partnerId);
    const TitleAttrRow* raised = partner && partner->gainedFlag ? titleLevelRow(partnerId, partner->level) : nullptr;
    // Widened before multiplying, so that the product does not overflow an int. A rate of 500 on a
    // partner with priority 2000 gives 1000000, which titleTotals later turns into 100.
    return raised ? std::int64_t{rate} * raised->priorityAttrs : 0;
}

}  // namespace

const TitleAttrRow* titleLevelRow(std::int64_t titleId, std::int64_t level) {
    const auto id = RoleModel::getTitleAttrConfId(static_cast<int>(titleId), static_cast<int>(level));
    return id ? config<TitleAttrRow>().find(*id) : nullptr;
}

// The pointer leads into the caller's vector, so it lasts only as long as that vector is neither
// changed nor destroyed.
const M_Title::Title* findTitle(const Titles& titles, std::int64_t titleId) {
    const auto found = std::ranges::find_if(titles, [titleId](const auto& title) { return title.titleId == titleId; });
    return found == titles.end() ? nullptr : &*found;
}

bool titleAdds(const TitleAttrRow& row, std::string_view enumName) {
    return !row.addAttrs.empty() && config<AttrDefineRow>().at(row.addAttrs.front().attrType).enumName == enumName;
}

// Only the first attribute of a row counts, and whatever is not QT_hpmax is added to attack.
TitleTotals titleTotals(const Titles& titles) {
    TitleTotals totals;
    std::int64_t bonus = 0;
    for (const M_Title::Title& title : titles) {
        const TitleAttrRow* row = isInForce(title) ? titleLevelRow(title.titleId, title.level) : nullptr;
        if (!row) continue;
        totals.priority += row->priorityAttrs;
        bonus += partnerBonus(*row, titles);
        if (row->addAttrs.empty()) continue;
        (titleAdds(*row, "QT_hpmax") ? totals.hp : totals.attack) += row->addAttrs.front().attrValue;
    }
    // Divided once, after summing, so that fractions add up: two bonuses of 5000 give 1, where
    // dividing each would give 0.
    totals.priority += bonus / kRateUnit;
    return totals;
}

std::vector<int> wearableTitles(const Titles& titles) {
    std::vector<int> ids;
    for (const M_Title::Title& title : titles) {
        if (isInForce(title) && config<TitleRow>().at(title.titleId).desc)
            ids.push_back(static_cast<int>(title.titleId));
    }
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> titleGrid(Titles titles) {
    // False sorts before true, so titles in force come first, then expired ones, then those not
    // gained, each group by id. The list is taken by value because it is reordered here.
    std::ranges::stable_sort(titles, {}, [](const M_Title::Title& title) {
        return std::tuple(!title.gainedFlag, !isInForce(title), *title.titleId);
    });
    std::vector<int> ids;
    for (const M_Title::Title& title : titles) ids.push_back(static_cast<int>(title.titleId));
    size_t cells = 0;
    for (const TitleRow& row : config<TitleRow>()) {
        if (!row.sort) continue;
        ++cells;
        if (std::ranges::count(ids, *row.sort) == 0) ids.push_back(*row.sort);
    }
    // Keeps as many ids as the table has rows with a sort value, cutting from the end. With sort
    // values 5, 7 and 9 and a server list of 7 alone, the grid is 7, 5, 9.
    ids.resize(std::min(cells, ids.size()));
    return ids;
}

std::string titleFrame(int quality) {
    // Quality 2 gives 65 and so tongyong_0065.png, quality 6 gives 69, and values outside that
    // range take the nearer end.
    return fmt::format("res/csbimages/common/tongyong_00{}.png", 63 + std::clamp(quality, 2, 6));
}

std::string titleConditionText(const TitleAttrRow& worded, const TitleAttrRow* aimed, std::int64_t current) {
    const TaskConditionRow* condition = aimed ? config<TaskConditionRow>().find(aimed->id) : nullptr;
    // The target falls back to 1 when there is no aimed level, no condition row or no first
    // parameter.
    const std::int64_t target = condition ? condition->param1.value_or(1) : 1;
    return replaceText(worded.conditionDesc, "{N}", fillText("$1/$2", current, target));
}

std::string titleBonusText(const TitleAttrRow& row) {
    if (!row.addTitlePriority) return {};
    const auto [partnerId, rate] = *row.addTitlePriority;
    // The 100.0 keeps the fraction: a rate of 1250 is 12.5 percent.
    return "对" + config<TitleRow>().at(partnerId).name + "称号先手值加成" + numberText(rate * 100.0 / kRateUnit) + "%";
}

std::string titlePeriodText(std::int64_t seconds) {
    const DaySplit split = secToDay(seconds);
    return fillText("$1天$2时$3分$4秒", split.day, split.hour, split.min, split.sec);
}

}  // namespace cloudstep
