// A grid's attributes are the plain sum of its disciple, gear, suits, master levels, fates and xinfa, of what the
// growths outside them give it (god grids, meridians, affinity, martial chapters, titles, the fate slots' tier), and
// the leader's also of the role's god name.
#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string_view>

#include "game/base/attr/attr_config.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/equip_config.h"
#include "game/base/lineup_const.h"
#include "game/base/xinfa_config.h"
#include "game/base/yuanfen_config.h"
#include "game/stores/role/role_config.h"
#include "pb/tips.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/xinfa.h"

namespace cloudstep::standin {
namespace {

// After every seed that raises a growth.
constexpr int kSummingOrder = 1000;

using Pieces = std::vector<const Item*>;

// The order is a contract: addMasters fills its lists of reached and given in this order and
// indexes them by track, so a new track needs an entry at the same place in both.
enum Track { equipLevel, equipRefine, equipStar, daofaLevel, daofaRefine, trackCount };

// One grid's whole sum. sumLineup compares a fresh one with the one last told to decide whether
// the grid is pushed, so a field added here also takes part in that decision.
struct Standing {
    AttrSums attrs;
    std::vector<std::int64_t> fates;
    std::map<int, int> suits;  // How many pieces of each are worn.
    // By Track, the id of the last MasterRow reached, 0 for none.
    std::array<int, trackCount> masters{};
    std::int64_t power = 0;

    // Covers suits and masters too, so a grid whose attributes come out equal is still pushed when
    // the pieces of a suit change.
    bool operator==(const Standing&) const = default;
};

// What the client was last told.
struct Standings {
    std::map<GridId, Standing> byGrid;
};

// Registered through onGridGains and onLineupGains and held once for all players, which is why
// each function is handed the player it is asked about.
struct Growths {
    std::vector<GridGains> ofGrid;
    std::vector<LineupGains> ofLineup;
};

// What the growths that give every grid alike give, each as it gives it: asked once for all the grids of a sum.
std::vector<AttrSums> alikeGrowthsOf(Player& player) {
    std::vector<AttrSums> growths;
    for (const LineupGains& growth : service<Growths>().ofLineup) growths.push_back(growth(player));
    return growths;
}

// These three are held back in standingOf until withTotals has run, so that the ratios do not
// raise what a growth gives of them.
bool isTotal(int attrType) {
    return attrType == AttrId::attack || attrType == AttrId::defence || attrType == AttrId::hpmax;
}

// A team's attribute is the one its name ends with, given to each.
int ownedAs(int attrType) {
    // "QT_attack" is looked up as "attack". An attribute without a row, without the prefix, or
    // whose remaining name has no id keeps its own type, so its value is still summed.
    constexpr std::string_view team = "QT_";
    const AttrDefineRow* row = config<AttrDefineRow>().find(attrType);
    if (!row || !row->enumName.starts_with(team)) return attrType;
    const int own = getAttrIdByEnumName(std::string_view(row->enumName).substr(team.size()));
    return own ? own : attrType;
}

// A potential counts as what it converts to, as the disciple's own do.
AttrSums growthsOf(Player& player, const LineupGrid& grid, const std::vector<AttrSums>& alike) {
    AttrSums gains;
    const auto add = [&gains](const AttrSums& growth) {
        for (const auto& [attrType, value] : growth) {
            // A potential stays in the sum under its own type as well; the line below adds what it
            // converts to beside it.
            gains[ownedAs(attrType)] += value;
            if (isConvertAttr(attrType)) addAttrs(gains, {getAttrConvertValue(attrType, value)});
        }
    };
    for (const GridGains& growth : service<Growths>().ofGrid) add(growth(player, grid));
    for (const AttrSums& growth : alike) add(growth);
    return gains;
}

// Ids without an item are left out, so the result can be shorter than the slots and its positions
// need not match theirs. addMasters relies on that length to tell whether all the slots are
// filled.
Pieces recordsOf(Player& player, const std::vector<ItemId>& slots) {
    Pieces records;
    for (const ItemId itemId : slots) {
        if (const Item* item = findItem(player, itemId)) records.push_back(item);
    }
    return records;
}

// The disciples that fates may name, from the fate slots and the filled grids, by goods id rather
// than item id, since FateRow lists goods. Two of the same goods count as one.
std::set<GoodsId> companyOf(Player& player) {
    std::vector<ItemId> standing = lineupOf(player).fateLineupList;
    for (const LineupGrid* grid : fightersOf(player)) standing.push_back(grid->discItemId);
    std::set<GoodsId> company;
    for (const Item* disciple : recordsOf(player, standing)) company.insert(disciple->goodsId);
    return company;
}

// The thresholds add up: three pieces of a suit give both addAttrs_2 and addAttrs_3, four give all
// three lists. The counts stay in the standing, even a single piece, for noteGains to compare.
void addSuits(Standing& standing, const Pieces& equips) {
    for (const Item* piece : equips) {
        if (const int suitId = config<GoodsRow>().at(piece->goodsId).suitId) ++standing.suits[suitId];
    }
    for (const auto& [suitId, pieces] : standing.suits) {
        const EquipSuitRow& suit = config<EquipSuitRow>().at(suitId);
        if (pieces >= 2) addAttrs(standing.attrs, suit.addAttrs_2);
        if (pieces >= 3) addAttrs(standing.attrs, suit.addAttrs_3);
        if (pieces >= 4) addAttrs(standing.attrs, suit.addAttrs_4);
    }
}

// A track counts once all its slots are filled.
void addMasters(Standing& standing, const Pieces& equips, const Pieces& daofas) {
    const auto all = [](const Pieces& pieces, size_t slots, auto reaches) {
        // The count has to be checked as well, since all_of holds for an empty list and recordsOf
        // drops empty slots.
        return pieces.size() == slots && std::all_of(pieces.begin(), pieces.end(), reaches);
    };
    // Only pointers are kept while the table is walked, so a higher row replaces a lower one
    // instead of adding to it.
    std::array<const std::vector<AttrPair>*, trackCount> gains{};
    for (const MasterRow& row : config<MasterRow>()) {
        const std::array<bool, trackCount> reached{
            all(equips, 4, [&](const Item* piece) { return piece->equipData.level >= row.streLevel; }),
            all(equips, 4, [&](const Item* piece) { return piece->equipData.refineLv >= row.refineLevel; }),
            all(equips, 4, [&](const Item* piece) { return piece->equipData.starLv >= row.awakeLevel; }),
            all(daofas, 2, [&](const Item* piece) { return piece->daofaData.level >= row.daofaStreLv; }),
            all(daofas, 2, [&](const Item* piece) {
                // A row without a daofaRefineLv is never reached on this track, though it may be
                // on the others.
                return row.daofaRefineLv && piece->daofaData.refineLv >= *row.daofaRefineLv;
            })};
        const std::array given{&row.addAttrs_1, &row.addAttrs_2, &row.addAttrs_3, &row.addAttrs_4, &row.addAttrs_5};
        // The walk does not stop at the first row missed: the last one reached in table order
        // wins, so the rows must rise with their ids. As every piece has to reach the row, the
        // weakest decides: equips at levels 40, 40, 40 and 25 miss a row that asks for 30.
        for (size_t track = 0; track < trackCount; ++track) {
            if (!reached[track]) continue;
            standing.masters[track] = row.id;
            gains[track] = given[track];
        }
    }
    for (const auto* gain : gains) {
        if (gain) addAttrs(standing.attrs, *gain);
    }
}

// Needs atHand complete: the company and the pieces in this grid. A fate counts only when every
// one of its goods is there, and the matches keep the order of the disciple's row, which
// Standing's comparison depends on.
void addFates(Standing& standing, const Item& disciple, const std::set<GoodsId>& atHand) {
    // Quality counts from 1 and the list from 0, so quality 3 reads the entry at index 2.
    const int rowId = config<GoodsRow>().at(disciple.goodsId).attrIds.at(disciple.discipleData.quality - 1);
    for (const int fateId : config<DiscipleAttrRow>().at(rowId).fate) {
        const FateRow& fate = config<FateRow>().at(fateId);
        if (!std::all_of(fate.fateItem.begin(), fate.fateItem.end(),
                         [&](GoodsId item) { return atHand.contains(item); }))
            continue;
        standing.fates.push_back(fateId);
        addAttrs(standing.attrs, fate.fateAttr);
    }
}

// A xinfa belongs to the grid that its battle order entry names. A type without a learned row
// gives nothing.
void addXinFa(Standing& standing, Player& player, GridId gridId) {
    for (const M_Lineup::OrderEntry& entry : lineupOf(player).embtlOrder) {
        const XinFaRow* running = config<XinFaRow>().find(learnedXinFa(player, entry.xinfaType));
        if (entry.idx == gridId && running) addAttrs(standing.attrs, running->addAttrs);
    }
}

// The tier of the fate slots is the lowest of their disciples' levels in tens, an empty slot counting as 0; its row,
// when there is one, is given to every disciple of the lineup.
AttrSums fateTierGains(Player& player) {
    int tier = std::numeric_limits<int>::max();
    for (const ItemId slot : lineupOf(player).fateLineupList) {
        const Item* disciple = findItem(player, slot);
        // Whole tens only: disciples at 37 and 52 count as 3 and 5, so the tier is 3, and one
        // empty slot brings it to 0.
        tier = std::min(tier, disciple ? static_cast<int>(disciple->discipleData.level / 10) : 0);
    }
    AttrSums gains;
    const Table<FateLevelRow>& tiers = config<FateLevelRow>();
    // A tier beyond the table takes the last row, as at() needs an id that exists.
    if (tier >= 1 && !tiers.empty()) addAttrs(gains, tiers.at(std::min(tier, tiers.back().id)).addAttrs);
    return gains;
}

// The rank's row lists what the rank grants in all, not what it adds to the one below, and in the attributes that
// the screens show, which no ratio raises.
void addGodName(Standing& standing, Player& player) {
    if (const GodNameRow* rank = getGodNameConfById(roleOf(player).godNameLv)) addAttrs(standing.attrs, rank->addAttrs);
}

// The order of the steps matters: the pieces join atHand before the fates are checked, all that
// the ratios raise is in before withTotals, and the power is read last. atHand is a copy, so that
// one grid's pieces do not complete the fates of another.
Standing standingOf(Player& player, const LineupGrid& grid, std::set<GoodsId> atHand,
                    const std::vector<AttrSums>& alike) {
    Standing standing;
    const Item* disciple = findItem(player, grid.discItemId);
    // An empty grid stands at zero in everything; sumLineup then lists its former attributes as 0.
    if (!disciple) return standing;
    standing.attrs = attrsOf(*disciple);
    for (const auto* slots : {&grid.equips, &grid.daofas, &grid.runes}) {
        for (const Item* piece : recordsOf(player, *slots)) {
            for (const auto& [attrType, value] : attrsOf(*piece)) standing.attrs[attrType] += value;
            atHand.insert(piece->goodsId);
        }
    }
    addSuits(standing, recordsOf(player, grid.equips));
    addMasters(standing, recordsOf(player, grid.equips), recordsOf(player, grid.daofas));
    addFates(standing, *disciple, atHand);
    addXinFa(standing, player, grid.idx);
    const AttrSums growths = growthsOf(player, grid, alike);
    // First pass: everything but attack, defence and HP, so that ratios given by growths are in
    // place when withTotals reads them.
    for (const auto& [attrType, value] : growths) {
        if (!isTotal(attrType)) standing.attrs[attrType] += value;
    }
    standing.attrs = withTotals(standing.attrs);
    // Second pass: attack, defence and HP go on top of the finished totals, unraised.
    for (const auto& [attrType, value] : growths) {
        if (isTotal(attrType)) standing.attrs[attrType] += value;
    }
    if (grid.idx == LineupConst::kLeaderGrid) addGodName(standing, player);
    standing.power = powerOf(standing.attrs);
    return standing;
}

// Notes only what rose; a suit, master or fate that was lost is passed over. The standing before
// is taken by value because looking up a suit it lacks inserts a 0 into it.
void noteGains(M_Tips::Changes& change, GoodsId disciple, Standing before, const Standing& now) {
    for (const auto& [suitId, pieces] : now.suits) {
        // There is room for one suit, so when several grow at once the last by suit id is the one
        // noted.
        if (pieces >= 2 && pieces > before.suits[suitId])
            change.active_suit = std::vector<std::int64_t>{suitId, pieces};
    }
    for (const auto& [track, level] : {std::pair{equipLevel, &change.wxds_streLevel},
                                       {equipRefine, &change.wxds_refineLv},
                                       {daofaLevel, &change.wxds_daofaStreLv},
                                       {daofaRefine, &change.wxds_daofaRefineLv}}) {
        if (now.masters[track] > before.masters[track]) *level = now.masters[track];
    }
    for (const std::int64_t fateId : now.fates) {
        if (std::count(before.fates.begin(), before.fates.end(), fateId) > 0) continue;
        change.fateList.push_back({.discConfId = disciple, .fateId = fateId});
    }
}

}  // namespace

void onGridGains(GridGains gains) {
    service<Growths>().ofGrid.push_back(std::move(gains));
}

void onLineupGains(LineupGains gains) {
    service<Growths>().ofLineup.push_back(std::move(gains));
}

std::int64_t powerOf(const AttrSums& attrs) {
    // Weights in tenths of a point, which keeps the sum in whole numbers: attack counts 2, defence
    // 3, HP 0.2 and neili 1.
    const std::map<int, int> tenths{
        {AttrId::attack, 20}, {AttrId::defence, 30}, {AttrId::hpmax, 2}, {AttrId::neili, 10}};
    std::int64_t power = 0;
    for (const auto& [attrType, value] : attrs) {
        if (tenths.contains(attrType)) power += value * tenths.at(attrType);
        // Attributes with ids above hpmaxRatio count one point each.
        if (attrType > AttrId::hpmaxRatio) power += value * 10;
    }
    // Divided once at the end, so fractions add up across attributes before the rest is dropped:
    // attack 100, defence 50 and HP 1003 make 2000 + 1500 + 2006 = 5506, which is 550.
    return power / 10;
}

namespace {

// Sums each grid, compares it with what the client was last told, and writes the changed ones into
// the lineup and into the pushes. Company and shared growths are worked out once, ahead of the
// loop, as they are the same for every grid.
void sumLineup(Player& player, bool owed) {
    const std::set<GoodsId> company = companyOf(player);
    const std::vector<AttrSums> alike = alikeGrowthsOf(player);
    M_Lineup::GridPush changed;
    M_Tips::Changes change;
    AttrSums gained;
    std::int64_t power = 0;
    for (LineupGrid& grid : lineupOf(player).gridList) {
        // A reference into the player's state. A grid met for the first time starts from an empty
        // standing, so all it has counts as gained.
        Standing& told = player.state<Standings>().byGrid[grid.idx];
        Standing now = standingOf(player, grid, company, alike);
        // Added before the unchanged grids are skipped, since the role is given the power of the
        // whole lineup.
        power += now.power;
        // The client merges attributes, so one that has gone must stay listed, as 0.
        for (const auto& [attrType, value] : told.attrs) now.attrs.try_emplace(attrType, 0);
        // Attributes once told stay in both standings as 0, so they do not make a grid look
        // changed again.
        if (now == told) continue;

        if (const Item* disciple = findItem(player, grid.discItemId)) noteGains(change, disciple->goodsId, told, now);
        for (const int shown : {AttrId::attack, AttrId::defence, AttrId::hpmax})
            gained[shown] += now.attrs[shown] - told.attrs[shown];
        change.fightPoint += now.power - told.power;
        grid.attrList = toAttrList(now.attrs);
        grid.fateList = now.fates;
        grid.fightPoint = now.power;
        changed.gridList.push_back(
            {.idx = grid.idx, .attrList = grid.attrList, .fightPoint = now.power, .fateList = now.fates});
        // Comes last, as the gains above are differences from the old standing.
        told = now;
    }
    if (changed.gridList.empty()) return;

    // What one grid gained and another lost may cancel out; such an attribute is not listed.
    std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
    change.changeAttrs = toAttrList(gained);
    if (!owed) {
        player.push(M_Lineup::onSynData, changed);
        player.push(M_Lineup::onSynAttrs, changed);
        player.push(M_Tips::onSynLineup, change);
        changeRole(player, {.fightPoint = power});
        return;
    }
    // Every grid, as the pushes of a change before may be taken back.
    changed.gridList.edit().clear();
    for (const LineupGrid& grid : lineupOf(player).gridList) {
        changed.gridList.push_back(
            {.idx = grid.idx, .attrList = grid.attrList, .fightPoint = grid.fightPoint, .fateList = grid.fateList});
    }
    player.pushLatest(M_Lineup::onSynData, "lineup grids", changed);
    player.pushLatest(M_Lineup::onSynAttrs, "lineup attributes", changed);
    player.pushChange(M_Tips::onSynLineup, "lineup grids", change);
    changeRole(player, {.fightPoint = power}, "fight point");
}

}  // namespace

void refreshLineup(Player& player) {
    // When the player is in the middle of a seed, the function hands itself over to be run at its
    // end, and nothing is summed now.
    if (!player.afterTheSeed(&refreshLineup)) sumLineup(player, false);
}

void refreshLineupOwed(Player& player) {
    sumLineup(player, true);
}

STANDIN_FEATURE(lineup_power) {
    // The high order lets the seeds that raise growths go first, so the veteran's sum contains
    // them.
    onVeteran(refreshLineup, kSummingOrder);
    onLineupGains(fateTierGains);
}

}  // namespace cloudstep::standin
