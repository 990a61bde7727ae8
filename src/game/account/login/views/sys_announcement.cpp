// The announcements shown on the login screen before entering the game.
#include "game/account/login/login_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class SysAnnouncement : public View<> {};

}  // namespace

VIEW_CLASS(sys_announcement, SysAnnouncement, {.desc = "公告界面", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
