#include "game/common/bars/bar_windows.h"
#include "game/common/common_elements.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_windows.h"
#include "game/common/reward/reward_windows.h"
#include "platform/services.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

WindowRow barRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::NEED, .ctype = VC::HIDE, .mask = false, .noreport = true};
}

WindowRow popupRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .open = VC::TOBIG, .close = true};
}

// A scene across the whole screen, which a tap anywhere closes.
WindowRow showRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .close = true};
}

}  // namespace

BarHooks& barHooks() {
    return service<BarHooks>();
}

void installCommon() {
    registerCommonElements();

    addWindow<win_top>(barRow("上栏", "main/win_top"));
    addWindow<win_botton>(barRow("下栏", "main/win_botton"));
    addWindow<unit_mask_text>({.desc = "遮罩提示", .file = "base/unit_mask_text"});

    addWindow<pop_item_des_tip>(popupRow("物品描述", "common/pop_item_des_tip"));
    addWindow<pop_game_tips>(popupRow("玩法说明", "common/pop_game_tips"));

    addWindow<pop_tips_goods>(showRow("获得物品", "tips/pop_tips_goods"));
    addWindow<pop_tips_goods_list>(showRow("获得物品列表", "tips/pop_tips_goods_list"));
    WindowRow titled = showRow("获得物品（标题）", "tips/pop_tips_goods_list_sigle_title");
    titled.maskText = 0.3F;
    addWindow<pop_tips_goods_list_sigle_title>(titled);
}

}  // namespace cloudstep
