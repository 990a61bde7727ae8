// The Penglai realm's hub: the way into its three modes, its shop and its score ranking.
#include "game/challenges/penglai/penglaixianyu_const.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

struct ModeButton {
    std::string_view button;
    std::string_view window;
};
constexpr std::array<ModeButton, 3> kModes{{{"btnBiYouGong", "sys_yongchuangbiyougong"},
                                            {"btnJingAoDao", "sys_jiaomiejinaodao"},
                                            {"btnJiGuanDongs", "sys_baigujiguandong"}}};

}  // namespace

class SysPengLaixianyu : public View<> {
    void initWidget() override { playAnimation("animation0"); }

    void initEventFunc() override {
        // A mode opens once its system is; until then the opening rules say why not.
        for (const ModeButton& mode : kModes) {
            const SystemId system = systemOf(mode.button, mode.window);
            onClick(mode.button, [system, window = mode.window] {
                if (ctrl<OpenCtrl>().isFuncOpen(system)) viewMgr().showUI(window);
            });
        }
        onClick("btnYueLi", [] { viewMgr().showUI(sys_penglaixianyu_shop); });
        onClick("btnJiFeng", [] { viewMgr().showUI(pop_penglai_rank); });
        bindHelp(widget("btnHelp"), SystemId{PenglaixianyuConst::kHelp});
    }

    // Each time the hub is shown, the modes' data is fetched afresh for the screen opened from it.
    void active(bool show) override {
        View::active(show);
        if (!show) return;
        PenglaixianyuCtrl& realm = ctrl<PenglaixianyuCtrl>();
        realm.seqData_baigudong();
        realm.seqData_biYouGong();
        realm.seqRewardInfo_biYouGong();
    }
};

VIEW_CLASS(sys_penglaixianyu, SysPengLaixianyu, {.desc = "蓬莱仙域", .wtype = VC::SYSTEM})

}  // namespace cloudstep
