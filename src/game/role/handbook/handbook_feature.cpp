#include "game/base/enter_game.h"
#include "game/base/windows/handbook_windows.h"
#include "game/role/handbook/sanjiepu_ctrl.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installHandbook() {
    registerCtrl<SanjiepuCtrl>("sanjiepu");
    addLoad(LoadStep::sanjiepu, [] { ctrl<SanjiepuCtrl>().reqSanjiepuData(); });

    const auto screen = [](std::string_view desc, std::string_view file) {
        return WindowRow{.desc = desc, .file = file, .wtype = VC::SYSTEM};
    };
    addWindow<sys_sanjie_atlas>(screen("三界谱", "handbook/sys_sanjie_atlas"));
    addWindow<sys_daoyoupu_display>(screen("道友谱", "handbook/sys_daoyoupu_display"));
    addWindow<sys_xinfapu_display>(screen("心法谱", "handbook/sys_xinfapu_display"));
    addWindow<sys_daofapu_display>(screen("道法谱", "handbook/sys_daofapu_display"));
    addWindow<sys_shenbingpu_display>(screen("神兵谱", "handbook/sys_shenbingpu_display"));
    addWindow<sys_fuwenpu_display>(screen("符纹谱", "handbook/sys_fuwenpu_display"));
    addWindow<unit_sanjiepu_menu_bar>({.desc = "三界谱页签", .file = "handbook/unit_sanjiepu_menu_bar"});
}

}  // namespace cloudstep
