/*
 * Keeps the collected goods as sets and picks the config rows for each handbook page.
 */
#include "game/role/handbook/sanjiepu_model.h"

#include <algorithm>

#include "game/stores/role/role_model.h"

namespace cloudstep {

void SanjiepuModel::setSanjiepuData(const M_HandBook::Record& record) {
    // Clearing first drops entries the new record no longer has; the rest is the same merge as for
    // a push.
    for (Collected* kind : {&_disciples, &_runes, &_daofa, &_exclusives}) kind->clear();
    setOnSynData(record);
}

void SanjiepuModel::setOnSynData(const M_HandBook::Record& additions) {
    _disciples.insert(additions.discList.begin(), additions.discList.end());
    _runes.insert(additions.runeList.begin(), additions.runeList.end());
    _daofa.insert(additions.daofaList.begin(), additions.daofaList.end());
    _exclusives.insert(additions.exEquipList.begin(), additions.exEquipList.end());
}

std::vector<const GoodsRow*> handbookPage(GoodsType kind, int page) {
    auto entries = config<GoodsRow>().where([kind, page](const GoodsRow& row) {
        // Page 2 shows quality 6 - 2 = 4, page 3 quality 3. Lead disciples are left out.
        const bool onPage = page == 1 ? row.quality >= 5 : row.quality == 6 - page;
        return row.goodsType == kind && onPage && !RoleModel::isLeadDiscipleByGoodsId(row.id);
    });
    // Matters on page 1, which mixes two qualities; equal ones keep their order.
    std::ranges::stable_sort(entries, std::greater(), &GoodsRow::quality);
    return entries;
}

}  // namespace cloudstep
