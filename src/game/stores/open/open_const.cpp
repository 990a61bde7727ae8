/*
 * Joins the main screen's fixed buttons with those that features add, and serves the fixed tables
 * of the bottom bar and the homeland. The added buttons are read afresh at each call, so a list
 * taken before a feature has added its own lacks them. Keys are resolved to windows here, in the
 * fixed table first.
 */
#include "game/stores/open/open_const.h"

#include <algorithm>
#include <iterator>

#include "game/stores/open/main_buttons.h"

#include "platform/fault.h"

namespace cloudstep::OpenConst {
namespace {

// The main screen's own buttons, which stand where its layout puts them; the strips' buttons come from the features
// (main_buttons.h).
constexpr KeyedButton kFixedButtons[]{
    {"GengDuo", "sys_main"},     {"HuiShou", "sys_recycle"},  {"ShenJiang2", "sys_disciple"},
    {"XiaoShi", "pop_xiao_shi"}, {"XinFa2", "sys_xinfa_get"},
};

constexpr KeyedButton kBottomButtons[]{
    {"ShouYe", "sys_main"},   {"ZhenRong", "sys_lineup"},   {"JiangHu", "sys_fuben"},
    {"LiLian", "sys_lilian"}, {"XuanJing", "sys_xuanjing"}, {"Jishi", "sys_shop_hall"},
};

// A window name may be empty, as for MiJing, so readers have to allow for that.
constexpr KeyedButton kOpenConstBuildings[]{
    {"DaDian", "sys_dadian"},
    {"Damen", "sys_juxian_main"},
    {"LianDan", "sys_alchemy"},
    {"LingTian", "sys_xuanjing_farmland"},
    {"MiJing", ""},
    {"NiangJiu", "sys_makebrew"},
    {"ShiEr", "sys_exchange_main"},
    {"TanSuo", "sys_tansuo"},
    {"XiuXing", "sys_fairy_main"},
    {"XuYuan", "sys_god_main"},
    {"ZhaiXing", "sys_stars_floor"},
};
// Each of these keys also stands in kOpenConstBuildings.
constexpr std::string_view kPrivateBuildings[]{"Damen", "LianDan", "MiJing", "NiangJiu", "TanSuo", "ZhaiXing"};

}  // namespace

std::vector<KeyedButton> MainBtn() {
    std::vector<KeyedButton> buttons(std::begin(kFixedButtons), std::end(kFixedButtons));
    // A row number is the value of a MainStrip: row 0 is the activities, row 1 the features. The
    // result has the fixed buttons first, then strip after strip, each by rank.
    for (size_t row = 0; row < kMainRows; ++row) {
        for (const MainButton& button : mainStrip(static_cast<MainStrip>(row))) {
            buttons.push_back({button.key, button.window});
        }
    }
    return buttons;
}

bool hasMainButton(std::string_view key) {
    return findMainButton(key) || std::ranges::count(kFixedButtons, key, &KeyedButton::key) > 0;
}

KeyedButton mainButton(std::string_view key) {
    for (const KeyedButton& button : kFixedButtons) {
        if (button.key == key) return button;
    }
    if (const MainButton* button = findMainButton(key)) return {button->key, button->window};
    // An unknown key ends here, so a caller that is unsure of its key asks hasMainButton first.
    fail("no main button {}", key);
}

std::vector<std::string_view> UpBtnPos(size_t row) {
    // Checked before the cast, which would itself accept a number that names no strip.
    if (row >= kMainRows) fail("no main row {}", row);
    std::vector<std::string_view> keys;
    for (const MainButton& button : mainStrip(static_cast<MainStrip>(row))) keys.push_back(button.key);
    return keys;
}

std::span<const KeyedButton> BottonBtn() {
    // The span refers to a constant table, so it stays good after the return.
    return kBottomButtons;
}

std::span<const KeyedButton> XuanJingBtn() {
    return kOpenConstBuildings;
}

std::span<const std::string_view> XuanJingFriend() {
    return kPrivateBuildings;
}

}  // namespace cloudstep::OpenConst
