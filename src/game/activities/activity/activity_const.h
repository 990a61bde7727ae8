// The activities by their ids: which are daily and which limited, the hub tab and page of each that has one, and
// the small vocabularies that the activity pages share.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cloudstep::ActivityConst {

struct ActCode {
    std::string_view code;
    int actId;
};

// Daily activities, with the three mysterious shops, which the game treats as daily.
inline constexpr std::array<ActCode, 19> DailyIds{{{"SCJL", 10001},
                                                   {"MRQD", 10002},
                                                   {"LJDLJL", 10003},
                                                   {"DJLB", 10004},
                                                   {"VIPLB", 10005},
                                                   {"YKZK", 10006},
                                                   {"QMFL", 10007},
                                                   {"VIPFL", 10008},
                                                   {"FSZL", 10010},
                                                   {"YX", 10011},
                                                   {"FXYL", 10012},
                                                   {"XSZK", 10013},
                                                   {"ZYZH", 10014},
                                                   {"ECSC", 10015},
                                                   {"NewMRQD", 10016},
                                                   {"NewFSZL", 10017},
                                                   {"SMSD_YB", 20031},
                                                   {"SMSD_TB", 20032},
                                                   {"SMSD_XS", 20033}}};

inline constexpr std::array<ActCode, 34> LimitIds{{
    {"KFJS", 20001},      {"CAC", 20002},   {"SEVENDAY", 20003}, {"MONTH", 20004},  {"SJJS", 20005},
    {"ZTFL", 20006},      {"WHBF", 20007},  {"XYXZ", 20008},     {"DLSL", 20009},   {"LJSM", 20010},
    {"LCFL", 20011},      {"DCFL", 20012},  {"FUMAN", 20013},    {"CSBZ", 20014},   {"SEA", 20015},
    {"LCZS", 20016},      {"LCDF", 20017},  {"CACTWO", 20018},   {"LRSK", 20019},   {"DLSLTWO", 20020},
    {"DLSLTHREE", 20021}, {"FANLI", 20022}, {"REBATE", 20023},   {"LCFL24", 20024}, {"LCFL25", 20025},
    {"LJCZ1", 20026},     {"LJCZ2", 20027}, {"SEVERNEW", 20028}, {"DBCZ1", 20029},  {"DBCZ2", 20030},
    {"JRJJ", 20034},      {"NVWA", 20035},  {"CZZK", 20036},     {"SEA2", 20037},
}};

enum class ActKind { Daily, Limit };

// Which of the two lists knows the id; none for an id that no list has.
std::optional<ActKind> kindOf(int actId);
// The id of a code of either list; 0 for an unknown code.
int idOf(std::string_view code);

// A hub tab: its icon and title images, full paths, and the page window that its activity shows.
struct ActRes {
    std::string icon;
    std::string title;
    std::string_view page;
};

// Nothing for an activity that has no page in that hub.
const ActRes* DailyRes(int actId);
const ActRes* LimitRes(int actId);

inline constexpr std::string_view kActIconFolder = "res/images/icon/activity/";

// The backgrounds that hub tabs take at random.
inline constexpr std::array<std::string_view, 7> ActIconBgs{
    "res/csbimages/common/title/huodong_0007.png", "res/csbimages/common/title/huodong_0008.png",
    "res/csbimages/common/title/huodong_0009.png", "res/csbimages/common/title/huodong_0010.png",
    "res/csbimages/common/title/huodong_0011.png", "res/csbimages/common/title/huodong_0012.png",
    "res/csbimages/common/title/huodong_0013.png"};

// The kinds of row of the god road's table, by its `type`.
enum class FSZL_SUB_TYPE { TASK = 1, SALE = 2, PAGE = 3 };

// The box rows of the seven-day and half-month celebrations, in the order they are read.
inline constexpr std::array<int, 5> TreasureIds{1001, 1002, 1003, 1004, 1005};

// The mysterious shops and their tabs, from 1.
inline constexpr std::array<std::pair<int, int>, 3> SmsdList{{{20031, 1}, {20032, 2}, {20033, 3}}};
bool isSmsd(int actId);

// The kinds of row of the caishen treasure table, by its `actType`.
enum class CSBZ_SUB_TYPE { Charge = 1, Key = 2, Rank = 3, Exchange = 4, Drop = 5 };

// The plays that ask the fuman celebration for extra drops; each picks the column exDrop_<n>.
enum class ExtraDropType { Fuben = 1, Doufa = 2, Duocan = 3, Shijue = 4, Shouxiqi = 5 };

// The cell backgrounds of the first recharge's choice: not chosen, chosen.
inline constexpr std::array<std::string_view, 2> SCJLbg{"res/csbimages/common/beibao_0002.png",
                                                        "res/csbimages/bag/beibao_0001.png"};

}  // namespace cloudstep::ActivityConst
