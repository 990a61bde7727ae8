// Says where rewards wait; it has only its layout.
#include "game/social/mail/mail_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopGetReward : public View<> {};

}  // namespace

VIEW_CLASS(pop_get_reward, PopGetReward, {.desc = "领取奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
