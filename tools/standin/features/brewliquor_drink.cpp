// Drinking in the brewery: a drink spends the liquor and raises the disciple's affinity, tipsiness and capacity by what
// the liquor's row says, the drink that takes them past the last tipsy threshold counting double and leaving them to
// sleep it off; each affinity level adds attributes. The capacity level rises with the experience it needs, and adds
// its bonus to those attributes.
#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/bag_const.h"
#include "game/homeland/brewery/brewery_config.h"
#include "pb/errors/homeland.h"
#include "pb/errors/system.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/brewliquor.h"
#include "standin/features/lineup.h"

namespace cloudstep::standin {
namespace {

// What one affinity level adds: attack, life and defence.
constexpr std::array<std::pair<int, std::int64_t>, 3> kLevelAttrs{{{101, 18}, {104, 160}, {102, 9}}};
// Capacity bonuses count in parts of this: an addAttr of 300 on a row is three percent.
constexpr std::int64_t kWholeBonus = 10000;

// Merges by type, so a list holds one entry per attribute. A list that already has three entries
// takes no new type; the three types of kLevelAttrs just fit.
void addAttr(std::vector<M_BrewLiquor::Attr>& list, int type, std::int64_t value) {
    const auto held =
        std::ranges::find_if(list, [type](const M_BrewLiquor::Attr& attr) { return *attr.attrType == type; });
    if (held != list.end()) {
        held->attrValue = *held->attrValue + value;
    } else if (list.size() < 3) {
        list.push_back({.attrType = type, .attrValue = value});
    }
}

// The tipsy value past which a drinker is dead drunk.
std::int64_t deadDrunkFrom() {
    // The rows may come in any order, since the largest need wins. With no rows the threshold is
    // 0, and any liquor that adds tipsiness passes it.
    std::int64_t top = 0;
    for (const TipsyConfigRow& row : config<TipsyConfigRow>()) top = std::max(top, row.needExp);
    return top;
}

// Empty both when the level has no row and when its row has no need; callers take either as the
// top level.
std::optional<std::int64_t> affinityNeed(int level) {
    const VintageAffinityRow* row = config<VintageAffinityRow>().find(level);
    return row ? row->needExp : std::nullopt;
}

// Experience fills levels while they have a need; the top level has none and keeps none.
int raiseAffinity(DrinkingProgress& drinker) {
    int gained = 0;
    // The need is looked up again after each level, so one drink can climb several. With needs of
    // 10 and then 20, 35 experience gains two levels and leaves 5 towards the third.
    for (auto need = affinityNeed(drinker.affinityLevel); need && drinker.affinityExp >= *need;
         need = affinityNeed(drinker.affinityLevel)) {
        drinker.affinityExp -= *need;
        ++drinker.affinityLevel;
        ++gained;
    }
    if (!affinityNeed(drinker.affinityLevel)) drinker.affinityExp = 0;
    return gained;
}

// The leader is checked apart from the disciples in the bag. The ownership check comes before the
// map lookup, which creates an empty record for a first-time drinker, even when the caller only
// reads.
DrinkingProgress& drinkerOf(Player& player, GoodsId goodsId) {
    const bool owned = leaderOf(player).goodsId == goodsId ||
                       std::ranges::any_of(itemsIn(player, BagType::DISCIPLE),
                                           [goodsId](const Item* item) { return item->goodsId == goodsId; });
    require(owned, HomelandError::swopNoDisciple);
    return drinkingOf(player)[goodsId];
}

M_BrewLiquor::Affinity affinityOf(const DrinkingProgress& drinker) {
    return {.affinityExp = drinker.affinityExp,
            .affinityLevel = drinker.affinityLevel,
            .tipsy = drinker.tipsy,
            .addAttrs = drinker.addAttrs};
}

M_BrewLiquor::Affinity drink(Player& player, const M_BrewLiquor::Drink& order) {
    const GoodsId liquorId = order.liquorId.orElse(GoodsId{});
    const GoodsRow* liquor = config<GoodsRow>().find(liquorId);
    require(liquor && liquor->goodsType == GoodsType::WINE, SystemError::argument);
    DrinkingProgress& drinker = drinkerOf(player, order.discipleId.orElse(GoodsId{}));
    // At the top affinity level the drink is refused before the liquor is spent, so capacity
    // experience can't be gained this way any more either.
    require(affinityNeed(drinker.affinityLevel).has_value(), HomelandError::affinityMaxLevel);
    spend(player, {{liquorId, 1}});
    ++drinker.drunk[liquorId];
    drinker.tipsy += liquor->param3;
    // Reaching the threshold exactly is not enough. With a last threshold of 100, a drinker at 95
    // who takes a liquor worth 10 stands at 105, so tipsiness returns to 0 and both kinds of
    // experience count twice.
    const bool deadDrunk = drinker.tipsy > deadDrunkFrom();
    if (deadDrunk) drinker.tipsy = 0;
    const std::int64_t times = deadDrunk ? 2 : 1;
    drinker.affinityExp += liquor->param1 * times;
    drinker.capacityExp += liquor->param2 * times;
    const int gained = raiseAffinity(drinker);
    std::vector<M_BrewLiquor::Attr> increments;
    // Two levels gained at once add 36, 320 and 18 to types 101, 104 and 102, both to this drink's
    // increments and to the disciple's totals.
    for (const auto& [type, value] : kLevelAttrs) {
        if (gained == 0) break;
        addAttr(increments, type, value * gained);
        addAttr(drinker.addAttrs, type, value * gained);
    }
    if (gained > 0) refreshLineup(player);
    M_BrewLiquor::Affinity reply = affinityOf(drinker);
    // The reply carries what this drink added, not the totals that getAffinityInfo gives; it is
    // empty when no level was gained.
    reply.addAttrs = increments;
    reply.dubleFlag = deadDrunk;
    reply.liquorCapacityExp = drinker.capacityExp;
    return reply;
}

M_BrewLiquor::Capacity raiseCapacity(Player& player, GoodsId goodsId) {
    DrinkingProgress& drinker = drinkerOf(player, goodsId);
    const VintageCapacityRow* now = config<VintageCapacityRow>().find(drinker.capacityLevel);
    const VintageCapacityRow* next = config<VintageCapacityRow>().find(drinker.capacityLevel + 1);
    // A level is the last one when it has no need or no row follows it.
    require(now && now->needExp && next, HomelandError::capacityMaxLevel);
    require(drinker.capacityExp >= *now->needExp, HomelandError::capacityExpNotEnough);
    // Each call raises one level, and experience beyond the need stays for the next.
    drinker.capacityExp -= *now->needExp;
    ++drinker.capacityLevel;
    std::vector<M_BrewLiquor::Attr> increments;
    for (M_BrewLiquor::Attr& attr : drinker.addAttrs) {
        // Without this skip, the minimum of 1 below would hand out a point even where the bonus
        // doesn't grow.
        if (*attr.attrValue <= 0 || next->addAttr <= now->addAttr) continue;
        // Only the step between the two levels is applied, to a total that already holds earlier
        // bonuses. From 500 to 800, a total of 1800 gains 1800 * 300 / 10000 = 54, while a total
        // of 18 would round down to 0 and gains 1 instead.
        const std::int64_t gain =
            std::max<std::int64_t>(1, *attr.attrValue * (next->addAttr - now->addAttr) / kWholeBonus);
        attr.attrValue = *attr.attrValue + gain;
        increments.push_back({.attrType = *attr.attrType, .attrValue = gain});
    }
    refreshLineup(player);
    return {.capacityLevel = drinker.capacityLevel, .capacityExp = drinker.capacityExp, .addAttrs = increments};
}

}  // namespace

STANDIN_FEATURE(brewliquor_drink) {
    on(M_BrewLiquor::reqDrinkingLiquor, drink);
    on(M_BrewLiquor::getAffinityInfo,
       [](Player& player, GoodsId goodsId) { return affinityOf(drinkerOf(player, goodsId)); });
    on(M_BrewLiquor::getLiquorCapacity, [](Player& player, GoodsId goodsId) {
        const DrinkingProgress& drinker = drinkerOf(player, goodsId);
        return M_BrewLiquor::Capacity{.capacityLevel = drinker.capacityLevel, .capacityExp = drinker.capacityExp};
    });
    on(M_BrewLiquor::liquorCapacityLvUp, raiseCapacity);
}

}  // namespace cloudstep::standin
