/*
 * Answers what the new god road shows for a role's level: titles passed, pages, the place of the
 * head, the order of tasks and the reward boxes. roadTitles and roadBoxes turn configuration rows
 * into plain lists, and RoadMarks holds the server's states by sub-id. The other functions work on
 * these alone and keep no state. Titles, cards and boxes are counted from 1, and the titles have
 * to be in ascending order of level.
 */
#include "game/activities/limited/god_road_new.h"

#include <algorithm>

#include "game/activities/limited/limited_kit.h"
#include "runtime/log.h"

namespace cloudstep {

RoadMarks RoadMarks::of(const ActivityState* state) {
    RoadMarks marks;
    // Without a state the marks stay empty, so complete and claimed answer false for any sub-id.
    if (!state) return marks;
    for (const auto& [subId, sub] : *state->subList) marks.subs[static_cast<int>(subId)] = sub;
    return marks;
}

bool RoadMarks::complete(int subId) const {
    const auto found = subs.find(subId);
    return found != subs.end() && *found->second.complete;
}

bool RoadMarks::claimed(int subId) const {
    const auto found = subs.find(subId);
    return found != subs.end() && *found->second.finish;
}

std::vector<int> roadRowsOfType(std::int64_t type) {
    return localRowsOfType(kNewGodRoad, type);
}

std::vector<RoadTitle> roadTitles(const std::vector<int>& subIds) {
    const SharedActRows rows = localActRows(kNewGodRoad);
    std::vector<RoadTitle> titles;
    for (const int subId : subIds) {
        const auto found = rows->find(subId);
        // A title without a numeric level cannot be placed on the road. It is logged and skipped,
        // and the titles after it move up one index.
        if (found == rows->end() || !found->second["params"].isNumber()) {
            printErr("new god road title {} is left out: no level", subId);
            continue;
        }
        const ActivityConfRow& row = found->second;
        RoadTitle title{.subId = subId, .level = row.number("params"), .name = row.text("desc")};
        const ActValue& tasks = row["extraData"];
        // The tasks may be a list or a lone number; any other value leaves the title without
        // tasks.
        if (tasks.isNumbers()) {
            for (const std::int64_t task : tasks.numbers()) title.tasks.push_back(static_cast<int>(task));
        } else if (tasks.isNumber()) {
            title.tasks.push_back(static_cast<int>(tasks.number()));
        }
        titles.push_back(std::move(title));
    }
    return titles;
}

std::vector<RoadBox> roadBoxes(const std::vector<int>& subIds) {
    const SharedActRows rows = localActRows(kNewGodRoad);
    std::vector<RoadBox> boxes;
    for (const int subId : subIds) {
        const auto found = rows->find(subId);
        // As with the titles, a box without a number is left out, which moves the later boxes down
        // one place.
        if (found == rows->end() || !found->second["params"].isNumber()) {
            printErr("new god road box {} is left out: no count of titles", subId);
            continue;
        }
        boxes.push_back({.subId = subId, .need = found->second.number("params")});
    }
    return boxes;
}

int passedTitles(const std::vector<RoadTitle>& titles, std::int64_t level, const RoadMarks& marks) {
    int passed = 0;
    for (const RoadTitle& title : titles) {
        // Stops at the first title out of reach, which is right only for ascending levels.
        if (title.level > level) break;
        // A title with unfinished tasks is passed over without ending the count, so later ones
        // still add to it. A title without tasks counts as passed as soon as its level is reached.
        if (std::ranges::all_of(title.tasks, [&](int task) { return marks.complete(task); })) ++passed;
    }
    return passed;
}

bool titleHasReward(const RoadTitle& title, std::int64_t level, const RoadMarks& marks) {
    // A title without tasks never has a reward, though passedTitles counts it.
    return title.level <= level && std::ranges::any_of(title.tasks, [&](int task) { return marks.claimable(task); });
}

std::optional<int> firstClaimableTitle(const std::vector<RoadTitle>& titles, std::int64_t level,
                                       const RoadMarks& marks) {
    for (int index = 1; index <= std::ssize(titles); ++index) {
        const RoadTitle& title = titles[static_cast<std::size_t>(index - 1)];
        if (title.level > level) break;
        if (titleHasReward(title, level, marks)) return index;
    }
    return std::nullopt;
}

int currentTitle(const std::vector<RoadTitle>& titles, std::int64_t level) {
    // Title 1 is the answer below the first level and for an empty list too, so the result is no
    // proof that such a title exists.
    int current = 1;
    for (int index = 1; index <= std::ssize(titles); ++index) {
        if (titles[static_cast<std::size_t>(index - 1)].level <= level) current = index;
    }
    return current;
}

int roadPageOf(int title) {
    // Titles 1 to kRoadTitlesPerPage fall on page 1 and the next one on page 2. Zero and negative
    // titles count as title 1.
    return (std::max(title, 1) - 1) / kRoadTitlesPerPage + 1;
}

int lastRoadPage(const std::vector<RoadTitle>& titles, std::int64_t level) {
    if (titles.empty() || level < titles.front().level) return 1;
    for (int index = 1; index <= std::ssize(titles); ++index) {
        // The page is that of the next title to reach, not of the last one reached. When the next
        // title begins a new page, that page is therefore already open.
        if (titles[static_cast<std::size_t>(index - 1)].level > level) return roadPageOf(index);
    }
    return roadPageOf(static_cast<int>(titles.size()));
}

std::vector<int> shownTitles(const std::vector<RoadTitle>& titles, int page, int current) {
    std::vector<int> shown;
    const int first = (page - 1) * kRoadTitlesPerPage + 1;
    for (int index = first; index < first + kRoadTitlesPerPage && index <= std::ssize(titles); ++index) {
        // At most two titles beyond the current one are shown: with current 4, nothing after title
        // 6. A page wholly beyond that comes out empty.
        if (index <= current + 2) shown.push_back(index);
    }
    return shown;
}

HeadPlace headPlace(const std::vector<std::int64_t>& itemLevels, std::int64_t level,
                    std::optional<std::int64_t> nextTitleLevel, bool pageBeforeLast) {
    // Below the first item of the page the head has no place, and the default is returned.
    if (itemLevels.empty() || level < itemLevels.front()) return {};
    for (int n = 1; n <= kRoadTitlesPerPage; ++n) {
        if (n > std::ssize(itemLevels)) {
            // A page that is not full has run out of items, all of them at or below the level, so
            // the head rests on the last one.
            if (n > 1 && itemLevels[static_cast<std::size_t>(n - 2)] <= level) return {HeadPlace::Spot::item, n - 1};
            return {};
        }
        const std::int64_t at = itemLevels[static_cast<std::size_t>(n - 1)];
        if (at == level) return {HeadPlace::Spot::item, n};
        if (level < at) {
            // n is above 1 here: the first item is at or below the level.
            const std::int64_t gap = at - itemLevels[static_cast<std::size_t>(n - 2)];
            // Between two items the head goes on piece1 up to and including the middle, then on
            // piece2. With items at 10 and 20, level 15 gives 5 * 2 >= 10 and piece1, while level
            // 16 gives 8 and piece2; n is 2 in both cases.
            if (gap > 1) return {(at - level) * 2 >= gap ? HeadPlace::Spot::piece1 : HeadPlace::Spot::piece2, n, true};
            return {HeadPlace::Spot::piece2, n, false};
        }
        if (n == kRoadTitlesPerPage) {
            // The level is past the last item of a full page. The head stands on the way to the
            // next page only if the next title is still out of reach and the caller says this is
            // the page before the last.
            if (nextTitleLevel && level < *nextTitleLevel && pageBeforeLast) return {HeadPlace::Spot::next, 0, true};
            return {};
        }
    }
    return {};
}

std::vector<int> orderRoadTasks(const std::vector<int>& current, const RoadMarks& marks) {
    std::vector<int> ordered;
    for (const int task : current) {
        if (marks.claimable(task)) ordered.push_back(task);
    }
    for (const int task : current) {
        if (!marks.complete(task) && !marks.claimed(task)) ordered.push_back(task);
    }
    // Claimed tasks come last and in reverse. If 1 and 3 are claimed, 2 can be claimed and 4 is
    // under way, the order is 2, 4, 3, 1.
    for (auto task = current.rbegin(); task != current.rend(); ++task) {
        if (marks.claimed(*task)) ordered.push_back(*task);
    }
    return ordered;
}

int claimedBoxes(const std::vector<RoadBox>& boxes, const RoadMarks& marks) {
    // Whether a box has been taken is asked through stated, not claimed; boxClaimable uses the
    // same test, so the two agree.
    return static_cast<int>(std::ranges::count_if(boxes, [&](const RoadBox& box) { return marks.stated(box.subId); }));
}

bool boxClaimable(const RoadBox& box, int passed, const RoadMarks& marks) {
    return box.need <= passed && !marks.stated(box.subId);
}

int boxPercent(const std::vector<RoadBox>& boxes, int box, int passed, const RoadMarks& marks) {
    // A box number outside 1 to the size of the list makes at() throw instead of reading past the
    // end.
    const RoadBox& it = boxes.at(static_cast<std::size_t>(box - 1));
    // Comparing the box with the count of claimed ones takes for granted that boxes are claimed
    // from the first onward.
    if (boxClaimable(it, passed, marks) || box <= claimedBoxes(boxes, marks)) return 100;
    const std::int64_t before = box > 1 ? boxes[static_cast<std::size_t>(box - 2)].need : 0;
    const std::int64_t span = it.need - before;
    // Guards the division below against two boxes with the same need, or needs out of order.
    if (span <= 0) return 0;
    // The bar runs from the need of the box before to this one's. With needs 3 and 8 and 5 titles
    // passed, box 2 stands at 2 * 100 / 5 = 40. The clamp holds it at 0 while the box before is
    // not yet reached.
    return static_cast<int>(std::clamp<std::int64_t>((passed - before) * 100 / span, 0, 100));
}

std::int64_t nextBoxNeed(const std::vector<RoadBox>& boxes, const RoadMarks& marks) {
    if (boxes.empty()) return 0;
    const int claimed = claimedBoxes(boxes, marks);
    // The count of claimed boxes is also the index of the next one. With needs 3, 8 and 15, one
    // claimed gives 8, and all claimed stays at 15.
    return boxes[static_cast<std::size_t>(std::min<int>(claimed, std::ssize(boxes) - 1))].need;
}

bool roadHasReward(const std::vector<RoadTitle>& titles, const std::vector<RoadBox>& boxes, std::int64_t level,
                   const RoadMarks& marks) {
    if (std::ranges::any_of(titles, [&](const RoadTitle& title) { return titleHasReward(title, level, marks); }))
        return true;
    // The titles passed are counted only when no title has a reward, as only the boxes need the
    // figure.
    const int passed = passedTitles(titles, level, marks);
    return std::ranges::any_of(boxes, [&](const RoadBox& box) { return boxClaimable(box, passed, marks); });
}

int boxLook(int box) {
    // Boxes 1 and 2 share look 1, 3 and 4 share look 2, box 5 has look 3, and any later box has
    // look 4.
    if (box <= 2) return 1;
    if (box <= 4) return 2;
    return box == 5 ? 3 : 4;
}

}  // namespace cloudstep
