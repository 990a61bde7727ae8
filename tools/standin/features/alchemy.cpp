// The pill pavilion: three herbs go into the furnace, the reels pick a result group, the plate stops on slots whose
// goods are gained, each bowl gathers slag by the main herb's kind, and a full bowl is exchanged for its reward. The
// recipes held are composed from their materials, and a recipe atlas from its clues.
#include <algorithm>
#include <array>

#include "game/base/goods/bag_config.h"
#include "game/homeland/alchemy/alchemy_config.h"
#include "pb/alchemy.h"
#include "pb/errors/homeland.h"
#include "pb/errors/system.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/juxian.h"

namespace cloudstep::standin {
namespace {

// Brews herbs into goods, with each player's plate and slag kept between requests. A brew checks
// and spends the herbs, stops on random slots of the plate, grants what lies there and adds slag
// to the three bowls; an exchange later takes 100 slag from one bowl for a drop. The bowl number,
// the herb kind and the slag index plus one are the same number from 1 to 3. Handlers reach the
// state through pavilionOf, which makes the first plate.
constexpr int kPavilion = 3;
// Repeated ids weigh the pick: 123201 and 125451 fill three of the ten entries each, 123202 two,
// and the other two ids one each.
constexpr std::array<std::int64_t, 10> kPlateGoods{123201, 123202, 125451, 123201, 101003,
                                                   123202, 125451, 123402, 123201, 125451};

struct Pavilion {
    std::array<std::int64_t, 3> slag{0, 0, 0};
    std::vector<M_Homeland::PlateSlot> plate;
};

std::vector<M_Homeland::PlateSlot> newPlate() {
    std::vector<M_Homeland::PlateSlot> plate;
    // brew finds a slot at index slot - 1, so the plate must keep twelve slots in the order of
    // their ids.
    for (int slot = 1; slot <= 12; ++slot) {
        const std::int64_t goods = rng().pick(kPlateGoods);
        const std::int64_t count = goods == 125451 ? rng().between(2, 5) : goods == 123402 ? 1 : rng().between(1, 2);
        plate.push_back({.plateId = slot, .goodsId = GoodsId(goods), .count = count});
    }
    return plate;
}

Pavilion& pavilionOf(Player& player) {
    Pavilion& pavilion = player.state<Pavilion>();
    // The plate is made at first use. Reading the state without this step could leave brew
    // indexing an empty vector.
    if (pavilion.plate.empty()) pavilion.plate = newPlate();
    return pavilion;
}

std::vector<M_Homeland::Slag> slagOf(const Pavilion& pavilion) {
    std::vector<M_Homeland::Slag> slag;
    for (int bowl = 1; bowl <= 3; ++bowl) slag.push_back({.slagType = bowl, .slagNum = pavilion.slag[bowl - 1]});
    return slag;
}

int herbKind(GoodsId herb) {
    const AlchemyGoodsRow* row = config<AlchemyGoodsRow>().find(herb);
    // Clamped because the kind is used as an index, less one, into arrays of three; a herb without
    // a row counts as kind 1.
    return row ? std::clamp(row->subType, 1, 3) : 1;
}

// The group by the herbs' kinds: three of a kind a triple, two a pair, else a mixed one.
int groupOf(const M_Homeland::AlchemyAsk& ask) {
    const std::array<int, 3> kinds{herbKind(*ask.leftMaterialsId), herbKind(*ask.mainMateriaId),
                                   herbKind(*ask.rightMaterialsId)};
    // Three herbs of kind 1 give group 2, of kind 2 group 3, and of kind 3 group 1.
    if (kinds[0] == kinds[1] && kinds[1] == kinds[2]) return std::array{2, 3, 1}[kinds[0] - 1];
    return rng().pick(std::array{-1, 4, 5, 6, 7, 8, 9, 10});
}

M_Homeland::AlchemyResult brew(Player& player, const M_Homeland::AlchemyAsk& ask) {
    const std::int64_t times = *ask.times;
    require(times >= 1 && times <= 100, SystemError::argument);
    GoodsAmounts herbs;
    for (const GoodsId herb : {*ask.leftMaterialsId, *ask.mainMateriaId, *ask.rightMaterialsId}) {
        const AlchemyGoodsRow* row = config<AlchemyGoodsRow>().find(herb);
        const GoodsRow* goods = config<GoodsRow>().find(herb);
        require(row && goods && goods->goodsType == GoodsType::PILLSTUFF, HomelandError::alchemyItemNot);
        // One entry per furnace place, so the same herb may stand here three times; with 4 times
        // that is three entries of 4, merged below into a need of 12.
        herbs.push_back({herb, times});
    }
    for (const GoodsAmount& need : mergeGoods(herbs)) {
        // spend would refuse a lack as well, but with the bag's general code; checking here first
        // answers with the pavilion's own.
        require(countOf(player, need.goodsId) >= need.amount, HomelandError::alchemyItemNot);
    }
    spend(player, herbs);
    Pavilion& pavilion = pavilionOf(player);
    M_Homeland::AlchemyResult reply{.alchemyGroupId = groupOf(ask)};
    GoodsAmounts gained;
    reply.drawPlate.edit();
    for (std::int64_t done = 0; done < times; ++done) {
        const int stops = rng().between(1, 3);
        for (int stop = 0; stop < stops; ++stop) {
            const std::int64_t slot = rng().between(1, 12);
            // Only the stops of the last round are sent for the reels to show, while the goods of
            // all rounds are gained.
            if (done + 1 == times) reply.drawPlate.push_back(slot);
            const M_Homeland::PlateSlot& at = pavilion.plate[static_cast<size_t>(slot - 1)];
            gained.push_back({*at.goodsId, *at.count});
        }
    }
    reply.alchemyList = grant(player, mergeGoods(gained));
    reply.slagInfo.edit();
    const int kind = herbKind(*ask.mainMateriaId);
    for (int bowl = 1; bowl <= 3; ++bowl) {
        // With 4 times and a main herb of kind 2, the bowls gain 20, 60 and 20. The reply carries
        // these gains, not the totals that slagOf gives.
        const std::int64_t gain = (bowl == kind ? 15 : 5) * times;
        pavilion.slag[bowl - 1] += gain;
        reply.slagInfo.push_back({.slagType = bowl, .slagNum = gain});
    }
    // The plate changes only after the rounds are done, so they all stop on the plate the player
    // saw; the reply carries a plate only when it is new.
    if (rng().between(1, 3) == 1) {
        pavilion.plate = newPlate();
        reply.plateInfo = pavilion.plate;
    }
    if (isAtWork(player, kPavilion)) {
        // Two more goods for each time, so 5 times give 10, listed apart from the brewed goods.
        const std::vector<Goods> bonus = grant(player, {{GoodsId(125451), 2 * times}});
        reply.mercenaryList.edit();
        for (const Goods& goods : bonus)
            reply.mercenaryList.push_back({.goodsId = goods.goodsId, .count = goods.count});
    }
    return reply;
}

M_Homeland::Composed compose(Player& player, const M_Homeland::ComposeAsk& ask) {
    const AlchemyCompoundRow* row = config<AlchemyCompoundRow>().find(*ask.id);
    require(row != nullptr && row->param2, SystemError::argument);
    // A recipe is spent with its materials; an atlas is only the shape its clues make, and spends the clues alone.
    const GoodsAmounts& cost = row->param1.empty() ? row->param3 : row->param1;
    // Without this a row with no cost at all would give its goods for nothing.
    require(!cost.empty(), SystemError::argument);
    for (const GoodsAmount& need : mergeGoods(cost)) {
        require(countOf(player, need.goodsId) >= need.amount, HomelandError::mateialsNot);
    }
    spend(player, mergeGoods(cost));
    return {.goodsList = grant(player, {{row->param2, 1}})};
}

M_Homeland::SlagReward exchangeAlchemy(Player& player, std::int64_t bowl) {
    require(bowl >= 1 && bowl <= 3, SystemError::argument);
    Pavilion& pavilion = pavilionOf(player);
    require(pavilion.slag[bowl - 1] >= 100, HomelandError::AlchemySlogNotEnough);
    // The row is looked up before the slag is taken, so a bowl without a reward row refuses with
    // its slag intact.
    const AlchemyLoseRewardRow* row = config<AlchemyLoseRewardRow>().find(static_cast<int>(bowl));
    require(row != nullptr, SystemError::argument);
    // Takes one bowlful and keeps the rest: 130 becomes 30, and 230 would allow a second exchange.
    pavilion.slag[bowl - 1] -= 100;
    return {.liquorList = grant(player, getDropGoods(row->rewardDrop))};
}

// Herbs of every kind, two recipes with the materials of one, and a full bowl.
void seedVeteranAlchemy(Player& player) {
    grant(player, {{GoodsId(132001), 12},
                   {GoodsId(132002), 6},
                   {GoodsId(132003), 4},
                   {GoodsId(123104), 3},
                   {GoodsId(123105), 2},
                   {GoodsId(123106), 1},
                   {GoodsId(121001), 2},
                   {GoodsId(121002), 1}});
    // Only the second bowl holds the 100 that an exchange needs; it keeps 30 after one.
    pavilionOf(player).slag = {40, 130, 75};
}

}  // namespace

STANDIN_FEATURE(alchemy) {
    onVeteran(seedVeteranAlchemy);
    on(M_Homeland::getPlateInfo,
       [](Player& player) { return M_Homeland::PlateInfo{.plateInfo = pavilionOf(player).plate}; });
    on(M_Homeland::getSlogInfo,
       [](Player& player) { return M_Homeland::SlagInfo{.slagInfo = slagOf(pavilionOf(player))}; });
    on(M_Homeland::reqAlchemy, brew);
    on(M_Homeland::combineDrugs, compose);
    on(M_Homeland::getSlogDrow, exchangeAlchemy);
}

}  // namespace cloudstep::standin
