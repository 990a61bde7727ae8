// The handbook's hub, which leads to the five displays.
#include "game/base/windows/handbook_windows.h"
#include "game/role/handbook/sanjiepu_ctrl.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Pairs each button with the window it opens. The same table drives the entrance animation and the
// clicks, so a further display needs one row here and a button of that name in the layout.
constexpr std::pair<std::string_view, std::string_view> kDisplays[]{{"btnDaoyou", sys_daoyoupu_display},
                                                                    {"btnXinfa", sys_xinfapu_display},
                                                                    {"btnDaofa", sys_daofapu_display},
                                                                    {"btnShenbing", sys_shenbingpu_display},
                                                                    {"btnFuwen", sys_fuwenpu_display}};

class SysSanJieAtlas : public View<> {
    void initWidget() override {
        ctrl<SanjiepuCtrl>().reqSanjiepuData();
        image("screenBackdrop").loadTexture(iconMgr::getBGImage(6022));
        image("imgPainting").loadTexture(iconMgr::getPaintingIconPath(301205));
        for (const auto& [name, window] : kDisplays) popIn(widget(name));
    }

    void initEventFunc() override {
        // The window name is copied into the handler, which outlives the loop variable.
        for (const auto& [name, window] : kDisplays) onClick(name, [window = window] { viewMgr().showUI(window); });
    }

    static void popIn(Widget& entry) {
        entry.setScale(0);
        // Starts 30 away from the layout position, and the moveBy below takes the same 30 back, so
        // the two must match: an entry at 200 starts at 230 and ends at 200, growing from nothing
        // to full size in the same half second.
        entry.setPositionY(entry.getPositionY() + 30);
        entry.runAction(
            act::spawn(act::easeExpoOut(act::scaleTo(0.5, 1)), act::easeSineOut(act::moveBy(0.5, {0, -30}))));
    }
};

}  // namespace

VIEW_CLASS(sys_sanjie_atlas, SysSanJieAtlas, {.desc = "三界谱", .wtype = VC::SYSTEM})

}  // namespace cloudstep
