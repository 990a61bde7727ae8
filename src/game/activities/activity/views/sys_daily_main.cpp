// The daily hub: the everyday activities that have no window of their own, one tab each.
#include "game/activities/activity/views/activity_hub.h"

namespace cloudstep {
namespace {

class SysDailyMain : public ActivityHub {
public:
    SysDailyMain() : ActivityHub(ActKind::Daily) {}
};

}  // namespace

VIEW_CLASS(sys_daily_main, SysDailyMain, {.desc = "日常活动", .wtype = VC::SYSTEM})

}  // namespace cloudstep
