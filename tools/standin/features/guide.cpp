// The step that a client last reported may need windows that are closed after a login, or follow a tap whose request
// never arrived. So a player who returns in mid-tutorial is sent to the beginning of the first lesson not yet done.
#include <array>

#include "pb/disciple.h"
#include "pb/equip.h"
#include "pb/levelgame.h"
#include "pb/lineup.h"
#include "pb/noviceguide.h"
#include "pb/record.h"
#include "pb/searchgod.h"
#include "pb/task.h"
#include "standin/feature.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr int kFirstStep = 1;
constexpr int kLastStep = 100;
// Whoever has come this far on their own is not taught again.
constexpr int kSelfTaughtLevel = 5;

struct Lesson {
    const Message* doneBy;
    int resumeAt;  // A step of `guide_conf`.
};

constexpr std::array<Lesson, 10> kLessons{{
    {&M_LevelGame::startBattle, 50},
    {&M_LevelGame::startBattle, 51},
    {&M_LevelGame::takeLevelTreasure, 53},
    {&M_Searchgod::searchGod, 13},
    {&M_Lineup::repDisciple, 22},
    {&M_Lineup::replaceEquip, 55},
    {&M_Equip::strengthen, 56},
    {&M_Disciple::levelUp, 34},
    {&M_LevelGame::startBattle, 40},
    {&M_Task::reqTaskReward, 47},
}};

struct GuideProgress {
    std::int64_t step = 0;
    size_t lessonsDone = 0;
};

std::int64_t stepToResume(Player& player) {
    const GuideProgress& progress = player.state<GuideProgress>();
    if (progress.lessonsDone == kLessons.size() || levelOf(player) >= kSelfTaughtLevel) return kLastStep;
    return progress.step <= kFirstStep && progress.lessonsDone == 0 ? progress.step
                                                                    : kLessons[progress.lessonsDone].resumeAt;
}

}  // namespace

STANDIN_FEATURE(guide) {
    // From the last, so that one request does not finish two lessons.
    for (size_t index = kLessons.size(); index-- > 0;) {
        afterAccepted(*kLessons[index].doneBy, [index](Player& player) {
            size_t& done = player.state<GuideProgress>().lessonsDone;
            if (done == index) ++done;
        });
    }
    on(M_NoviceGuide::getGuide, stepToResume);
    on(M_NoviceGuide::reqGuide, [](Player& player, std::int64_t step) { player.state<GuideProgress>().step = step; });
    on(M_NoviceGuide::guideRecord, [](Player&) {});
    // The screens of the prologue are recorded before the role is made.
    on(M_Record::record, [](Player&) {});
    on(M_Record::noRoleGuideRecord, [](Player&) {});
    servedBeforeTheRole(M_Record::record);
    servedBeforeTheRole(M_Record::noRoleGuideRecord);
}

}  // namespace cloudstep::standin
