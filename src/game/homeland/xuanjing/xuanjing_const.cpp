/*
 * Fixed lookups that turn action numbers, homeland_times rows, icon names and wish ids into
 * buttons, windows, play counters, image paths and texts. Nothing here keeps changing state, and a
 * key without an entry gives an empty optional or an empty view, so a caller must test the result
 * before using it. The three action functions share one numbering, in which 2 has no entry. The
 * views returned point at string literals and stay valid for the whole run.
 */
#include "game/homeland/xuanjing/xuanjing_const.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace cloudstep::XuanJingConst {

std::optional<ActionGate> ActionTypeOpen(int actionType) {
    switch (actionType) {
        case 1: return ActionGate{"btnXuYuan", "sys_god_main"};
        case 3: return ActionGate{"wantedItem", "pop_wanted"};
        case 4: return ActionGate{"btnDaDian", "sys_dadian"};
        case 5: return ActionGate{"btnLingTian", "sys_xuanjing_farmland"};
        case 6: return ActionGate{"btnXiuXing", "sys_fairy_main"};
        case 7: return ActionGate{"btnShiEr", "sys_exchange_main"};
        default: return std::nullopt;
    }
}

// Actions 6 and 7 have a gate and an icon but no counter, so an empty result here does not mean
// that the action is unknown.
std::optional<NumberType> ActionTypeNums(int actionType) {
    switch (actionType) {
        case 1: return NumberType::NUM_XJ_XY;
        case 3: return NumberType::NUM_XJ_JMPJ;
        case 4: return NumberType::NUM_XJ_BF;
        case 5: return NumberType::NUM_XJ_ZHQ;
        default: return std::nullopt;
    }
}

std::string_view FriendType(int actionType) {
    switch (actionType) {
        case 1: return "res/csbimages/xuanjing/xuanjing_0040.png";
        case 3: return "res/csbimages/xuanjing/xuanjing_0038.png";
        case 4: return "res/csbimages/xuanjing/xuanjing_0037.png";
        case 5: return "res/csbimages/xuanjing/xuanjing_0036.png";
        case 6: return "res/csbimages/xuanjing/xuanjing_0039.png";
        case 7: return "res/csbimages/xuanjing/xuanjing_00401.png";
        default: return {};
    }
}

// The results 1 to 5 are the types for which XuanJingCtrl::oneKeyOperate has a "nothing done" tip;
// row 107, for example, gives 4, the type that also sends thief qualities. The rows are not
// contiguous: 105 gives nullopt.
std::optional<int> OneKeyType(int timesRow) {
    static const std::map<int, int> types{{101, 1}, {103, 2}, {104, 3}, {107, 4}, {108, 5}};
    const auto found = types.find(timesRow);
    // The explicit optional is needed: nullopt and a plain int have no common type for the
    // conditional.
    return found == types.end() ? std::nullopt : std::optional(found->second);
}

std::string IconPath(std::string_view name) {
    return fmt::format("res/csbimages/main_icon/{}.png", name);
}

std::string_view XuanJingIconMapSys(std::string_view icon) {
    static const std::map<std::string_view, std::string_view> windows{{"pnlIconDadian", "sys_dadian"},
                                                                      {"pnlIconDamen", "sys_juxian_main"},
                                                                      {"pnlIconGuanyin", "sys_god_main"},
                                                                      {"pnlIconHuaxian", "sys_fairy_main"},
                                                                      {"pnlIconJiuxian", "sys_makebrew"},
                                                                      {"pnlIconLingdan", "sys_alchemy"},
                                                                      {"pnlIconLingtian", "sys_xuanjing_farmland"},
                                                                      {"pnlIconShier", "sys_exchange_main"},
                                                                      {"pnlIconTansuo", "sys_tansuo"},
                                                                      {"pnlIconZhaixin", "sys_stars_floor"}};
    const auto found = windows.find(icon);
    return found == windows.end() ? std::string_view{} : found->second;
}

// These counters repeat those of actions 5, 1 and 4 in ActionTypeNums, whose gates open the same
// windows; a change to one belongs in the other.
std::optional<NumberType> XuanJingIconNums(std::string_view icon) {
    if (icon == "pnlIconLingtian") return NumberType::NUM_XJ_ZHQ;
    if (icon == "pnlIconGuanyin") return NumberType::NUM_XJ_XY;
    if (icon == "pnlIconDadian") return NumberType::NUM_XJ_BF;
    return std::nullopt;
}

std::string_view BlessWord(int blessId) {
    static constexpr std::array<std::string_view, 6> words{"一统三界", "功力大升", "洪福齐天",
                                                           "功德圆满", "走火入魔", "吃嘛嘛香"};
    // Ids count from 1 and the array from 0, so id 6 reads words[5], while 0 and 7 give an empty
    // view. The test comes before the cast, which would turn a negative id into a huge index.
    if (blessId < 1 || blessId > static_cast<int>(words.size())) return {};
    return words[static_cast<size_t>(blessId - 1)];
}

}  // namespace cloudstep::XuanJingConst
