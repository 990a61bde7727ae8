/*
 * Works out two badges of the realm, the entry in the trials hub and the island's button, from a
 * stored mark, the island's chapter and the realm's other badges. installPenglaiRedDots ties
 * penglaiRd(true) to start-up, task refreshes, model events and counter changes. A full pass
 * renews the island's button first and then lights the entry from the mark and four buttons, so
 * the island has to be settled before the entry is read.
 */
#include "game/challenges/penglai/penglai_reddots.h"

#include "game/challenges/lilian/lilian_reddots.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kPenglaiReddotsTrialsHubPlace = 4;
constexpr int kLastChapter = 4;
// Absent or 1 while the realm was not opened in this run, 2 after.
constexpr std::string_view kPenglaiReddotsEnterCount = "enterCount";

// Without the island's chapter the rule asks for it at every pass, so that a lost reply is made good by the next
// pass, and runs again when it comes.
void islandRd() {
    RedDotModel& dots = redDots();
    const int island = dots.idOf(sys_penglaixianyu.name, "btnJingAoDao");
    dots.cleanRedDotId(island);
    PenglaixianyuCtrl& realm = ctrl<PenglaixianyuCtrl>();
    const M_Ebi::ChapterData& chapter = realm.getModel().getDataCurrGateJAD();
    if (PenglaixianyuModel::isEmpty(chapter)) return realm.getCurrGateDataJAD();
    const std::int64_t left = chapter.surplusCount.orElse(0);
    // Chapter 4 with isAccess set stays dark even with 3 tries left, while chapter 3 with the same
    // values is lit.
    const bool finished = chapter.chapter.orElse(0) == kLastChapter && chapter.isAccess.orElse(false);
    if (!finished && left > 0) dots.retainRedDotId(island);
}

// Acts on the first opening only: an absent mark counts as 1 and becomes 2, so later openings
// return at once. The mark is written before penglaiRd, which would otherwise still read 1 and
// keep the entry lit.
void cleanPenglaiTempRd() {
    if (entryMark(kPenglaiReddotsTrialsHubPlace, kPenglaiReddotsEnterCount).value_or(1) != 1) return;
    setEntryMark(kPenglaiReddotsTrialsHubPlace, kPenglaiReddotsEnterCount, 2);
    penglaiRd(true);
}

bool isRealmCounter(const NumberInfo& info) {
    // Other counters change too, and they must not start a full pass. A missing row is passed
    // over.
    for (const int row : {1, 3}) {
        if (const PhoenixSingRow* sing = config<PhoenixSingRow>().find(row);
            sing && info.numberType == NumberType{sing->timesId}) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool penglaiRd(bool full) {
    if (!lilianModeOpen(kPenglaiReddotsTrialsHubPlace, sys_penglaixianyu.name)) return false;
    RedDotModel& dots = redDots();
    const int entry = lilianEntryDot(kPenglaiReddotsTrialsHubPlace);
    if (!full) return dots.isLit(entry);
    // Taken before the pass changes anything, since the event below goes out only if the entry's
    // state differs afterwards.
    const bool before = dots.isLit(entry);
    islandRd();
    bool lit = entryMark(kPenglaiReddotsTrialsHubPlace, kPenglaiReddotsEnterCount).value_or(1) == 1;
    if (lit) setEntryMark(kPenglaiReddotsTrialsHubPlace, kPenglaiReddotsEnterCount, 1);
    for (const auto& [window, widget] : {std::pair{sys_penglaixianyu_shop.name, "btnItem2"},
                                         {sys_penglaixianyu.name, "btnBiYouGong"},
                                         {sys_penglaixianyu.name, "btnJingAoDao"},
                                         {sys_penglaixianyu.name, "btnJiGuanDongs"}}) {
        lit = lit || dots.isLit(dots.idOf(window, widget));
    }
    dots.setRedDot(entry, lit);
    if (before != lit) dots.sendUpEvent();
    return lit;
}

void installPenglaiRedDots() {
    addLilianRd(kPenglaiReddotsTrialsHubPlace, [] { return penglaiRd(false); });
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "penglaiRd", .rank = 180}, [] { penglaiRd(true); });
    rules.taskRefresh.add({.name = "penglaiRd", .rank = 40}, [] { penglaiRd(true); });
    rules.onSwitch(sys_penglaixianyu.name, [] {
        cleanPenglaiTempRd();
        // Sent even if the entry kept its state, a case in which penglaiRd sends nothing.
        redDots().sendUpEvent();
    });
    rules.watch([] {
        PenglaixianyuModel& realm = ctrl<PenglaixianyuCtrl>().getModel();
        realm.EVENT_UPDATE_CURRGATE.subscribe([] { penglaiRd(true); });
        realm.EVENT_UPDATE_JINAODAO.subscribe([](const M_Ebi::ChapterData&) { penglaiRd(true); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            if (isRealmCounter(info)) penglaiRd(true);
        });
    });
}

}  // namespace cloudstep
