// The handbook remembers every kind of disciple, rune, daofa and exclusive equipment that a role has held.
#include "pb/handbook.h"

#include <algorithm>

#include "standin/feature.h"
#include "standin/features/bag.h"

namespace cloudstep::standin {
namespace {

// Keeps a record per player of the goods ids gained, one list for each kind. A gain not yet listed
// is stored and pushed as a record with just that id, while getData returns the whole record.
struct Handbook {
    M_HandBook::Record record;
};

Field<std::vector<GoodsId>>* listFor(M_HandBook::Record& record, GoodsId goodsId) {
    switch (config<GoodsRow>().at(goodsId).goodsType) {
        case GoodsType::DISCIPLE: return &record.discList;
        case GoodsType::RUNES: return &record.runeList;
        case GoodsType::DAOFA: return &record.daofaList;
        case GoodsType::EXCLUSIVE_EQUIP: return &record.exEquipList;
        default: return nullptr;
    }
}

void collectHandbook(Player& player, GoodsId goodsId) {
    auto* known = listFor(player.state<Handbook>().record, goodsId);
    // Goods of other kinds have no list, and an id already listed is neither stored nor pushed
    // again.
    if (!known || std::count(known->begin(), known->end(), goodsId) > 0) return;
    known->push_back(goodsId);
    M_HandBook::Record addition;
    // The second lookup finds the same kind's list in the addition, never null here because the
    // first lookup succeeded.
    listFor(addition, goodsId)->push_back(goodsId);
    player.push(M_HandBook::synData, addition);
}

}  // namespace

STANDIN_FEATURE(handbook) {
    onItemGained(collectHandbook);
    on(M_HandBook::getData, [](const Player& player) { return player.state<Handbook>().record; });
}

}  // namespace cloudstep::standin
