/*
 * Orders the rows of a god road page, picks the card to open and keeps the red dots of the hub tab
 * and its cards. godRoadPageRows reads the sub-ids that a page names, and acDailyGodRd walks them
 * card by card. The GodRoadFirstLook service remembers between runs whether the new page has been
 * signalled, and acDailyGodClearRd relies on that to put its dot out.
 */
#include "game/activities/limited/god_road.h"

#include <algorithm>
#include <tuple>

#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

using GodRoadKind = ActivityConst::FSZL_SUB_TYPE;

bool isKind(const ActivityConfRow* row, GodRoadKind kind) {
    // A missing row is of no kind, so callers need not test for null first.
    return row && row->number("type") == static_cast<int>(kind);
}

// The page that opened at the role's level lights its card until it is looked at, once a run.
// 1 once the page of the role's own level has been signalled as new; a level-up lets it come again.
struct GodRoadFirstLook {
    int temp = 0;
};

}  // namespace

std::vector<int> godRoadPageRows(const ActivityConfRow& page) {
    std::vector<int> listed;
    const ActValue& rows = page["params2"];
    // The configuration holds either a list or a lone number, and a lone 7 becomes a list of one.
    // Any other value gives an empty list.
    if (rows.isNumbers()) {
        for (const std::int64_t subId : rows.numbers()) listed.push_back(static_cast<int>(subId));
    } else if (rows.isNumber()) {
        listed.push_back(static_cast<int>(rows.number()));
    }
    return listed;
}

int godRoadRank(const ActivityConfRow* row, const ActivitySubState& state) {
    if (isKind(row, GodRoadKind::TASK)) {
        // Finish is tested before complete, since a claimed task may still be marked complete and
        // would otherwise rank 10, at the top.
        if (*state.finish) return -10;
        return *state.complete ? 10 : 7;
    }
    if (isKind(row, GodRoadKind::SALE)) return *state.finish ? -11 : 5;
    return 0;
}

std::vector<int> orderGodRoadRows(const std::vector<int>& listed, const std::map<int, ActivitySubState>& states,
                                  const ActConfView& conf) {
    std::vector<std::tuple<int, int, int>> keyed;  // Rank, place, sub-id.
    for (int place = 0; place < std::ssize(listed); ++place) {
        const int subId = listed[static_cast<std::size_t>(place)];
        const auto state = states.find(subId);
        // Rows without a state are dropped, so the result can be shorter than the page's list.
        if (state == states.end()) continue;
        // The rank is negated because the sort is ascending. A claimed, a running and a complete
        // task in that order get 10, -7 and -10, and come out as complete, running, claimed.
        keyed.emplace_back(-godRoadRank(conf.row(subId), state->second), place, subId);
    }
    // Places are unique, so the key is total.
    std::ranges::stable_sort(keyed);
    std::vector<int> ordered;
    for (const auto& [rank, place, subId] : keyed) ordered.push_back(subId);
    return ordered;
}

int godRoadStartCard(const std::vector<ActivitySubState>& pages, const ActConfView& conf, std::int64_t level) {
    int card = 1;
    for (int index = 1; index <= std::ssize(pages); ++index) {
        const ActivityConfRow* page = conf.row(static_cast<int>(*pages[static_cast<std::size_t>(index - 1)].subId));
        // The loop does not stop at a page out of reach. With pages at levels 10, 20 and 30, level
        // 25 starts on card 2, and level 5 keeps card 1.
        if (page && page->number("levelLimit") <= level) card = index;
    }
    return card;
}

GodRoadArrows godRoadArrows(int card, int cards) {
    // On card 1 of 3 only the right arrow shows, on card 3 only the left; a single card or none
    // has neither.
    if (cards < 2) return {};
    return {.left = card > 1, .right = card < cards};
}

void acDailyGodRd(bool levelUp) {
    GodRoadFirstLook& look = service<GodRoadFirstLook>();
    // Has to come before the cards are walked, so that this same run can signal the page of the
    // new level.
    if (levelUp) look.temp = 0;
    const ActivityModel& acts = model<ActivityModel>();
    const GodRoadData road = acts.getGodRoadData();
    const ActConfView conf = acts.getActConfigById(kGodRoad);
    const std::int64_t level = model<RoleModel>().getLv();
    RedDotModel& dots = redDots();
    const bool was = dots.isLit(kGodRoadDot);
    // The tab is rebuilt from nothing at each run; its earlier state is kept in was for the
    // comparison at the end.
    dots.cleanRedDotId(kGodRoadDot);
    const auto light = [&](const RedDotId& card) {
        dots.retainRedDotId(kGodRoadDot);
        dots.retainRedDotId(card);
    };
    for (int card = 1; card <= std::ssize(road.pages); ++card) {
        const RedDotId key = subDotId(kGodRoadDot, card);
        const ActivityConfRow* page = conf.row(static_cast<int>(*road.pages[static_cast<std::size_t>(card - 1)].subId));
        if (!page) continue;
        bool finished = false;
        for (const int subId : godRoadPageRows(*page)) {
            const auto state = road.others.find(subId);
            const ActivityConfRow* row = conf.row(subId);
            if (state == road.others.end() || !row ||
                row->number("type") != static_cast<int>(ActivityConst::FSZL_SUB_TYPE::TASK))
                continue;
            dots.node(key);
            dots.cleanRedDotId(key);
            if (state->second.complete && !state->second.finish) {
                light(key);
                break;
            }
            finished = finished || state->second.finish;
        }
        // Only a page whose level equals the role's counts as new, not each page already reached,
        // and only while no earlier card has lit the tab.
        if (!finished && page->number("levelLimit") == level && look.temp == 0 && !dots.isLit(kGodRoadDot)) {
            look.temp = 1;
            dots.node(key);
            dots.cleanRedDotId(key);
            light(key);
            break;
        }
    }
    if (dots.isLit(kGodRoadDot) != was) dots.sendUpEvent();
}

void acDailyGodClearRd() {
    // With temp at 1 the rerun cannot take the first-look branch, so the tab is cleaned and not
    // lit as new again. When nothing was signalled there is nothing to put out.
    if (service<GodRoadFirstLook>().temp == 1) acDailyGodRd();
}

}  // namespace cloudstep
