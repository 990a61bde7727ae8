// The handbook's record: which disciples, runes, daofa and exclusive equipment the role has collected.
#pragma once

#include <set>
#include <vector>

#include "game/base/goods/bag_config.h"
#include "pb/handbook.h"
#include "runtime/model_base.h"

namespace cloudstep {

class SanjiepuModel : public ModelBase {
public:
    using Collected = std::set<GoodsId>;

    void setSanjiepuData(const M_HandBook::Record& record);
    // A push only ever adds.
    void setOnSynData(const M_HandBook::Record& additions);

    Collected getDaoyoupuData() const { return _disciples; }
    Collected getFuwenData() const { return _runes; }
    Collected getDaofapuData() const { return _daofa; }
    Collected getShenbingpuData() const { return _exclusives; }

private:
    Collected _disciples;
    Collected _runes;
    Collected _daofa;
    Collected _exclusives;
};

// What the handbook lists of that kind on a page, the best first. Page 1 holds the qualities 5 and 6, each later
// page the next quality down.
std::vector<const GoodsRow*> handbookPage(GoodsType kind, int page);

}  // namespace cloudstep
