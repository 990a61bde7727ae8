// The red-dot ids that code names. Every other dot is found by its window and widget.
#pragma once

#include <array>
#include <utility>

namespace cloudstep {

// Holds the place of an entry without a dot, so that the entries after it keep their index. Code
// that reads the tables below has to test for it before it looks up a dot.
inline constexpr int kNoRedDot = -1;

namespace RedDotIdCfg {
// These constants are sorted by name, not by number, so neighbouring lines need not have
// neighbouring ids.
inline constexpr int ACHIEVE = 2038;
inline constexpr int ATTACH = 1016;
// ActivityRedDotCfg repeats this number for activities 20002 and 20018, which therefore share one
// dot. The table writes its ids out, so a change here has to be made there too.
inline constexpr int CAC = 2076;
inline constexpr int DBCZ1 = 1046;
inline constexpr int DBCZ2 = 1047;
inline constexpr int DCFL = 2078;
inline constexpr int DLSL = 2074;
// The sorting puts THREE ahead of TWO: this is 2405 and the next is 2404.
inline constexpr int DLSLTHREE = 2405;
inline constexpr int DLSLTWO = 2404;
inline constexpr int Dungeon = 2007;
inline constexpr int ECSC = 1039;
inline constexpr int FANLI = 2408;
inline constexpr int FSZL = 2025;
inline constexpr int FXYL = 2055;
inline constexpr int Journey = 1003;
inline constexpr int LCDF = 2401;
inline constexpr int LCFL = 2077;
inline constexpr int LCFL24 = 2402;
inline constexpr int LCFL25 = 2403;
inline constexpr int LCZS = 2400;
inline constexpr int LJCZ1 = 1044;
inline constexpr int LJCZ2 = 1045;
inline constexpr int LJDLJL = 2022;
inline constexpr int LJSM = 2066;
inline constexpr int LVREWARD = 2039;
inline constexpr int Lineup = 1004;
inline constexpr int Lineup_Daofa1 = 3100;
inline constexpr int Lineup_Daofa2 = 3101;
// The ids from 3102 to 3105, between Daofa2 and this one, belong to Lineup_Equip.
inline constexpr int Lineup_Xinfa = 3106;
inline constexpr int PROGRESS = 10000;
inline constexpr int REBATE = 2409;
inline constexpr int SCJL = 1024;
inline constexpr int SMSD_TB = 2412;
inline constexpr int SMSD_XS = 2413;
inline constexpr int SMSD_YB = 2411;
inline constexpr int TALE = 2009;
inline constexpr int TASK = 2037;
// RedDotCtrl::cleanSysTitle() also sends this value to the server as the point to delete, so it
// has to agree with the server's number.
inline constexpr int Title = 2027;
inline constexpr int WHBF = 2072;
inline constexpr int XYXZ = 2071;
inline constexpr int YKZK = 2057;
inline constexpr int YX = 2024;
inline constexpr int ZTFL = 2073;
inline constexpr int ZYZH = 2091;
// By place, from the first.
inline constexpr std::array Lineup_Equip{3102, 3103, 3104, 3105};
// The index counts from 0, so the third place is Lineup_YF[2], which is 3113.
inline constexpr std::array Lineup_YF{3111, 3112, 3113, 3114, 3115, 3116};
inline constexpr std::array Lineup_Runes{3120, 3121, 3122, 3123, 3124, 3125};
}  // namespace RedDotIdCfg

// An activity's id and the dot of its icon in the daily or limited hub.
inline constexpr std::pair<int, int> ActivityRedDotCfg[] = {
    {10001, kNoRedDot}, {10002, 2005}, {10003, 2022}, {10004, 2039}, {10005, 2023}, {10006, 2057}, {10007, 2021},
    {10008, 2029},      {10010, 2025}, {10011, 2024}, {10012, 2055}, {10014, 2091}, {10015, 1039}, {20001, 2075},
    {20002, 2076},      {20005, 2087}, {20006, 2073}, {20007, 2072}, {20008, 2071}, {20009, 2074}, {20011, 2077},
    {20012, 2078},      {20016, 2400}, {20017, 2401}, {20018, 2076}, {20020, 2404}, {20021, 2405}, {20022, 2408},
    {20023, 2409},      {20024, 2402}, {20025, 2403}};

// The dots of a window's tabs or entries, from the first.
inline constexpr std::array RecycleRedDotCfg{2015, 2017, kNoRedDot, kNoRedDot, kNoRedDot};
// The first entry has no dot; its placeholder keeps 2010 at index 1 and 2018 at index 2.
inline constexpr std::array EquipRedDotCfg{kNoRedDot, 2010, 2018};
inline constexpr std::array EquipExRedDotCfg{kNoRedDot, 2013, 2088};
inline constexpr std::array DiscipleRedDotCfg{kNoRedDot, 2011, 2016};
inline constexpr std::array DiscountRedDotCfg{kNoRedDot, 2082};
inline constexpr std::array ExchangeRedDotCfg{kNoRedDot, 2092};
inline constexpr std::array DaoFaDotCfg{kNoRedDot, 2090};
// The order is that of the entries, not of the ids: 2099 comes first.
inline constexpr std::array DanDotCfg{2099, 2098};
// Trailing placeholders count towards the deduced size, so indexes 1 and 2 are valid here.
inline constexpr std::array LuckyMoneyRedDotCfg{3058, kNoRedDot, kNoRedDot};
inline constexpr std::array PERedDotCfg{3012, 3013, 3014, 3067};
// Without the placeholder at index 2, 2034 would move from index 3 to 2 and badge the wrong entry.
inline constexpr std::array ChatRedDotCfg{2030, 2031, kNoRedDot, 2034, kNoRedDot, 2035};
inline constexpr std::array MailRedDotCfg{3016, 3015, 3017, kNoRedDot};
inline constexpr std::array RunesRedDotCfg{kNoRedDot, 2089};
// An id cannot be computed from the index: index 3 holds 2204, not 2203, and index 5 holds 2207.
inline constexpr std::array LilianRedDotCfg{2200, 2201, 2202, 2204, 2203, 2207, 2205, 2206};
inline constexpr std::array XiuXingRedDotCfg{3031, 3032, 3033, 3034, 3035};
inline constexpr std::array GodGridRedDotCfg{4008, 4009, 4010, 4011, 4012, 4013, 4014};
inline constexpr std::array CompositeRedDotCfg{4017, 4018, 4019, 4020};
inline constexpr std::array fsTitleRedDotCfg{kNoRedDot, 3078};

}  // namespace cloudstep
