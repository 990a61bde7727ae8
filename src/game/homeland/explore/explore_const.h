// The nine kinds of exploration event, their images and panels, and the drinking game's hand images.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace cloudstep::TanSuoConst {

struct Incident {
    int eventType = 0;
    std::string_view key;
    std::string_view title;  // What the log calls the kind.
    std::string_view btnPath;
    std::string_view titlePath;
    std::string_view tuBiaoPath;
    std::string_view unitView;
    std::string_view imgBottom;
};

inline constexpr std::array<Incident, 9> IncidentType{{
    {1, "daozeilanlu", "盗贼拦路", "tansuo_0026", "tansuo_0035", "7027", "unit_tansuo_robbers", "huodong_0007"},
    {2, "sanjiezoushang", "西域商人", "tansuo_0028", "tansuo_0037", "7029", "unit_tansuo_pedlar", "huodong_0008"},
    {3, "mumingerlai", "慕名而来", "tansuo_0029", "tansuo_0038", "7030", "unit_mumingerlai", "huodong_0009"},
    {4, "tongxiaosanjie", "百晓江湖", "tansuo_0025", "tansuo_0034", "7026", "unit_tongxiaosanjie", "huodong_0010"},
    {5, "jichangbugua", "三光赌坊", "tansuo_0031", "tansuo_0040", "7031", "unit_jichangbugua", "huodong_0011"},
    {6, "gaoyizhidi", "膏腴之地", "tansuo_0023", "tansuo_0032", "7024", "unit_tansuo_harvest", "huodong_0012"},
    {7, "shenquanshenshui", "神泉神水", "tansuo_0024", "tansuo_0033", "7025", "unit_tansuo_water", "huodong_0013"},
    {8, "jiufengzhiji", "酒逢知己", "tansuo_0030", "tansuo_0039", "7032", "unit_jiufengzhiji", "huodong_0007"},
    {9, "fenghuozhujian", "焚火铸剑", "tansuo_0027", "tansuo_0036", "7028", "unit_fenghuozhujian", "huodong_0008"},
}};

// The kind of an event type; null outside 1 to 9.
inline const Incident* incidentOf(std::int64_t eventType) {
    if (eventType < 1 || eventType > static_cast<std::int64_t>(IncidentType.size())) return nullptr;
    return &IncidentType[static_cast<std::size_t>(eventType - 1)];
}

// "res/csbimages/tansuo/<name>.png".
std::string imagePath(std::string_view name);
std::string bottomPath(const Incident& kind);

// The drinking game's hands, 1 rock, 2 scissors, 3 cloth: hand images, captions and verdict images.
inline constexpr std::array<std::string_view, 3> ImgCaiquanPath{"tansuo_0069", "tansuo_0070", "tansuo_0071"};
inline constexpr std::array<std::string_view, 3> ImgTxtCaiquanPath{"tansuo_0072", "tansuo_0073", "tansuo_0074"};
inline constexpr std::array<std::string_view, 3> ImgResultPath{"tansuo_0091", "tansuo_0075", "tansuo_0092"};

// Kinds of the mini-game requests.
enum Kind : int {
    robbers = 1,
    merchant = 2,
    visitor = 3,
    guess = 4,
    divination = 5,
    fertileLand = 6,
    holySpring = 7,
    drinking = 8,
    swordForging = 9,
};

inline constexpr int kWinRet = 2;

// The drinking game: the stranger's hand that gives the outcome (1 a draw, 2 a win, 3 a loss) against the player's
// hand (1 rock, 2 scissors, 3 cloth); and the hand that flip c (1 to 5) shows, starting after the player's.
inline int strangerHand(int outcome, int hand) {
    const int shift = outcome == 2 ? 1 : outcome == 3 ? 2 : 0;
    return (hand - 1 + shift) % 3 + 1;
}
// The candidates of guess-the-person in their three slots, from the first slot's draw (1 to 3) and whether the other
// two are swapped: after 1 they are 2 and 3, after 3 they are 1 and 2, either way round; after 2 always 1 then 3.
inline std::array<int, 3> guessOrder(int first, bool swapRest) {
    if (first == 2) return {2, 1, 3};
    std::array<int, 3> order = first == 1 ? std::array<int, 3>{1, 2, 3} : std::array<int, 3>{3, 1, 2};
    if (swapRest) std::swap(order[1], order[2]);
    return order;
}
// The divination's coins (1 or 2 each) of a side, 1 yin or 2 yang, by one of its four patterns (0 to 3).
inline std::array<int, 3> coinPattern(int side, int pattern) {
    static constexpr std::array<std::array<int, 3>, 4> yang{{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}}};
    static constexpr std::array<std::array<int, 3>, 4> yin{{{2, 2, 2}, {2, 2, 1}, {2, 1, 2}, {1, 2, 2}}};
    const auto at = static_cast<std::size_t>(pattern & 3);
    return side == 2 ? yang[at] : yin[at];
}
inline int flipHand(int flip, int hand) {
    const int shown = (flip + hand) % 3;
    return shown == 0 ? 3 : shown;
}

}  // namespace cloudstep::TanSuoConst
