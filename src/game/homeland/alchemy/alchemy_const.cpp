/*
 * Answers the alchemy windows' lookups from fixed tables and number formulas, without any state
 * that changes. The reel symbols and the repeated symbol of a result group come from one table, so
 * the two answers belong together. An unknown group gives nothing, while unknown goods fall back
 * to flash group 1. Arguments of the image functions are clamped to 1 to 3, so these always return
 * a path of their own set.
 */
#include "game/homeland/alchemy/alchemy_const.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

namespace cloudstep::AlchemyConst {
namespace {

// `pair` has to be kept in step with `symbols` by hand: it is the symbol that occurs at least
// twice, as 1 in {1, 2, 1}, and is empty when all three differ.
struct AlchemyConstGroup {
    std::array<int, kReels> symbols;
    std::optional<int> pair;
};

// The table is built at the first call and shared by reference afterwards. There is no group 0.
const std::map<int, AlchemyConstGroup>& groups() {
    static const std::map<int, AlchemyConstGroup> table{{-1, {{1, 2, 1}, 1}},
                                                        {1, {{3, 3, 3}, 3}},
                                                        {2, {{1, 1, 1}, 1}},
                                                        {3, {{2, 2, 2}, 2}},
                                                        {4, {{2, 2, 1}, 2}},
                                                        {5, {{2, 2, 3}, 2}},
                                                        {6, {{1, 1, 2}, 1}},
                                                        {7, {{1, 1, 3}, 1}},
                                                        {8, {{3, 3, 1}, 3}},
                                                        {9, {{3, 3, 2}, 3}},
                                                        {10, {{1, 2, 3}, std::nullopt}}};
    return table;
}

// Clamped to the three entries of each image table.
int third(int n) {
    return std::clamp(n, 1, 3);
}

}  // namespace

std::optional<std::array<int, kReels>> AlchemyGroupId(int group) {
    const auto found = groups().find(group);
    if (found == groups().end()) return std::nullopt;
    return found->second.symbols;
}

// An empty result has two meanings, an unknown group or one without a repeated symbol.
// AlchemyGroupId() tells them apart.
std::optional<int> EffectTurnplateID(int group) {
    const auto found = groups().find(group);
    if (found == groups().end()) return std::nullopt;
    return found->second.pair;
}

int EffectTurnpDial(GoodsId goodsId) {
    // A list's position is its flash group, so reordering the lists changes the result: 101003 is
    // in the fourth list and gives 4. The order within a list has no effect.
    static const std::vector<std::vector<std::int64_t>> dial{
        {125451, 125452, 125453, 125454},
        {123201, 123202, 123203, 123204, 123205, 123206, 123207, 123208, 123209},
        {123402},
        {101003},
        {125201, 125202, 125203},
        {125301, 125302, 125303}};
    for (size_t group = 0; group < dial.size(); ++group) {
        if (std::ranges::find(dial[group], goodsId.value()) != dial[group].end()) return static_cast<int>(group) + 1;
    }
    return 1;
}

std::string BowlImagePath(int bowl, bool full) {
    // Each bowl has two consecutive images, the partly filled one first. Bowl 2 when full gives 5
    // + 2 + 1, so number 0008.
    return fmt::format("res/csbimages/alchemy/xjldfnew_{:04}.png", 5 + (third(bowl) - 1) * 2 + (full ? 1 : 0));
}

std::string DialLightImagePath(int kind) {
    // The numbers run against the kinds: kind 1 gives 0020 and kind 3 gives 0018.
    return fmt::format("res/csbimages/alchemy/xjldfnew_{:04}.png", 21 - third(kind));
}

std::string FruitsLightImagePath(int kind) {
    // Descending as well, from 0042 for kind 1 to 0040 for kind 3.
    return fmt::format("res/csbimages/alchemy/xjldfnew_{:04}.png", 43 - third(kind));
}

std::string DialMiddleItemImagePath(int symbol) {
    // Symbol 1 gives 0015 and symbol 3 gives 0013.
    return fmt::format("res/csbimages/alchemy/xjldfnew_{:04}.png", 16 - third(symbol));
}

std::string TipsImagePath(int tip) {
    // The three images lie in different folders, so each path is written out. After the clamp the
    // default case means tip 3.
    switch (third(tip)) {
        case 1: return "res/csbimages/common/xjldf_0030.png";
        case 2: return "res/csbimages/xuanjingldf/xjldf_0031.png";
        default: return "res/csbimages/alchemy/xjldf_0032.png";
    }
}

}  // namespace cloudstep::AlchemyConst
