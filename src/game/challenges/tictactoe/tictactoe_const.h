// What the board duel's model and windows share: cell kinds, camps, lineup states, the eight lines of the board,
// the keys of the end-line effects and the templates of the report lines.
#pragma once

#include <array>
#include <string_view>

namespace cloudstep::TictactoeConst {

inline constexpr int kCells = 9;

// What a cell shows and allows.
enum class LatticeType { null = 0, imgAdd = 1, imgHideCard = 2, own = 3, enemy = 4 };
// The child of a cell that shows each kind; kind null has none.
inline constexpr std::array<std::string_view, 5> LatticeTag{"", "imgAdd", "imgHideCard", "own", "enemy"};

// The outcome banners and their animations, by banner id 1 to 5.
inline constexpr std::array<std::string_view, 5> Tips{"state1", "attacks1", "attacks2", "defense1", "defense2"};
inline constexpr std::array<std::string_view, 5> TipsEffect{"effect_1", "effect_2", "effect_4", "effect_3", "effect_5"};
enum Banner : int { bannerWon = 2, bannerLost = 3, bannerHeld = 4, bannerFell = 5 };

enum class LineupType { Standby = 1, Battle = 2, Fail = 3 };
enum class Camp { own = 1, enemy = 2 };
// By lineup state 1 to 3.
inline constexpr std::array<std::string_view, 3> StateName{"待机中", "站位中", "已退却"};

// Rows, columns, then the diagonals: every walk of the lines goes in this order.
inline constexpr std::array<std::array<int, 3>, 8> PosIndex{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};
// The lines by name, in the order of PosIndex.
enum class OverLine { top, centerHorizontal, bottom, left, centerVertical, right, X1, X2 };
// The key of each line's end effect, in the order of PosIndex.
inline constexpr std::array<std::string_view, 8> OverEffectPos{"1_2_3", "4_5_6", "7_8_9", "1_4_7",
                                                               "2_5_8", "3_6_9", "1_5_9", "3_5_7"};

// The name run of a report line: $1 the colour, $2 the name (escaped by the caller).
inline constexpr std::string_view HtmlText = "<font size=22 color=$1 outline=#000000,2>$2</font>";
// A plain run: $1 its text.
inline constexpr std::string_view TextRun = "<font size=22 color=#FFFFFF outline=#000000,2>$1</font>";
inline constexpr std::string_view Text101 = "对";
inline constexpr std::string_view Text102 = "发起了奇袭，成功夺取了$1号阵位";
inline constexpr std::string_view Text103 = "出其不意占领了$1号位";
inline constexpr std::string_view Text104 = "对$1号位发起抢夺但失败了，守将剩余血量$2";
// The replay image of a line: $1 the battle number.
inline constexpr std::string_view Text105 = "<img scale='0.9' event=$1 path='res/csbimages/common/syjz_0044.png'/>";

}  // namespace cloudstep::TictactoeConst
