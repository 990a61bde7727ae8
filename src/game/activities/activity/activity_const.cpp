/*
 * Answers questions about an activity id from fixed tables: which hub it belongs to, which id a
 * code stands for, and which images and page its tab uses. The id lists and the picture rows are
 * kept apart, so an id can be known to kindOf and still have no DailyRes or LimitRes. Each hub's
 * rows become a map with full paths on the first call, and the pointers handed out go into that
 * static map.
 */
#include "game/activities/activity/activity_const.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace cloudstep::ActivityConst {
namespace {

struct ResRow {
    int actId;
    std::string_view icon;
    std::string_view title;
    std::string_view page;
};

constexpr ResRow kDaily[]{
    {10002, "6745", "6745", "unit_daily_meiriqd"},    {10003, "6746", "6746", "unit_daily_give_yuanbao"},
    {10004, "6753", "6753", "unit_daily_lvreward"},   {10005, "6749", "6749", "unit_daily_vipgift"},
    {10006, "6754", "6754", "unit_daily_kareward"},   {10007, "6747", "6747", "unit_daily_quanmingfuli"},
    {10008, "6748", "6748", "unit_daily_welfare"},    {10010, "6755", "6755", "unit_daily_god_road"},
    {10011, "6750", "6750", "unit_daily_yanxi"},      {10012, "6751", "6751", "unit_daily_share"},
    {10014, "6771", "6771", "unit_find_back_reward"},
};

// Ids may share pictures: 20022 and 20023 have the same three entries, and 20016 has its own icon,
// 6782, but the title of 20011, 6731.
constexpr ResRow kLimit[]{
    {20001, "6758", "6758", "unit_limit_openserver"},    {20002, "6738", "6738", "unit_limit_cac"},
    {20005, "6762", "6762", "unit_limit_ten"},           {20006, "6760", "6760", "unit_limit_journey"},
    {20007, "6740", "6740", "unit_limit_wanhun"},        {20008, "6735", "6735", "unit_limit_xunzong"},
    {20012, "6744", "6744", "unit_limit_first_kejin"},   {20011, "6731", "6731", "unit_limit_lcfl"},
    {20009, "6737", "6737", "unit_limit_login"},         {20018, "6738", "6738", "unit_limit_cactwo"},
    {20022, "6783", "6783", "unit_limit_rebate"},        {20023, "6783", "6783", "unit_limit_rebate"},
    {20016, "6782", "6731", "unit_limit_lcfl_zhuanshu"}, {20017, "6781", "6731", "unit_limit_lcfl_daofa"},
    {20024, "6787", "6731", "unit_limit_lcfl24"},        {20025, "6788", "6731", "unit_limit_lcfl25"},
    {20020, "6785", "6737", "unit_limit_loginTwo"},      {20021, "6786", "6737", "unit_limit_loginThree"},
};

// The folder's prefix goes on once, when first asked.
std::map<int, ActRes> build(std::span<const ResRow> rows) {
    std::map<int, ActRes> built;
    for (const ResRow& row : rows) {
        // For 10004 this gives 6753.png and 6753_name.png under the folder; page still points at
        // the literal in the table above.
        built[row.actId] = {.icon = fmt::format("{}{}.png", kActIconFolder, row.icon),
                            .title = fmt::format("{}{}_name.png", kActIconFolder, row.title),
                            .page = row.page};
    }
    return built;
}

const ActRes* find(const std::map<int, ActRes>& table, int actId) {
    const auto found = table.find(actId);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<ActKind> kindOf(int actId) {
    if (std::ranges::count(DailyIds, actId, &ActCode::actId) > 0) return ActKind::Daily;
    if (std::ranges::count(LimitIds, actId, &ActCode::actId) > 0) return ActKind::Limit;
    return std::nullopt;
}

// Daily codes are searched first and the match is exact, case included; 0 is no id of either list.
int idOf(std::string_view code) {
    for (const auto& list : {std::span<const ActCode>(DailyIds), std::span<const ActCode>(LimitIds)}) {
        const auto found = std::ranges::find(list, code, &ActCode::code);
        if (found != list.end()) return found->actId;
    }
    return 0;
}

// 10001 is in DailyIds but has no row in kDaily, so it gives null.
const ActRes* DailyRes(int actId) {
    static const std::map<int, ActRes> table = build(kDaily);
    return find(table, actId);
}

const ActRes* LimitRes(int actId) {
    static const std::map<int, ActRes> table = build(kLimit);
    return find(table, actId);
}

bool isSmsd(int actId) {
    return std::ranges::count(SmsdList, actId, &std::pair<int, int>::first) > 0;
}

}  // namespace cloudstep::ActivityConst
