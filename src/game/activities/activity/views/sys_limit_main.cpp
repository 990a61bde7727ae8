// The limited hub: the activities of a season that have no window of their own, each page told its activity.
#include "game/activities/activity/views/activity_hub.h"

namespace cloudstep {
namespace {

class SysLimitMain : public ActivityHub {
public:
    SysLimitMain() : ActivityHub(ActKind::Limit) {}
};

}  // namespace

VIEW_CLASS(sys_limit_main, SysLimitMain, {.desc = "限时活动", .wtype = VC::SYSTEM})

}  // namespace cloudstep
