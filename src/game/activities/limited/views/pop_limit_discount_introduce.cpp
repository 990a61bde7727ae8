// The rules of the limited discount, as its layout writes them.
#include "game/activities/limited/limited_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopLimitDiscountIntroduce : public View<> {};

}  // namespace

VIEW_CLASS(pop_limit_discount_introduce, PopLimitDiscountIntroduce,
           {.desc = "限时折扣说明", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
