#include "game/role/guide/guide_config.h"
#include "pb/noviceguide.h"
#include "pb/record.h"
#include "standin/feature.h"

namespace cloudstep::standin {
namespace {

struct GuideProgress {
    std::int64_t step = 0;
};

}  // namespace

STANDIN_FEATURE(guide) {
    onVeteran([](Player& player) {
        for (const GuideRow& row : config<GuideRow>()) player.state<GuideProgress>().step = row.id;
    });
    // A step in the middle of a chain needs windows that are not open after a login, so the chain is taken up earlier.
    on(M_NoviceGuide::getGuide, [](Player& player) -> std::int64_t {
        const std::int64_t step = player.state<GuideProgress>().step;
        const GuideRow* row = config<GuideRow>().find(step);
        return row && row->resume ? *row->resume : step;
    });
    on(M_NoviceGuide::reqGuide, [](Player& player, std::int64_t step) { player.state<GuideProgress>().step = step; });
    on(M_NoviceGuide::guideRecord, [](Player&) {});
    on(M_Record::record, [](Player&) {});
    on(M_Record::noRoleGuideRecord, [](Player&) {});
}

}  // namespace cloudstep::standin
