// Quenching and recasting exclusive equipment, whose levels are in its disciple's record.
#include <algorithm>

#include "game/roster/exclusive/exclusive_rules.h"
#include "game/roster/exclusive/quench_rules.h"
#include "pb/errors/disciple.h"
#include "pb/errors/yjzs.h"
#include "pb/qiling.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// The disciple of a piece that may be forged.
Item& ownerOf(Player& player, ItemId itemId) {
    // A piece is no item of its own, so requests name the disciple, and the piece is found through
    // the disciple's goods row.
    Item& disciple = itemOf(player, itemId);
    require(static_cast<bool>(config<GoodsRow>().at(disciple.goodsId).equipId), SystemError::argument);
    const auto& beaten = player.state<M_QiLing::QilingData>().discipleIds;
    // A disciple that needs qiling must have its goodsId among discipleIds before its piece may be
    // worked on.
    require(!needsQiling(disciple.discipleData) || std::count(beaten.begin(), beaten.end(), *disciple.goodsId) > 0,
            DiscipleError::qiLingNotActive);
    return disciple;
}

// Adds the level limit to the checks of ownerOf. Recasting uses ownerOf directly, so a fully
// quenched piece can still be recast.
Item& quenchable(Player& player, ItemId itemId) {
    Item& disciple = ownerOf(player, itemId);
    require(disciple.discipleData.quenchLv < QuenchLadder::topLevel(), DiscipleError::quenchLvMax);
    return disciple;
}

QuenchLadder ladderOf(const Item& disciple) {
    return {disciple.goodsId, disciple.discipleData.isLeading};
}

// Applies a patch holding just the altered fields to the record and pushes that same patch to the
// client. The itemId is filled in here to tell the client whose fields they are, so callers leave
// it out.
void change(Player& player, Item& disciple, DiscipleData patch) {
    patch.itemId = disciple.itemId;
    patch.isNew = false;
    disciple.discipleData.merge(patch);
    player.push(M_Disciple::onSynData, {.list = std::vector{patch}});
    discipleChanged(player, disciple);
}

// A quenching worked out but not yet carried out: what it costs, and the level and experience it
// would leave.
struct Quench {
    GoodsAmounts cost;  // The stones, and then the silver.
    std::int64_t quenchLv = 0;
    Amount quenchExp = 0;
};

// Works out the result of feeding these stones without changing anything, so it serves previews
// and real requests alike. The stones come by value because the silver is appended to them.
Quench quenchWith(const Item& disciple, GoodsAmounts stones) {
    const DiscipleData& data = disciple.discipleData;
    Amount exp = 0;
    for (const GoodsAmount& stone : stones) exp += stone.amount * config<GoodsRow>().at(stone.goodsId).param1;
    const QuenchPreview preview = ladderOf(disciple).preview(data.quenchLv, data.quenchExp, exp);
    // planLevels finds the silver by its place at the end, so nothing may be added after it.
    stones.push_back({ResType::SILBER, preview.price});
    return {stones, data.quenchLv + preview.levels, preview.expLeft};
}

void carryOut(Player& player, Item& disciple, const Quench& quench) {
    // Paid first, so a refused payment leaves the disciple unchanged.
    spend(player, quench.cost);
    const auto gained =
        config<ExclusiveProficRow>().where([&](const auto& row) { return row.needQuenchLv <= quench.quenchLv; });
    // The proficiency level is the number of rows whose quench level has been reached. With rows
    // at 10, 20 and 30, level 25 gives 2.
    change(player, disciple,
           {.quenchLv = quench.quenchLv, .quenchExp = quench.quenchExp, .proficLv = std::ssize(gained)});
    countTask(player, "quenchExclusive");
}

// The smallest stones first. Empty when all that are held give too little.
GoodsAmounts stonesFor(Player& player, Amount exp) {
    GoodsAmounts stones;
    for (const GoodsId kind : getQuenchStoneKinds()) {
        const Amount each = config<GoodsRow>().at(kind).param1;
        // Rounds up to whole stones, limited by what is held. For 250 experience from stones of
        // 100 that is 3; with only 1 held, the other 150 is left to the next kind.
        const Amount count = std::min(countOf(player, kind), (exp + each - 1) / each);
        if (count > 0) stones.push_back({kind, count});
        exp -= count * each;
        // The last stone may give more than was asked, so the remainder can fall below zero.
        if (exp <= 0) return stones;
    }
    // A part of the need is no use to the caller, so the stones gathered so far are dropped.
    return {};
}

// As many of the levels as the role can pay for; without a cost when that is none.
Quench planLevels(Player& player, const Item& disciple, std::int64_t levels) {
    const DiscipleData& data = disciple.discipleData;
    // The request is held to the levels that remain: two below the top, asking for ten aims for
    // two. Limiting it before adding also keeps a huge request from overflowing the sum.
    const std::int64_t target =
        data.quenchLv + std::min<std::int64_t>(levels, QuenchLadder::topLevel() - data.quenchLv);
    Quench best{.quenchLv = data.quenchLv};
    // Experience already gained counts towards the first level. With 30 in hand and needs of 100
    // and 120, one level takes 70 more and two take 190.
    Amount exp = -data.quenchExp;
    for (std::int64_t level = data.quenchLv; level < target; ++level) {
        exp += ladderOf(disciple).need(level);
        // The stones are chosen afresh for the whole sum and not level by level, so the surplus of
        // a rounded-up stone is used for the next level instead of being bought again.
        const GoodsAmounts stones = stonesFor(player, exp);
        const Quench quench = quenchWith(disciple, stones);
        // Leaves best at the last plan that could be paid. If the first level already fails, its
        // cost is still empty, which is how callers tell that nothing is possible.
        if (stones.empty() || quench.cost.back().amount > countOf(player, ResType::SILBER)) break;
        best = quench;
    }
    return best;
}

M_Disciple::OneKeyQuenchReply replyOfExclusive(const Quench& quench) {
    return {.goodsList = toGoods(quench.cost), .quenchLv = quench.quenchLv};
}

void feed(Player& player, const M_Disciple::QuenchRequest& feeding) {
    Item& disciple = quenchable(player, feeding.itemId);
    const GoodsAmounts stones = toAmounts(feeding.goodsList);
    const Stones kinds = getQuenchStoneKinds();
    // An empty feeding would otherwise pass the loop below and be carried out.
    require(!stones.empty(), DiscipleError::quenchItemNotEnough);
    for (const GoodsAmount& stone : stones) {
        require(stone.amount > 0 && std::count(kinds.begin(), kinds.end(), stone.goodsId) > 0, SystemError::argument);
        require(stone.amount <= countOf(player, stone.goodsId), DiscipleError::quenchItemNotEnough);
    }
    carryOut(player, disciple, quenchWith(disciple, stones));
}

void recast(Player& player, const M_Disciple::DiscipleRequest& asked) {
    Item& disciple = ownerOf(player, asked.itemId);
    const DiscipleData& data = disciple.discipleData;
    const GoodsId equipId = config<GoodsRow>().at(disciple.goodsId).equipId;
    // The present row holds the price of the step, and the next row the quench level it demands.
    // Both must exist, so a piece at its last recast is refused.
    const ExclusiveRecastRow* row = DiscipleModel::recastRow(equipId, data.recastLv);
    const ExclusiveRecastRow* next = DiscipleModel::recastRow(equipId, data.recastLv + 1);
    require(row && next, DiscipleError::notNextRecast);
    // A row without a quench level demands none.
    require(data.quenchLv >= next->needQuenchingLv.value_or(0), DiscipleError::quenchLvNotEnough);
    GoodsAmounts cost = row->goodsCost;
    cost.insert(cost.end(), row->resCost.begin(), row->resCost.end());
    spend(player, cost);
    change(player, disciple, {.recastLv = data.recastLv + 1});
}

// One of the smallest stones held, fed to the first disciple in the lineup whose piece it can quench and pay for.
std::optional<M_Disciple::QuenchRequest> toQuench(Player& player) {
    // Kept in a variable because the iterator found below points into it.
    const Stones kinds = getQuenchStoneKinds();
    const auto stone = std::ranges::find_if(kinds, [&](GoodsId kind) { return countOf(player, kind) > 0; });
    if (stone == kinds.end()) return std::nullopt;
    std::vector<Item*> disciples = itemsIn(player, BagType::DISCIPLE);
    std::ranges::stable_partition(disciples, [&](const Item* one) { return isInLineup(player, one->itemId); });
    for (Item* disciple : disciples) {
        // Runs the same checks as a real feeding, so a full level, a missing qiling or too little
        // silver just passes on to the next disciple.
        const bool payable = wouldAccept([&] {
            requireGoods(player, quenchWith(quenchable(player, disciple->itemId), {{*stone, 1}}).cost);
        });
        if (payable) return M_Disciple::QuenchRequest{.itemId = disciple->itemId, .goodsList = toGoods({{*stone, 1}})};
    }
    return std::nullopt;
}

}  // namespace

STANDIN_FEATURE(exclusive) {
    // toQuench is run again in act and its result used unchecked, so act depends on canAct having
    // just found a disciple.
    addAideDailyTask(AideType::ZBCuilian, {.condIds = {419001, 419002},
                                           .notMet = YJZSError::notExclusiveQuenchTask,
                                           .canAct = [](Player& player) { return toQuench(player).has_value(); },
                                           .act = [](Player& player) { feed(player, *toQuench(player)); }});
    on(M_Disciple::exclusiveQuench, feed);
    on(M_Disciple::exclusiveRecast, recast);
    // Shows the plan without spending anything.
    on(M_Disciple::getOneKeyQuenchInfo, [](Player& player, const auto& asked) {
        return replyOfExclusive(planLevels(player, quenchable(player, asked.itemId), asked.times));
    });
    on(M_Disciple::oneKeyQuench, [](Player& player, const auto& asked) {
        Item& disciple = quenchable(player, asked.itemId);
        // Planned anew from what the role holds now, so goods spent since the preview are taken
        // into account.
        const Quench quench = planLevels(player, disciple, asked.times);
        // An empty cost means that not even one level can be paid for. Without this, a request
        // that gains nothing would still count for the task.
        require(!quench.cost.empty(), DiscipleError::quenchItemNotEnough);
        carryOut(player, disciple, quench);
        return replyOfExclusive(quench);
    });
}

}  // namespace cloudstep::standin
