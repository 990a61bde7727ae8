/*
 * Orders and filters the bag's runes for the screens and works out what feeding would bring. The
 * lists go through one helper that takes a filter and a score, and return ids that are looked up
 * again when used. RuneFeeding takes its target's quality, level and experience once, at
 * construction; the choices made afterwards only move its running sums, so a new one is needed
 * after the rune has been fed.
 */
#include "game/roster/runes/runes_rules.h"

#include <algorithm>

#include "game/roster/runes/runes_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

constexpr int kRunesRulesPurple = 4;

int qualityOfRunesRules(const Item& rune) {
    return config<GoodsRow>().at(rune.goodsId).quality;
}

bool isWornRunesRules(const Item& rune) {
    return RunesModel::getDiscipleRunesDress(rune.itemId).has_value();
}

bool isInTab(const Item& rune, int tab) {
    const std::optional<std::vector<int>> qualities = qualitiesOfTab(tab);
    // No list means that every quality passes.
    return !qualities || std::count(qualities->begin(), qualities->end(), qualityOfRunesRules(rune)) > 0;
}

// The bag's runes that `keep` accepts, the highest score first.
template <class Keep, class Score>
RuneIds listRunes(Keep keep, Score score) {
    std::vector<std::pair<std::int64_t, ItemId>> scored;
    for (const Item* rune : model<BagModel>().getBagDataByBagType(BagType::RUNES)) {
        if (keep(*rune)) scored.emplace_back(score(*rune), rune->itemId);
    }
    // Stable, so runes of equal score keep the bag's order and do not jump about between redraws.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    RuneIds ids;
    for (const auto& entry : scored) ids.push_back(entry.second);
    return ids;
}

}  // namespace

std::optional<std::vector<int>> qualitiesOfTab(int tab) {
    if (tab <= 1) return std::nullopt;
    // Tab 5 gathers two qualities; the tabs from 2 to 4 stand for the quality of the same number.
    return tab == 5 ? std::vector{5, 6} : std::vector{tab};
}

RuneIds runesInBag(int tab) {
    return listRunes([tab](const Item& rune) { return isInTab(rune, tab); },
                     [](const Item& rune) {
                         // A worn rune of quality 2 at level 5 scores 1205 and so precedes an
                         // unworn one of quality 5 at level 20, with 521.
                         return (isWornRunesRules(rune) ? 1000 : 1) + 100 * qualityOfRunesRules(rune) +
                                rune.runeData.level;
                     });
}

std::vector<int> attrsBesideSlot(const RunesChooseArgs& slot) {
    std::vector<int> attrs;
    const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(slot.gridId);
    if (!grid) return attrs;
    for (const WornItem& worn : wornIn(Gear::rune, *grid)) {
        // The slot's own rune is skipped because it is the one to be replaced; otherwise its
        // attribute would count as a clash against its successors.
        if (worn.item->itemId != itemInSlot(grid->runes, slot.slot))
            attrs.push_back(RunesModel::attrOf(*worn.item).attrType);
    }
    return attrs;
}

RuneIds runesForSlot(const RunesChooseArgs& slot, int tab, bool hideWorn) {
    const std::vector<int> present = attrsBesideSlot(slot);
    const auto score = [&](const Item& rune) {
        const auto clashes = std::count(present.begin(), present.end(), RunesModel::attrOf(rune).attrType);
        // Being worn outweighs a clash, and a clash outweighs quality. Worn, with one clash,
        // quality 4 and level 10 give 9500; unworn, quality 5 and level 3 give 530 without a clash
        // and -470 with one.
        return (isWornRunesRules(rune) ? 10000 : 0) - 1000 * clashes + 100 * qualityOfRunesRules(rune) +
               10 * rune.runeData.level;
    };
    return listRunes([&](const Item& rune) { return isInTab(rune, tab) && !(hideWorn && isWornRunesRules(rune)); },
                     score);
}

std::string unlockText(SystemId system) {
    const std::optional<int> level = OpenModel::getSystemOpenLv(system);
    return level ? fmt::format("{}级解锁", *level) : "即将开启";
}

std::optional<Amount> runeLevelCost(int quality, std::int64_t level) {
    const SymbolUpRow* row = config<SymbolUpRow>().find(level);
    // Nothing comes back both for a level without a row and for a row without a cost at this
    // quality.
    return row ? row->cost[quality] : std::nullopt;
}

Amount runeExpBelow(int quality, std::int64_t level) {
    Amount sum = 0;
    // Level 1 gives 0. With costs of 100 and 200 for the first two levels, level 3 gives 300; a
    // missing cost adds nothing.
    for (std::int64_t below = 1; below < level; ++below) sum += runeLevelCost(quality, below).value_or(0);
    return sum;
}

RuneFeeding::RuneFeeding(ItemId runeId) {
    const Item& fed = model<BagModel>().item(runeId);
    _quality = qualityOfRunesRules(fed);
    _level = fed.runeData.level;
    _cost = runeLevelCost(_quality, _level);
    // At the top level there is nothing to fill, so the candidates stay empty and the sums stay 0.
    if (!_cost) return;
    // The record holds experience over all levels, the bar only that of the present one: 350
    // gained at level 3, with 300 spent below, leaves 50.
    _levelExp = RunesModel::gainedExp(fed) - runeExpBelow(_quality, _level);
    _candidates = listRunes(
        [runeId](const Item& rune) {
            return rune.itemId != runeId && qualityOfRunesRules(rune) <= kRunesRulesPurple && !isWornRunesRules(rune);
        },
        [](const Item& rune) { return -100 * qualityOfRunesRules(rune) - 10 * rune.runeData.level; });
}

int RuneFeeding::levelsGained() const {
    int gained = 0;
    Amount left = exp();
    // The next level must have a row of its own. From level 1 with costs of 100, 200 and 300, an
    // exp() of 350 pays for two levels and leaves 50.
    while (config<SymbolUpRow>().has(static_cast<int>(_level) + gained + 1)) {
        const std::optional<Amount> cost = runeLevelCost(_quality, _level + gained);
        if (!cost || *cost > left) break;
        left -= *cost;
        ++gained;
    }
    return gained;
}

bool RuneFeeding::isChosen(ItemId itemId) const {
    return std::find(_chosen.begin(), _chosen.end(), itemId) != _chosen.end();
}

// A rune that has left the bag, as one fed while the reply was lost, is passed over.
void RuneFeeding::toggle(ItemId itemId) {
    const Item* fodder = model<BagModel>().getGoodsInfoByItemId(itemId);
    if (!fodder) return;
    // Fodder counts with its whole experience, the initial part included, unlike gainedExp().
    const Amount worth = fodder->runeData.normalExp;
    if (std::erase(_chosen, itemId) > 0) {
        _runeExp -= worth;
    } else {
        _chosen.push_back(itemId);
        _runeExp += worth;
    }
}

void RuneFeeding::autoAdd() {
    for (const ItemId itemId : _candidates) {
        // Tested before each rune, so adding stops once the level is full; the last rune may
        // overshoot it.
        if (exp() >= cost()) return;
        const Item* fodder = model<BagModel>().getGoodsInfoByItemId(itemId);
        // Purple runes are among the candidates but have to be chosen by hand. Those chosen
        // already are skipped, since toggle() would take them out again.
        if (fodder && !isChosen(itemId) && qualityOfRunesRules(*fodder) < kRunesRulesPurple) toggle(itemId);
    }
}

void RuneFeeding::togglePureExp() {
    if (_pureExp) return _pureExp.reset();
    // With a cost of 300 and 120 in the bar, 180 is lacking: a player holding 500 gives 180, one
    // holding 100 gives 100. A full bar gives 0.
    _pureExp = std::clamp<Amount>(cost() - exp(), 0, model<RoleModel>().getResNum(ResType::RUNE_EXP));
}

}  // namespace cloudstep
