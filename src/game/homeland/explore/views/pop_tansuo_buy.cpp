// The exploration token: used from the bag for an attempt, or bought for yuanbao within the day's purchases.
#include "game/homeland/explore/explore_windows.h"
#include "game/homeland/explore/tansuo_buy_popup.h"

namespace cloudstep {

VIEW_CLASS(pop_tansuo_buy, PopTanSuoBuy, {.desc = "探索令", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
