// The choice of a platform to share a milestone on; it closes once a share is accepted.
#include <array>

#include "game/activities/welfare/share_ctrl.h"
#include "game/activities/welfare/welfare_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::array<std::pair<std::string_view, SharePlatform>, 5> kPlatforms{{
    {"btnWechat", SharePlatform::wechatSession},
    {"btnMoments", SharePlatform::wechatTimeline},
    {"btnQQ", SharePlatform::qq},
    {"btnQzone", SharePlatform::qzone},
    {"btnWeibo", SharePlatform::sinaWeibo},
}};

// Shows the milestone's text and count and passes the chosen platform to the share controller.
class PopDailyShare : public View<DailyShareArgs> {
    void initWidget() override {
        text("txtDesc").setString(args().cfg.text("desc1"));
        text("txtCount").setString(std::to_string(args().cfg.number("count1")));
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        for (const auto& [button, platform] : kPlatforms) {
            // The popup stays open after the press, since the picture and the SDK's reply come
            // later; further presses during the composing are dropped by the controller.
            onClick(button, [this, platform] { ctrl<ShareCtrl>().share(platform, args().cfg.id); });
        }
        // The event carries a sub-id, so a share of another milestone that finishes meanwhile does
        // not close this popup.
        addModelEvent(ctrl<ShareCtrl>().getModel().EVENT_SHARE_DONE, [this](int subId) {
            if (subId == args().cfg.id) close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_daily_share, PopDailyShare, {.desc = "分享", .wtype = VC::POPUP})

}  // namespace cloudstep
