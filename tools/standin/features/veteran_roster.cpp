// The veteran's disciples and gear. Something is left to do everywhere: the aid place and some slots are empty, better
// pieces lie in the bag, and the leader does not fight first.
#include <algorithm>

#include "game/base/runes_config.h"
#include "game/inventory/equip/equip_model.h"
#include "pb/qiling.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/xinfa.h"

namespace cloudstep::standin {
namespace {

constexpr int kVeteranRosterSeedOrder = 20;

// One row a lineup grid. The lists are read by index, so a short or empty list leaves the later
// slots as they were; a goodsId or xinfaId of 0 switches off the grant or the teaching in field.
struct Member {
    int goodsId;  // 0: the leader.
    int level;
    int breakLv;
    int refineLv;
    std::vector<int> equips;  // By slot; 0 leaves one empty.
    std::vector<int> daofas;
    std::vector<int> runes;
    int gearLevel;
    int xinfaId;
};

// The position of a row decides its grid: the first goes to grid 1, the second to grid 2, and
// seedVeteranRoster wakes those two by number, so reordering the rows changes who is woken. The
// leader's level of 0 keeps the level the role already has.
std::vector<Member> members() {
    return {{0, 0, 3, 3, {215001, 225001, 235001, 245001}, {510501, 510401}, {600015, 600034, 600044}, 40, 102},
            {350025, 45, 2, 2, {215002, 225002, 235002, 244001}, {510502, 510403}, {600014, 600023}, 32, 201},
            {350026, 42, 2, 0, {214001, 224001, 234001, 244001}, {510401, 510302}, {600073}, 24, 0},
            {360003, 38, 1, 0, {214001, 223001, 233001, 243001}, {510303}, {}, 16, 301},
            {350013, 30, 0, 0, {213001, 223001, 0, 242001}, {}, {}, 8, 0},
            {340002, 24, 0, 0, {212001}, {}, {}, 1, 0}};
}

// The data an item carries, not its id, picks the branch, and each kind scales the one gear level
// its own way. At level 40 equipment gets refineLv 5 and, if its row has upstarId, starLv 6; a
// daofa gets level 11 and refineLv 3.
void raiseGear(Item& piece, int level) {
    const GoodsRow& row = config<GoodsRow>().at(piece.goodsId);
    if (piece.equipData.has()) {
        piece.equipData.level = level;
        // The recorded cost must match the level set above, so both come from the same argument.
        piece.equipData.totalConsume = EquipModel::getEquipStreCost(row.quality, 1, level);
        piece.equipData.refineLv = level / 8;
        if (row.upstarId) piece.equipData.starLv = level / 6;
    } else if (piece.daofaData.has()) {
        piece.daofaData.level = 1 + level / 4;
        piece.daofaData.refineLv = 1 + level / 20;
    } else {
        // Each level passed adds its own cost for the rune's quality, so the experience agrees
        // with the level reached. With gear level 40 the bound is 40 / 32 = 1, and a rune starting
        // at level 1 ends at 2; with 24 the bound is 0 and it stays at 1.
        for (RuneData& rune = piece.runeData; rune.level <= level / 32; ++rune.level) {
            rune.normalExp += *config<SymbolUpRow>().at(*rune.level).cost[row.quality];
        }
    }
    updateAttrs(piece);
}

// Writes by index without resizing, so slots must already have an entry for each id listed.
void dress(Player& player, std::vector<ItemId>& slots, const std::vector<int>& goodsIds, int level) {
    for (size_t slot = 0; slot < goodsIds.size(); ++slot) {
        // Skipping keeps the index: in {213001, 223001, 0, 242001} the last piece still lands in
        // slot 3.
        if (!goodsIds[slot]) continue;
        slots[slot] = grantItem(player, GoodsId(goodsIds[slot]), [&](Item& piece) { raiseGear(piece, level); }).itemId;
    }
}

void field(Player& player, GridId gridId, const Member& member) {
    Item& disciple = member.goodsId ? grantItem(player, GoodsId(member.goodsId)) : leaderOf(player);
    DiscipleData& data = disciple.discipleData;
    // The higher level wins, so a row never lowers a disciple; potenPoint below is worked out from
    // this result, 225 at level 45.
    data.level = std::max<std::int64_t>(data.level, member.level);
    data.breakLv = member.breakLv;
    data.refineLv = member.refineLv;
    data.soulCount = member.refineLv * 12;
    data.potenPoint = data.level * 5;
    data.isNew = false;
    updateAttrs(disciple);

    LineupGrid& grid = gridOf(player, gridId);
    grid.discItemId = disciple.itemId;
    dress(player, grid.equips, member.equips, member.gearLevel);
    dress(player, grid.daofas, member.daofas, member.gearLevel);
    dress(player, grid.runes, member.runes, member.gearLevel);
    // A row without a xinfa ends here and leaves its battle-order entry untouched.
    if (!member.xinfaId) return;
    learnXinFa(player, member.xinfaId);
    auto& order = lineupOf(player).embtlOrder;
    // Matched by grid, not by position, so the entry must exist already. The hundreds of the id
    // give the type: 102 gives 1, 201 gives 2.
    std::find_if(order.begin(), order.end(), [gridId](const auto& entry) { return entry.idx == gridId; })->xinfaType =
        member.xinfaId / 100;
}

// The grid must be filled first, since the disciple is found through it. Each call appends an id
// and adds 10 to the score, so call it once a grid.
void wakeQiling(Player& player, GridId gridId, int quenchLv, int recastLv) {
    Item& disciple = itemOf(player, gridOf(player, gridId).discItemId);
    disciple.discipleData.quenchLv = quenchLv;
    disciple.discipleData.recastLv = recastLv;
    disciple.discipleData.proficLv = quenchLv / 10;
    auto& qiling = player.state<M_QiLing::QilingData>();
    qiling.discipleIds.push_back(disciple.goodsId);
    qiling.score += 10;
}

constexpr std::pair<int, Amount> kSpareGoods[]{
    // Disciples, some in copies for a breakthrough; souls, some enough to compose.
    {350014, 1},
    {350002, 1},
    {350025, 2},
    {350026, 1},
    {340011, 1},
    {340012, 1},
    {340006, 1},
    {330001, 2},
    {330003, 1},
    {320036, 2},
    {310001, 1},
    {450008, 64},
    {440015, 35},
    {460005, 26},
    {450011, 18},
    {430002, 9},
    // A few souls of disciples held, short of a copy.
    {450025, 12},
    {440002, 8},
    // Equipment and chips.
    {216001, 1},
    {235001, 1},
    {224001, 1},
    {213001, 2},
    {233001, 1},
    {222001, 2},
    {242001, 1},
    {211001, 1},
    {261501, 46},
    {262401, 65},
    {263401, 12},
    {264601, 20},
    {264301, 8},
    // Daofa and books.
    {510601, 1},
    {510503, 1},
    {510402, 1},
    {510301, 2},
    {510201, 3},
    {510202, 3},
    {115001, 8},
    {115002, 4},
    {115003, 2},
    // Runes.
    {600016, 1},
    {600025, 1},
    {600054, 1},
    {600084, 1},
    {600033, 2},
    {600063, 2},
    {600012, 3},
    {600042, 3},
    // Exclusive equipment and chips.
    {750026, 1},
    {740002, 1},
    {950013, 34},
    {960003, 11}};

void fillBags(Player& player) {
    for (const auto& [goodsId, amount] : kSpareGoods) grant(player, {{GoodsId(goodsId), amount}});
}

void seedVeteranRoster(Player& player) {
    // Set before field runs, so that its updateAttrs on the leader counts this quality.
    leaderOf(player).discipleData.quality = 4;
    int gridId = 0;
    for (const Member& member : members()) field(player, GridId(++gridId), member);
    // Learned only: no grid's xinfaType is set to it.
    learnXinFa(player, 401);
    wakeQiling(player, GridId(1), 12, 1);
    wakeQiling(player, GridId(2), 4, 0);

    M_Lineup::Lineup& lineup = lineupOf(player);
    // The leader fights third, as after the novice guide.
    std::swap(lineup.embtlOrder[1], lineup.embtlOrder[2]);
    // These slots hold item ids, so each disciple is granted first and its new id stored.
    lineup.fateLineupList[0] = grantItem(player, GoodsId(340001)).itemId;
    lineup.fateLineupList[1] = grantItem(player, GoodsId(350018)).itemId;
    fillBags(player);
    // Comes last, once the grids, the battle order and the fate slots are all in place.
    refreshLineup(player);
}

}  // namespace

STANDIN_FEATURE(veteran_roster) {
    onVeteran(seedVeteranRoster, kVeteranRosterSeedOrder);
}

}  // namespace cloudstep::standin
