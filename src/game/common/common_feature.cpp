#include "game/base/enter_game.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/common_elements.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_windows.h"
#include "game/common/painting/painting_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

WindowRow barRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::NEED, .ctype = VC::HIDE, .mask = false, .noreport = true};
}

WindowRow popupRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .close = true};
}

}  // namespace

BarHooks& barHooks() {
    return service<BarHooks>();
}

void installCommon() {
    registerCommonElements();
    registerCtrl<TipsCtrl>("tips");

    addWindow<win_top>(barRow("上栏", "main/win_top"));
    addWindow<win_botton>(barRow("下栏", "main/win_botton"));
    addWindow<unit_mask_text>({.desc = "遮罩提示", .file = "base/unit_mask_text"});

    addWindow<pop_item_des_tip>(popupRow("物品描述", "common/pop_item_des_tip"));
    addWindow<pop_game_tips>(popupRow("玩法说明", "common/pop_game_tips"));
    addWindow<pop_item_approach>(popupRow("获取途径", "common/pop_item_approach"));
    addWindow<unit_jump_view>({.desc = "获取途径列表", .file = "common/unit_jump_view"});
    addWindow<unit_path_model_cell>({.desc = "获取途径条目", .file = "common/unit_path_model_cell"});

    addWindow<pop_number_buy_thief>(popupRow("购买次数", "base/pop_number_buy"));
    addWindow<pop_challenge_buy>(popupRow("购买挑战次数", "common/pop_challenge_buy"));
    addWindow<pop_common_good_buy>(popupRow("购买道具", "common/pop_common_good_buy"));
    addWindow<pop_common_choose_buy>(popupRow("选择购买数量", "common/pop_common_choose_buy"));

    addWindow<pop_join_single_painting>(popupRow("道友加入", "join_painting/pop_join_single_painting"));
    addWindow<pop_join_double_painting>(popupRow("两位道友加入", "join_painting/pop_join_double_painting"));
    addWindow<pop_tips_goods>(popupRow("获得物品", "tips/pop_tips_goods"));
    addWindow<pop_tips_goods_list>(popupRow("获得物品列表", "tips/pop_tips_goods_list"));
    WindowRow titled = popupRow("获得物品（标题）", "tips/pop_tips_goods_list_sigle_title");
    titled.maskText = 0.3F;
    addWindow<pop_tips_goods_list_sigle_title>(titled);
}

}  // namespace cloudstep
