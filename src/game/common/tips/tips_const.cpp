/*
 * Turns the id of a floater line into rich text with numbered markers. ChangeStr picks the text,
 * and font and imageTipsConst wrap its pieces in markup; tipLine and TipChange::addString then
 * pass the result to fillText with the values. The order and number of those values must therefore
 * match the markers of the chosen case.
 */
#include "game/common/tips/tips_const.h"

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr std::string_view kGold = "#f5e77e";
constexpr std::string_view kBlue = "#8dcdff";
constexpr std::string_view kWhite = "#ffffff";
constexpr std::string_view kTipsConstGreen = "#00ff00";
constexpr std::string_view kTipsConstYellow = "#fff100";

// The colour may itself be a marker: font(30, "$1", "[$2]") leaves both the colour and the name to
// be filled in later. The text goes in unescaped, so wording with markup characters of its own
// must be encoded beforehand.
std::string font(int size, std::string_view color, std::string_view text) {
    return fmt::format("<font size={} color={} outline=#000000,2>{}</font>", size, color, text);
}

// A picture has no markers, so a line made of this alone takes no values.
std::string imageTipsConst(std::string_view path) {
    return fmt::format("<img scale='1' path='{}'/><img />", path);
}

}  // namespace

std::string ChangeStr(int textId) {
    switch (textId) {
        case 101: return font(30, kGold, "道友上阵成功");
        case 102: return font(30, kGold, "道友替换成功");
        case 103: return font(30, kGold, "道友下阵成功");
        // In these item lines the first value is a colour and the second the name; swapping them
        // would put the name into the colour attribute.
        case 104: return font(30, "$1", "[$2]") + font(30, kGold, "装备成功");
        case 105: return font(30, "$1", "[$2]") + font(30, kGold, "替换成功");
        case 106: return font(30, "$1", "[$2]") + font(30, kGold, "卸下成功");
        case 107: return font(30, kGold, "道友升级");
        case 108: return font(26, kGold, "等级达到$1级");
        case 109: return font(30, "$1", "[$2]") + font(30, kGold, "运行成功");
        case 110: return font(30, "$1", "[$2]") + font(30, kGold, "卸下成功");
        case 111: return font(30, kBlue, "[武学大师]") + font(30, kWhite, "-") + font(30, kGold, "强化精通$1级");
        case 112: return font(30, kBlue, "[武学大师]") + font(30, kWhite, "-") + font(30, kGold, "精炼精通$1级");
        case 113: return font(30, kBlue, "[武学大师]") + font(30, kWhite, "-") + font(30, kGold, "道法顿悟精通$1级");
        case 114: return font(30, kBlue, "[武学大师]") + font(30, kWhite, "-") + font(30, kGold, "道法精研精通$1级");
        case 115: return font(26, kGold, "解锁天赋:$1");
        case 116: return font(26, kGold, "进阶等级+$1");
        case 201:
            // pushedLines fills in the suit's name, then the number of pieces.
            return font(30, kBlue, "[$1]") + font(30, kWhite, "的") + font(30, kBlue, "[$2件效果]") +
                   font(30, kWhite, "激活");
        case 202:
            return font(30, kBlue, "[$1]") + font(30, kWhite, "的缘分") + font(30, kBlue, "[$2]") +
                   font(30, kWhite, "激活");
        // The plus sign is part of the text, so this line suits gains only; pushedLines adds it
        // just for a value above zero.
        case 301: return font(30, "#fa5003", "战力+$1");
        case 303: return font(26, "#0ddc34", "$1+$2");
        // Unlike the rise above, this text puts no sign between name and value, so a minus has to
        // come with the value.
        case 304: return font(26, "#f90000", "$1$2");
        case 401: return imageTipsConst("res/csbimages/tips/tips_0010.png");
        case 402:
            // Markers count on through the joined pieces. The levels gained are $3 here and in
            // 409, but $2 in 403 and $4 in 407, which lists two kinds of critical hit.
            return font(30, kGold, "强化$1次,") + font(30, kGold, "暴击$2次,") + font(30, kGold, "装备等级提升$3级。");
        case 403: return font(30, kGold, "强化$1次，") + font(30, kGold, "装备等级提升$2级。");
        case 404: return imageTipsConst("res/csbimages/tips/tips_0008.png");
        case 405: return imageTipsConst("res/csbimages/tips/tips_0009.png");
        case 406: return font(30, kGold, "装备阶数达到$1阶");
        case 407:
            return font(30, kGold, "强化$1次,") + font(30, kGold, "2倍暴击$2次,") + font(30, kGold, "3倍暴击$3次,") +
                   font(30, kGold, "装备等级提升$4级。");
        case 408: return font(30, kGold, "装备淬炼提升$1级");
        case 409:
            return font(30, kGold, "强化$1次,") + font(30, kGold, "3倍暴击$2次,") +
                   font(30, kGold, "装备等级提升$3级。");
        case 501: return font(36, kGold, "等级提升！");
        case 502: return font(30, kGold, "顿悟等级达到$1级");
        case 503: return font(30, kGold, "顿悟成功，道法经验增加$1");
        case 504: return font(36, kGold, "精研阶数+1");
        case 601: return font(26, kTipsConstGreen, "酒量 +$1");
        case 602: return font(26, kTipsConstGreen, "亲密度 +$1");
        // The drink's colour comes first here too, then its name.
        case 603: return font(26, "#ffff00", "饮用美酒 · ") + font(26, "$1", "$2");
        case 604:
            // This and 605 take the same single value as 601 and 602 and add a picture after it.
            return font(26, kTipsConstGreen, "酒量 +$1 ") +
                   imageTipsConst("res/csbimages/common/niangjiufang_0050.png");
        case 605:
            return font(26, kTipsConstGreen, "亲密度 +$1 ") +
                   imageTipsConst("res/csbimages/common/niangjiufang_0050.png");
        case 607: return font(26, kTipsConstYellow, "亲密度升级！");
        case 608: return font(26, kTipsConstYellow, "亲密度提升至$1级");
        case 701: return font(34, "#0ddc34", "炼魂值+$1");
        case 801: return font(40, kTipsConstYellow, "吞噬成功!");
        case 802: return font(36, kGold, "经验增加 $1");
        case 901: return font(40, kTipsConstYellow, "等级提升！");
        case 902: return font(33, kGold, "符纹达到$1级");
        case 903: return font(30, kTipsConstGreen, "$1 + $2");
        case 904: return font(33, kGold, "装备达到$1星$2品");
        case 1001: return font(30, kTipsConstGreen, "$1 + $2");
        // Three ids share one text. The enum names only the first, so the other two are reached by
        // adding 1 or 2 to it.
        case 1101:
        case 1102:
        case 1103: return font(33, kTipsConstGreen, "$1+$2");
        case 1104: return font(33, kTipsConstGreen, "$1+$2");
        case 1201: return font(28, "#fff177", "探索获得$1");
        // From here on the ids take as many values as their rune counterparts in 801 to 903, so
        // feedingLines can fill either set.
        case 1301: return font(40, kTipsConstYellow, "吞噬成功!");
        case 1302: return font(36, kGold, "经验增加 $1");
        case 1401: return font(40, kTipsConstYellow, "等级提升！");
        case 1402: return font(33, kGold, "星格噬元达到$1级");
        case 1403: return font(30, kTipsConstGreen, "$1 + $2");
        // An id without a case, such as 302 or 606 in the gaps of the numbering, ends here instead
        // of giving an empty line.
        default: fail("no floater text {}", textId);
    }
}

}  // namespace cloudstep
