#include "game/stores/open/open_const.h"

#include <array>

#include "platform/fault.h"

namespace cloudstep::OpenConst {
namespace {

constexpr KeyedButton kMainButtons[]{
    {"Aide", "sys_aide_main"},
    {"BaoGuo", "sys_bag_view"},
    {"CaiShen", "sys_caishenbaozang"},
    {"Celebration", "sys_new_sever_celebration"},
    {"Celebration2", "sys_new_sever_celebration"},
    {"CanZhang", "sys_canzhang"},
    {"ChengHao", "sys_title"},
    {"ChongZhi", "sys_recharge"},
    {"ChuanShu", "sys_mail"},
    {"ChuanYin", ""},
    {"DaoFaLB", "sys_daofa_bigpacks"},
    {"DianFeng", "sys_top_battle"},
    {"DianShen", "sys_sanjie_atlas"},
    {"DiscipleLB", "sys_disciple_bigpacks"},
    {"DongHai", "sys_sea_treasure"},
    {"DouFa", "sys_argue_main"},
    {"EquipLB", "sys_equip_bigpacks"},
    {"ErCi", "sys_daily_second_flush"},
    {"FengShen", "sys_ranking"},
    {"FuMan", "sys_limit_fuman"},
    {"FuWenLB", "sys_runes_bigpacks"},
    {"GengDuo", "sys_main"},
    {"Ghost1", "sys_ghost_main"},
    {"Ghost2", "sys_ghost_main"},
    {"HaoJie", "sys_permeating_elite"},
    {"HaoJie2", "sys_permeating_elite"},
    {"HaoYou", "sys_friend"},
    {"HuiShou", "sys_recycle"},
    {"JRJJ", "sys_limit_jrjj"},
    {"JingZiQi", "sys_tictactoe"},
    {"JueJi", "sys_daofa_main"},
    {"JueJi2", "sys_daofa_main"},
    {"Killstar1", "sys_killstar_main"},
    {"Killstar2", "sys_killstar_main"},
    {"KuiLei", "sys_puppet_main"},
    {"KuiLei2", "sys_puppet_main"},
    {"LianDan2", "sys_alchemy"},
    {"LianMeng", "sys_guild_main"},
    {"LiaoTian", "pop_chat"},
    {"LingJiang", "pop_reward"},
    {"LingTian2", "sys_xuanjing_farmland"},
    {"Liurenshenke", "sys_liurenshenke"},
    {"LuoJia", "sys_yoga_mountain"},
    {"NvWa", "sys_limit_nwjs"},
    {"PaiMai", "sys_auction"},
    {"PaiMai2", "sys_auction"},
    {"PengLai", "sys_penglaixianyu"},
    {"QiTian", "sys_sevenday"},
    {"QianDao", "pop_newday_qiandao"},
    {"QingDian", "sys_month_celebration"},
    {"RenWu", "sys_task_main"},
    {"RiCang", "sys_daily_main"},
    {"SevenDH", "sys_sea_treasure"},
    {"SevenNvWa", "sys_limit_nwjs"},
    {"ShenJiang", "sys_disciple"},
    {"ShenJiang2", "sys_disciple"},
    {"ShenMiShop", "sys_smsd"},
    {"ShiJueZhen", "sys_bloody_main"},
    {"ShouChong", "sys_daily_first_flush"},
    {"TanSuo2", "sys_tansuo"},
    {"TongJian", "sys_martial_arts_cheats"},
    {"WeiMing", "sys_xianming"},
    {"XianShZheKou", "sys_limit_discount"},
    {"XianShi", "sys_limit_main"},
    {"XiaoShi", "pop_xiao_shi"},
    {"XiaoShi2", "pop_xiao_shi"},
    {"XinFa", "sys_xinfa_get"},
    {"XinFa2", "sys_xinfa_get"},
    {"XingGe", "sys_god_grid_main"},
    {"YangCheng", "sys_main"},
    {"ZhenYuan", "sys_runes"},
    {"ZhenYuan2", "sys_runes"},
    {"ZhuanShu", "sys_exclusive_equip"},
    {"ZhuanShu2", "sys_exclusive_equip"},
    {"ZhuangBei", "sys_equip_main"},
    {"ZhuangBei2", "sys_equip_main"},
    {"ZiWei", "sys_ziwei_main"},
};

constexpr std::string_view kActivityStrip[]{
    "RiCang",     "XianShi",   "RenWu",        "QiTian",       "ChongZhi",  "ShouChong", "LingJiang",
    "KuiLei",     "QingDian",  "XianShZheKou", "DongHai",      "FuMan",     "LuoJia",    "CaiShen",
    "PaiMai2",    "Killstar1", "Ghost1",       "Liurenshenke", "Aide",      "ErCi",      "QianDao",
    "TanSuo2",    "LingTian2", "LianDan2",     "DiscipleLB",   "FuWenLB",   "DaoFaLB",   "EquipLB",
    "ShenMiShop", "NvWa",      "JRJJ",         "Celebration",  "SevenNvWa", "SevenDH"};
constexpr std::string_view kFeatureColumn[]{"BaoGuo",    "JueJi",      "ZhuangBei", "XingGe",  "XinFa",
                                            "ShenJiang", "YangCheng",  "LianMeng",  "WeiMing", "ZhuanShu",
                                            "ZhenYuan",  "FengShen",   "HaoJie",    "DouFa",   "CanZhang",
                                            "DianFeng",  "ShiJueZhen", "JingZiQi",  "PengLai"};
constexpr std::string_view kMorePanel[]{"LiaoTian", "DianShen",  "ChuanYin", "TongJian",     "ChuanShu",
                                        "HaoYou",   "ChengHao",  "PaiMai",   "KuiLei2",      "HaoJie2",
                                        "XiaoShi2", "Killstar2", "Ghost2",   "Celebration2", "ZiWei"};
constexpr std::string_view kCultivationPanel[]{"ZhuangBei2", "JueJi2", "ZhuanShu2", "ZhenYuan2"};

constexpr KeyedButton kBottomButtons[]{
    {"ShouYe", "sys_main"},   {"ZhenRong", "sys_lineup"},   {"JiangHu", "sys_fuben"},
    {"LiLian", "sys_lilian"}, {"XuanJing", "sys_xuanjing"}, {"Jishi", "sys_shop_hall"},
};

constexpr KeyedButton kBuildings[]{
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
constexpr std::string_view kPrivateBuildings[]{"Damen", "LianDan", "MiJing", "NiangJiu", "TanSuo", "ZhaiXing"};

}  // namespace

std::span<const KeyedButton> MainBtn() {
    return kMainButtons;
}

const KeyedButton& mainButton(std::string_view key) {
    for (const KeyedButton& button : kMainButtons) {
        if (button.key == key) return button;
    }
    fail("no main button {}", key);
}

std::span<const std::string_view> UpBtnPos(size_t row) {
    constexpr std::array<std::span<const std::string_view>, kMainRows> rows{kActivityStrip, kFeatureColumn, kMorePanel,
                                                                            kCultivationPanel};
    return rows.at(row);
}

std::span<const KeyedButton> BottonBtn() {
    return kBottomButtons;
}

std::span<const KeyedButton> XuanJingBtn() {
    return kBuildings;
}

std::span<const std::string_view> XuanJingFriend() {
    return kPrivateBuildings;
}

}  // namespace cloudstep::OpenConst
