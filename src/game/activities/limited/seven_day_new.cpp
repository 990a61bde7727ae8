/*
 * Turns the activity's local table and the role's state into the figures of the seven days;
 * nothing is kept between calls. A day's sub-ids come from `sevenNewDayList`, and
 * `sevenNewDayRows` gives each a kind by its type. `sevenNewCount` needs both, the list for its
 * total and the rows to find unmet tasks. Its result, with the progress read by
 * `SevenNewProgress::of`, decides whether a chest can be claimed. The marks in that progress also
 * settle which rows are claimed and how they are ordered.
 */
#include "game/activities/limited/seven_day_new.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kSevenDayNewTaskRow = 3;
constexpr std::int64_t kChoiceRow = 4;

}  // namespace

// Without a state the defaults stand: day 7, no chest opened, empty marks. A state whose extra
// numbers are empty reads as day 1 instead.
SevenNewProgress SevenNewProgress::of(const ActivityState* state) {
    SevenNewProgress progress;
    if (!state) return progress;
    const std::vector<std::int64_t>& extra = *state->extraData;
    progress.today = static_cast<int>(std::clamp<std::int64_t>(extra.empty() ? 1 : extra[0], 1, kSevenNewDays));
    // With all 7 opened, the next index would be 8, so `sevenNewChest` finds no chest from 1 to 7
    // claimable.
    progress.opened = static_cast<int>(std::clamp<std::int64_t>(extra.size() > 1 ? extra[1] : 0, 0, kSevenNewDays));
    progress.marks = RoadMarks::of(state);
    return progress;
}

std::vector<int> sevenNewDayList(int daySubId) {
    const SharedActRows rows = localActRows(kSevenDayNew);
    std::vector<int> listed;
    const auto day = rows->find(daySubId);
    if (day == rows->end()) return listed;
    // The column may hold a list or a bare number, so 12 gives a list of one. Any other value,
    // like an unknown day, gives an empty list.
    const ActValue& list = day->second["extraData"];
    if (list.isNumbers()) {
        for (const std::int64_t subId : list.numbers()) listed.push_back(static_cast<int>(subId));
    } else if (list.isNumber()) {
        listed.push_back(static_cast<int>(list.number()));
    }
    return listed;
}

std::vector<SevenNewRow> sevenNewDayRows(int daySubId) {
    const SharedActRows rows = localActRows(kSevenDayNew);
    std::vector<SevenNewRow> listed;
    for (const int subId : sevenNewDayList(daySubId)) {
        const auto found = rows->find(subId);
        // A sub-id the table lacks gets type 0, which matches neither kind. It therefore reaches
        // the log branch, and `found` is not dereferenced at the end of the table.
        const std::int64_t type = found == rows->end() ? 0 : found->second.number("type");
        // A choice row also needs a list of numbers in `disciples`; without one it is logged and
        // left out.
        if (type == kChoiceRow && found->second["disciples"].isNumbers()) {
            listed.push_back({subId, SevenNewRow::Kind::choice});
        } else if (type == kSevenDayNewTaskRow) {
            listed.push_back({subId, SevenNewRow::Kind::task});
        } else {
            printErr("seven-day row {} of day {} is left out: no task or choice row", subId, daySubId);
        }
    }
    return listed;
}

bool sevenNewClaimed(const SevenNewRow& row, const RoadMarks& marks) {
    // The login reward has a state only once it has been taken.
    return row.kind == SevenNewRow::Kind::choice ? marks.stated(row.subId) : marks.claimed(row.subId);
}

std::vector<SevenNewRow> orderSevenNewRows(const std::vector<SevenNewRow>& rows, const RoadMarks& marks) {
    std::vector<std::tuple<int, int, SevenNewRow>> keyed;
    for (int place = 0; place < std::ssize(rows); ++place) {
        const SevenNewRow& row = rows[static_cast<std::size_t>(place)];
        int part = 1;
        // This test has to come first: a taken task that is also complete would otherwise land in
        // part 0. A choice row is never in part 1, since having a state already makes it claimed.
        if (sevenNewClaimed(row, marks))
            part = 2;
        else if (!marks.stated(row.subId) || marks.complete(row.subId))
            part = 0;
        // The negated place turns the claimed part round. With four rows lacking a state except
        // that places 1 and 3 are claimed, the keys (0,0), (2,-1), (0,2), (2,-3) give the order 0,
        // 2, 3, 1.
        keyed.emplace_back(part, part == 2 ? -place : place, row);
    }
    // Places are unique, so the key is total.
    std::ranges::stable_sort(keyed, {},
                             [](const auto& entry) { return std::pair(std::get<0>(entry), std::get<1>(entry)); });
    std::vector<SevenNewRow> ordered;
    for (const auto& entry : keyed) ordered.push_back(std::get<2>(entry));
    return ordered;
}

SevenNewCount sevenNewCount(const std::vector<int>& listed, const std::vector<SevenNewRow>& rows,
                            const RoadMarks& marks, std::optional<int> dayChest) {
    SevenNewCount count{.all = static_cast<int>(listed.size())};
    if (dayChest && marks.stated(*dayChest)) {
        count.done = count.all;
    } else {
        // Only a task the server counts and has not met holds the day back.
        const auto short_ = std::ranges::count_if(rows, [&](const SevenNewRow& row) {
            return row.kind == SevenNewRow::Kind::task && marks.stated(row.subId) && !marks.complete(row.subId);
        });
        // Rows left out for want of a usable type count as done, because the total comes from
        // `listed`. Five listed, four usable and two of those unmet give 3 of 5.
        count.done = count.all - static_cast<int>(short_);
    }
    // The division rounds down, so 2 of 3 gives 66, and 100 is reached only when every row is
    // done. An empty list gives 0 without dividing.
    count.percent = count.all > 0 ? count.done * 100 / count.all : 0;
    return count;
}

SevenNewChest sevenNewChest(int index, int chest, const SevenNewProgress& progress, const SevenNewCount& today) {
    if (progress.marks.stated(chest)) return SevenNewChest::opened;
    // Only the chest right after the opened ones can be claimed: with 2 opened that is chest 3,
    // and only once today's count is whole.
    if (index == progress.opened + 1 && today.whole()) return SevenNewChest::claimable;
    return SevenNewChest::closed;
}

double sevenNewBar(int opened, int percent) {
    static constexpr std::array kMarks{0, 13, 27, 40, 54, 67, 81, 95};
    const int at = std::clamp(opened, 0, kSevenNewDays);
    // The last mark has no next one, so this return must come before `at + 1` is used as an index.
    if (at == kSevenNewDays) return kMarks.back();
    const int from = kMarks[static_cast<std::size_t>(at)];
    const int to = kMarks[static_cast<std::size_t>(at + 1)];
    // Between two marks the bar moves by fractions: half of 27 to 40 stands at 33.5.
    return from + (to - from) * std::clamp(percent, 0, 100) / 100.0;
}

int sevenNewChestLook(int index) {
    // Integer division pairs the chests: 5 gives 6 / 2 = 3 and 6 gives 7 / 2 = 3, while 7 gives 4.
    // The clamp keeps any other index within the four looks.
    return std::clamp((index + 1) / 2, 1, 4);
}

std::string sevenNewDayRefusal(int day, int today) {
    if (day > today) return "活动暂未开启";
    if (day < today) return "该日任务已结束";
    return {};
}

}  // namespace cloudstep
