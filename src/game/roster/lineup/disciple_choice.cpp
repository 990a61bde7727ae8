/*
 * Ranks the disciples who could take a grid or a fate slot. One Company is built for the target
 * and records which kinds are set, which fates they hold and what the grid wears. Each disciple is
 * then judged against that record, the results are sorted, and the free ones are picked from the
 * sorted list.
 */
#include "game/roster/lineup/disciple_choice.h"

#include <algorithm>
#include <set>

#include "game/base/goods/goods_info.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/lineup/worn_gear.h"

namespace cloudstep {
namespace {

using Kinds = std::set<GoodsId>;

GoodsId kindOfDiscipleChoice(ItemId itemId) {
    return model<BagModel>().getDiscipleGoodsIdByItemId(itemId);
}

// A disciple without an attribute row simply has no fates.
std::vector<int> fatesOfDiscipleChoice(GoodsId goodsId) {
    const DiscipleAttrRow* row = getDiscipleAttrConf(goodsId);
    return row ? row->fate : std::vector<int>();
}

// A fate counts once every one of its members is present. One that stands twice in the list,
// because two disciples share it, counts twice.
int countFulfilled(const std::vector<int>& fates, const Kinds& present) {
    return static_cast<int>(std::count_if(fates.begin(), fates.end(), [&](int fateId) {
        const std::vector<GoodsId>& members = YuanFenModel::getfateItem(fateId);
        return std::all_of(members.begin(), members.end(), [&](GoodsId member) { return present.contains(member); });
    }));
}

// The lineup as a newcomer to the target would find it.
class Company {
public:
    explicit Company(const LineupAddArgs& target) {
        const LineupModel& lineup = model<LineupModel>();
        // A target with a fate slot has no grid, and the later steps take the null grid as the
        // sign for it.
        _grid = target.fateSlot ? nullptr : lineup.gridAt(target.index);
        _occupant = _grid ? *_grid->discItemId : lineup.getFateDataFormIndex(target.fateSlot);
        _present = _taken = lineup.fateGoodsIds();
        for (const LineupGrid* grid : lineup.getDiscipleList()) {
            const GoodsId kind = kindOfDiscipleChoice(grid->discItemId);
            _taken.insert(kind);
            // The disciple in the target grid would leave, so neither its kind nor its fates count
            // for the newcomer.
            if (grid == _grid) continue;
            _present.insert(kind);
            for (const int fateId : fatesOfDiscipleChoice(kind)) _fates.push_back(fateId);
        }
        // The occupant's kind becomes free again, so another copy of the same disciple may replace
        // it.
        _taken.erase(kindOfDiscipleChoice(_occupant));
        // Fates that already hold without the newcomer. Subtracting them later leaves only what
        // the newcomer adds: 3 before and 5 after make 2.
        _baseline = countFulfilled(_fates, _present);
        if (!_grid) return;
        for (const Gear gear : {Gear::equip, Gear::daofa}) {
            for (const WornItem& worn : wornIn(gear, *_grid)) _worn.insert(worn.item->goodsId);
        }
    }

    ItemId occupant() const { return _occupant; }
    bool isTaken(GoodsId kind) const { return _taken.contains(kind); }

    // Weighs one disciple as the newcomer. For a fate slot only the gain to the others' fates is
    // counted; own fates, gear and partner matter in a grid alone.
    DiscipleCandidate judge(const Item& disciple) const {
        const LineupModel& lineup = model<LineupModel>();
        Kinds joined = _present;
        joined.insert(disciple.goodsId);
        DiscipleCandidate candidate{.itemId = disciple.itemId,
                                    .goodsId = disciple.goodsId,
                                    .quality = disciple.discipleData.quality,
                                    .level = disciple.discipleData.level,
                                    .isSet = lineup.isDiscipleBattle(disciple.itemId),
                                    .inFateSlot = lineup.isYuanFenDisciple(disciple.itemId),
                                    .fatesByCompany = countFulfilled(_fates, joined) - _baseline};
        if (!_grid) return candidate;
        const std::vector<int> own = fatesOfDiscipleChoice(disciple.goodsId);
        candidate.fatesByCompany += countFulfilled(own, _present);
        candidate.fatesByGear = countFulfilled(own, _worn);
        // Only the first partner left after removing the disciple itself is considered. If that is
        // the one being replaced, the field stays zero, even when more follow.
        std::vector<GoodsId> others = lineup.getCombines(disciple.goodsId);
        std::erase(others, candidate.goodsId);
        if (!others.empty() && others.front() != kindOfDiscipleChoice(_occupant)) candidate.partner = others.front();
        return candidate;
    }

private:
    const LineupGrid* _grid = nullptr;  // Null for a fate slot.
    ItemId _occupant;
    Kinds _taken;
    Kinds _present;
    Kinds _worn;
    std::vector<int> _fates;
    int _baseline = 0;
};

// Tuples compare ascending, so flags and numbers are negated to bring true and larger values to
// the front. Quality 5 at level 10 comes before quality 4 at level 99 when all earlier fields are
// equal.
auto sortKey(const DiscipleCandidate& c) {
    return std::tuple(!c.isSet, !c.inFateSlot, !c.partner, -c.fatesByCompany, -c.quality, -c.level, c.goodsId);
}

}  // namespace

DiscipleChoice discipleChoiceFor(const LineupAddArgs& target) {
    const Company company(target);
    DiscipleChoice choice;
    for (const Item* disciple : model<DiscipleModel>().getDiscipleSortList().list) {
        // The occupant cannot replace itself.
        if (disciple->itemId == company.occupant()) continue;
        const DiscipleCandidate candidate = company.judge(*disciple);
        // An idle copy of a kind that is already set is left out altogether, while the copy that
        // is set stays in the full list.
        if (candidate.isSet || !company.isTaken(candidate.goodsId)) choice.all.push_back(candidate);
    }
    // Copies with equal keys keep the order of the model's own sorted list.
    std::stable_sort(choice.all.begin(), choice.all.end(),
                     [](const auto& a, const auto& b) { return sortKey(a) < sortKey(b); });
    for (const DiscipleCandidate& candidate : choice.all) {
        if (!company.isTaken(candidate.goodsId)) choice.free.push_back(candidate);
    }
    return choice;
}

}  // namespace cloudstep
