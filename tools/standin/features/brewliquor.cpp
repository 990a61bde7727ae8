// The brewery: brewing two of a material and one of a water into a liquor of the material's grade and a category at
// random, the well water free, a rested disciple of the mercenary hall adding a liquor to every brew; combining
// liquors into the next better one.
#include <algorithm>
#include <map>

#include "game/base/goods/bag_config.h"
#include "game/homeland/brewery/brewery_config.h"
#include "pb/brewliquor.h"
#include "pb/errors/homeland.h"
#include "pb/errors/system.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/juxian.h"

namespace cloudstep::standin {
namespace {

constexpr std::array<GoodsId, 3> kMaterials{GoodsId{123111}, GoodsId{123110}, GoodsId{123109}};
constexpr std::array<GoodsId, 3> kWaters{GoodsId{123112}, GoodsId{123108}, GoodsId{123107}};
constexpr int kBreweryDispatch = 2;
constexpr int kMostBrews = 999;

// The liquors of one category and quality, as the goods table has them.
std::vector<GoodsId> liquorsOf(int category, int quality) {
    std::vector<GoodsId> found;
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType == GoodsType::WINE && row.subType == category && row.quality == quality)
            found.push_back(row.id);
    }
    return found;
}

template <class List>
int slotOfBrewliquor(const List& list, GoodsId goodsId) {
    const auto found = std::ranges::find(list, goodsId);
    require(found != list.end(), SystemError::argument);
    return static_cast<int>(found - list.begin());
}

// One brew: the material sets the grade, a better water may raise it by one.
GoodsId brewOnce(int material, int water) {
    int quality = 2 + material;
    if (water > 0 && rng().chance(0.25 * water)) ++quality;
    for (; quality >= 2; --quality) {
        const std::vector<GoodsId> liquors = liquorsOf(rng().between(1, 3), quality);
        if (!liquors.empty()) return rng().pick(liquors);
    }
    require(false, SystemError::argument);
    return {};
}

std::vector<M_BrewLiquor::Liquor> listOfBrewliquor(const std::map<GoodsId, Amount>& counts) {
    std::vector<M_BrewLiquor::Liquor> list;
    for (const auto& [goodsId, count] : counts) list.push_back({.goodsId = goodsId, .count = count});
    return list;
}

}  // namespace

STANDIN_FEATURE(brewliquor) {
    on(M_BrewLiquor::reqBrewLiquor, [](Player& player, const M_BrewLiquor::Brew& order) {
        const int times = static_cast<int>(order.times.orElse(0));
        require(times > 0 && times <= kMostBrews, SystemError::argument);
        const int material = slotOfBrewliquor(kMaterials, order.mateialsId.orElse(GoodsId{}));
        const int water = slotOfBrewliquor(kWaters, order.waterId.orElse(GoodsId{}));
        GoodsAmounts cost{{kMaterials[static_cast<size_t>(material)], 2 * static_cast<Amount>(times)}};
        if (water > 0) cost.push_back({kWaters[static_cast<size_t>(water)], times});
        require(std::ranges::all_of(
                    cost, [&](const GoodsAmount& need) { return countOf(player, need.goodsId) >= need.amount; }),
                HomelandError::mateialsNot);
        spend(player, cost);
        std::map<GoodsId, Amount> brewed;
        for (int brew = 0; brew < times; ++brew) ++brewed[brewOnce(material, water)];
        std::map<GoodsId, Amount> extra;
        if (isAtWork(player, kBreweryDispatch)) {
            for (const auto& [goodsId, count] : brewed) extra[goodsId] = (count + 1) / 2;
        }
        std::map<GoodsId, Amount> given = brewed;
        for (const auto& [goodsId, count] : extra) given[goodsId] += count;
        GoodsAmounts gain;
        for (const auto& [goodsId, count] : given) gain.push_back({goodsId, count});
        grant(player, gain);
        return M_BrewLiquor::Brewed{.liquorList = listOfBrewliquor(brewed), .extraList = listOfBrewliquor(extra)};
    });
    on(M_BrewLiquor::combineLiquor, [](Player& player, const M_BrewLiquor::Combine& combine) {
        const VintageUpQualityRow* row = config<VintageUpQualityRow>().find(combine.liquorId.orElse(GoodsId{}));
        require(row != nullptr, HomelandError::notSwop);
        const Amount times = combine.times.orElse(0);
        require(times > 0 && times <= kMostBrews, SystemError::argument);
        require(countOf(player, row->id) >= row->needNum * times, HomelandError::mateialsNot);
        spend(player, {{row->id, row->needNum * times}});
        grant(player, {{row->upGoodsId, times}});
        return M_BrewLiquor::LiquorList{.liquorList = listOfBrewliquor({{row->upGoodsId, times}})};
    });
    // The veteran keeps a cellar: materials of every grade, the two bought waters and a few liquors.
    onVeteran([](Player& player) {
        grant(player, {{kMaterials[0], 40},
                       {kMaterials[1], 12},
                       {kMaterials[2], 5},
                       {kWaters[1], 6},
                       {kWaters[2], 2},
                       {GoodsId{134003}, 7},
                       {GoodsId{134001}, 4},
                       {GoodsId{134011}, 5},
                       {GoodsId{134022}, 2},
                       {GoodsId{134013}, 1}});
    });
}

}  // namespace cloudstep::standin
