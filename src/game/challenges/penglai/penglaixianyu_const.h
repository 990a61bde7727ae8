// The Penglai realm's constants, which the realm's screens and the shared result parts read.
#pragma once

#include <array>
#include <string_view>

namespace cloudstep::PenglaixianyuConst {

enum ChallengeSettlementType { JGBGD = 1, JMJAD = 2, YCBYG = 3 };

// The realm's score ranking and its shop.
inline constexpr int kShopType = 7100;
inline constexpr int kTaskCategory = 8;
inline constexpr int kHelp = 1007;

inline constexpr std::array<std::string_view, 5> PASS_QUALITY{
    "res/csbimages/common/quality/soushen-0067.png", "res/csbimages/common/quality/soushen-0068.png",
    "res/csbimages/common/quality/soushen-0069.png", "res/csbimages/common/quality/soushen-0070.png",
    "res/csbimages/common/quality/soushen-0071.png"};

// The grid's enemy frames by cell type 1 to 3 (bronze, silver, gold), its chests by type 5 and 6, and what beating
// each colour of enemy does.
inline constexpr std::array<std::string_view, 3> BaiGuDongCubeBorder{"res/csbimages/penglaixianyu/bgjgd_0007.png",
                                                                     "res/csbimages/penglaixianyu/bgjgd_0006.png",
                                                                     "res/csbimages/penglaixianyu/bgjgd_0005.png"};
inline constexpr std::array<std::string_view, 2> BaiGuDongBox{"res/csbimages/common/treasure/baoxiang_0004.png",
                                                              "res/csbimages/common/treasure/baoxiang_0001.png"};
inline constexpr std::array<std::string_view, 3> BaiGuDongTips{
    "战胜铜色敌人，上方的敌人会下落1格", "战胜银色敌人，将有几率炸掉相邻的敌人", "战胜金色敌人，将额外刷出1个大宝箱"};

namespace JinAoDao {

// The gate labels: the current gate's and the others'.
inline constexpr struct {
    std::string_view brightBg = "res/csbimages/common/tongyong_0043.png";
    std::string_view darkBg = "res/csbimages/common/tongyong_0045.png";
} gateBg;
inline constexpr std::array<std::string_view, 6> iconBg{
    "res/csbimages/penglaixianyu/jmjad_0010.png", "res/csbimages/penglaixianyu/jmjad_0011.png",
    "res/csbimages/penglaixianyu/jmjad_0012.png", "res/csbimages/penglaixianyu/jmjad_0013.png",
    "res/csbimages/penglaixianyu/jmjad_0014.png", "res/csbimages/penglaixianyu/jmjad_0015.png"};

enum Direction { BORDER = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
// The layout tags of a point's path lines: grey ones always shown, lit ones grown as the path opens.
inline constexpr int GRAY_LINE_TAG = 2000;
inline constexpr int YELLOW_LINE_TAG = 1000;

// The frame of a quality from 1 to 6; the lowest for anything else.
inline std::string_view iconBgOf(std::int64_t quality) {
    return iconBg[static_cast<std::size_t>(quality >= 1 && quality <= 6 ? quality - 1 : 0)];
}

}  // namespace JinAoDao

// The clearance grade's image, 1 to 5; nothing for another grade.
inline std::string_view passQualityOf(std::int64_t grade) {
    return grade >= 1 && grade <= 5 ? PASS_QUALITY[static_cast<std::size_t>(grade - 1)] : std::string_view();
}

}  // namespace cloudstep::PenglaixianyuConst
