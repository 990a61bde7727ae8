// The one-key assistant's plays of travel: sending out the saved plan, and claiming what returned chapters brought.
#include <algorithm>

#include "game/aide/plays/aide_plays.h"
#include "game/challenges/xiuxing/xiuxing_aide.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"

namespace cloudstep {

// Keeps the order and number of the entries; time goes across unchanged, without being turned into
// a time choice.
std::vector<M_Role::TravelPlan> toAidePlan(const std::vector<M_Travel::PlanEntry>& plan) {
    std::vector<M_Role::TravelPlan> converted;
    for (const M_Travel::PlanEntry& entry : plan) {
        converted.push_back(
            {.chapterId = entry.chapterId, .itemId = *entry.itemId, .time = entry.time, .travelLv = entry.travelLv});
    }
    return converted;
}

void addXiuXingAidePlays() {
    AidePlays& plays = aidePlays();
    plays.travel.chapterName = [](int chapterId) {
        // An id without a row gives an empty name instead of a null access.
        const TravelChapterRow* chapter = XiuXingModel::getChapterConf(chapterId);
        return chapter ? chapter->name : std::string();
    };
    plays.travel.wayName = [](int way) { return std::string(XiuXingConst::wayName(way)); };
    plays.travel.wayCost = [](int way) { return XiuXingModel::getConsum(way); };
    // Both plays ask for the travel info again after a run, which replaces the chapter records and
    // fetches the logs of returned chapters.
    const auto refresh = [](const M_Role::XZSRow&) { ctrl<XiuXingCtrl>().getTravelInfo(); };
    plays.add(AideType::RSShezhi, {.afterRun = refresh});
    plays.add(AideType::RSJiangli,
              {.preview =
                   [](const M_Role::Scheme&) {
                       const XiuXingModel& travel = model<XiuXingModel>();
                       // One returned chapter is enough to make the claim ready. The awards are
                       // summed from the logs held so far, so a returned chapter whose log hasn't
                       // arrived yet makes the play ready but adds no goods to the preview.
                       const bool back = std::ranges::any_of(travel.getTravelData(), [](const auto& entry) {
                           return *entry.second.state == XiuXingConst::Stated5;
                       });
                       if (!back) return AidePreview{};
                       return AidePreview{.status = AidePreview::Ready, .awards = travel.getXiuxingAwards()};
                   },
               .afterRun = refresh});
}

}  // namespace cloudstep
