/*
 * Turns a received lineup into what the viewers show: the order of the grids, the list of pages,
 * the sorted fates, the sums and the short texts. The functions share no state and work from their
 * arguments and the config tables. A position here is a place in the grid list counted from 1, not
 * the grid's idx, so leaderFirst has to run before anything that takes position 1 for the leader.
 * pageListOf then builds the list that placeOf searches.
 */
#include "game/social/friend/lineup_show.h"

#include <algorithm>

#include "game/base/attr/attr.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"

namespace cloudstep {
namespace {

constexpr int kPositions = 7;

bool isFilled(const ShowGrid& grid) {
    return grid.discConfId->value() > 0;
}

// The sort group of a fate by its first goods, 1 to 4; goods that no table knows fall in with the
// rest, in 4.
int sideOfLineupShow(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    if (!row) return 4;
    switch (row->goodsType) {
        case GoodsType::DISCIPLE: return 1;
        case GoodsType::DAOFA: return 2;
        case GoodsType::EQUIP: return 3;
        default: return 4;
    }
}

}  // namespace

void leaderFirst(M_Relation::LineupShow& show) {
    std::vector<ShowGrid>& grids = show.gridList;
    // The partition is stable, which keeps the other grids in the order they came in.
    std::ranges::stable_partition(grids, [](const ShowGrid& grid) { return grid.idx == 1; });
}

std::vector<int> pageListOf(const std::vector<ShowGrid>& grids) {
    std::vector<int> pages;
    for (size_t place = 0; place < grids.size() && place < kPositions; ++place) {
        if (isFilled(grids[place])) pages.push_back(static_cast<int>(place) + 1);
    }
    // With places 1, 2 and 3 filled the list is 1, 2, 3, 7; with 1, 2 and 7 filled it is 1, 2, 7,
    // 7; with all seven filled nothing is added.
    if (std::ssize(pages) < kPositions) pages.push_back(kPositions);
    return pages;
}

int filledCount(const std::vector<ShowGrid>& grids) {
    return static_cast<int>(std::ranges::count_if(grids, isFilled));
}

int placeOf(const std::vector<int>& pages, int position) {
    // Searched from the back, so a repeated 7 gives its later place: in 1, 2, 7, 7 position 7
    // gives 4 and position 2 gives 2. Position 5 is not there and gives the length, also 4.
    const auto found = std::ranges::find(pages.rbegin(), pages.rend(), position);
    return found == pages.rend() ? static_cast<int>(pages.size()) : static_cast<int>(pages.rend() - found);
}

std::vector<ShownFate> fatesOf(const ShowGrid& grid) {
    struct Keyed {
        ShownFate fate;
        int group;
        int quality;
    };
    std::vector<Keyed> keyed;
    for (const int fateId : getGoodfate(grid.discConfId, static_cast<int>(grid.quality.orElse(2)))) {
        const bool active = std::ranges::count(*grid.fateList, fateId) > 0;
        const FateRow* row = config<FateRow>().find(fateId);
        const GoodsId first = row && !row->fateItem.empty() ? row->fateItem.front() : GoodsId();
        const GoodsRow* goods = config<GoodsRow>().find(first);
        // Inactive fates get 4 added to their side, so active ones take groups 1 to 4 and inactive
        // ones 5 to 8: active equipment (3) comes before an inactive disciple fate (5). Goods
        // without a row count as quality 0.
        keyed.push_back({{fateId, active}, sideOfLineupShow(first) + (active ? 0 : 4), goods ? goods->quality : 0});
    }
    // Stable, so fates equal in group and quality stay in the order getGoodfate gave them.
    std::ranges::stable_sort(keyed, [](const Keyed& a, const Keyed& b) {
        return a.group != b.group ? a.group < b.group : a.quality > b.quality;
    });
    std::vector<ShownFate> fates;
    for (const Keyed& each : keyed) fates.push_back(each.fate);
    return fates;
}

std::int64_t activeDiscipleFates(const std::vector<ShowGrid>& grids) {
    std::int64_t count = 0;
    for (size_t place = 0; place < grids.size() && place < kPositions; ++place) {
        for (const std::int64_t fateId : *grids[place].fateList) {
            // The table is asked first, so isFateDisciple is called only for fates that have a
            // row.
            if (config<FateRow>().has(static_cast<int>(fateId)) &&
                YuanFenModel::isFateDisciple(static_cast<int>(fateId)))
                ++count;
        }
    }
    return count;
}

std::int64_t lineupPower(const std::vector<ShowGrid>& grids) {
    std::int64_t power = 0;
    for (size_t place = 0; place < grids.size() && place < kPositions; ++place) power += grids[place].fightPoint;
    return power;
}

std::string refineLabel(std::int64_t level) {
    return level > 1 ? getNumberChineseStr(level) : std::string();
}

std::string runeAttrText(GoodsId runeId, std::int64_t level) {
    const GoodsRow* row = config<GoodsRow>().find(runeId);
    // Without a starting value or a growth entry there is nothing to work out, and the text is
    // empty.
    if (!row || row->initSymbolAttrs.empty() || row->symbolAddAttrs.empty() || row->symbolAddAttrs[0].attrs.empty())
        return {};
    const AttrPair& growth = row->symbolAddAttrs[0].attrs[0];
    // Level 1 is the starting value and each further level adds one growth step: 100 with a growth
    // of 20 is 140 at level 3. Level 0 counts as level 1.
    const std::int64_t value =
        row->initSymbolAttrs[0].attrValue + growth.attrValue * (std::max<std::int64_t>(level, 1) - 1);
    return getAttrName(growth.attrType) + ":" + attrValueText(growth.attrType, value);
}

}  // namespace cloudstep
