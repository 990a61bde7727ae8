// The wishing pool of the Guanyin hall: wishes that name a disciple and draw one of five goods, free once a day and
// then for a charm; friends' blessings once a day each; the lucky bag at a full blessing, once a day; the pool's
// level-up; and the record of wishes and blessings.
#include <algorithm>

#include "game/base/number_const.h"
#include "game/homeland/wish/wish_config.h"
#include "pb/errors/game.h"
#include "pb/errors/homeland.h"
#include "pb/errors/number.h"
#include "pb/errors/relation.h"
#include "pb/homeland.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/homeland.h"
#include "standin/features/juxian.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Keeps a player's pool of blessing, exp and level, and turns wishes and friends' blessings into
// goods. A wish and a friend's blessing both add one to the blessing, up to kWishFullBless;
// openBag pays out at that mark and sets it back to zero. Exp comes from wishes and is spent by
// levelUpWish. Handlers check first, then charge, then change the pool, and the wish, bag and
// level-up handlers push the changed pool to the player before they reply. The aide's plays go
// through the same wish and openBag calls, so they follow the same rules.
constexpr std::int64_t kWishFullBless = 10;
// Pool exp for one wish. A friend's blessing adds none.
constexpr std::int64_t kWishExp = 20;
constexpr GoodsId kWishFriendship{100022};
constexpr GoodsId kCharm{101063};
constexpr int kHallSpeciality = 4;

// What a wish may draw.
const GoodsAmounts kDrawPool{{GoodsId(100001), 20000}, {GoodsId(100001), 50000}, {kWishFriendship, 30},
                             {GoodsId(101062), 1},     {GoodsId(101060), 1},     {kCharm, 1},
                             {GoodsId(100045), 60},    {GoodsId(100002), 20}};

// Records are appended, so the oldest comes first. A recordType of 1 is the player's own wish, and
// 2 is a blessing received, which also carries the giver's nickname and the blessId.
struct WishState {
    std::vector<M_Homeland::BlessRecord> records;
};

// Gives a reference to the pool itself, so what a handler writes through it is what tellPool
// pushes afterwards.
M_Homeland::WishingPool& ownPool(Player& player) {
    return *wishingPoolOf(player.serverId(), player.roleId());
}

void tellPool(Player& player) {
    player.push(M_Homeland::onSynWishingPool, ownPool(player));
}

// Takes a goods id, not an item id. The disciple must be listed in WishDiscipleRow and also be in
// the player's disciple bag; either one alone is not enough.
bool ownsWishDisciple(Player& player, GoodsId goodsId) {
    const bool wishable = std::ranges::any_of(
        config<WishDiscipleRow>(), [goodsId](const WishDiscipleRow& row) { return row.discipleId == goodsId; });
    const std::vector<Item*> owned = itemsIn(player, BagType::DISCIPLE);
    return wishable && std::ranges::any_of(owned, [goodsId](const Item* item) { return *item->goodsId == goodsId; });
}

M_Homeland::WishResult wish(Player& player, GoodsId discipleId) {
    require(ownsWishDisciple(player, discipleId), HomelandError::discipleNotExist);
    // The free try goes first, and a charm is charged when none is left. Payment comes before the
    // draw, so the goods are not granted ahead of the cost.
    if (triesLeft(player, NumberType::NUM_XJ_XY_FREE) > 0) {
        useTries(player, NumberType::NUM_XJ_XY_FREE);
    } else {
        spend(player, {{kCharm, 1}});
    }
    GoodsAmounts drawn = kDrawPool;
    // Shuffling a copy and keeping its first five gives five different entries of kDrawPool.
    // GoodsId 100001 is listed there with two amounts, so it can still show up twice.
    rng().shuffle(drawn);
    drawn.resize(5);
    // The target counts from 1, as the reply sends it: a target of 3 grants drawn[2]. The other
    // four goods are shown but not granted.
    const int target = rng().between(1, 5);
    grant(player, {drawn[static_cast<size_t>(target - 1)]});
    M_Homeland::WishingPool& pool = ownPool(player);
    // The blessing stops at the full mark: 9 becomes 10, and 10 stays 10. Exp has no such cap and
    // keeps growing until levelUpWish spends it.
    pool.bless = std::min(kWishFullBless, pool.bless.orElse(0) + 1);
    pool.exp = pool.exp.orElse(0) + kWishExp;
    player.state<WishState>().records.push_back({.recordType = 1});
    tellPool(player);
    M_Homeland::WishResult reply{.level = pool.level, .exp = pool.exp, .bless = pool.bless, .targetIdx = target};
    if (pool.lastFudaiTime.has()) reply.lastFudaiTime = *pool.lastFudaiTime;
    // The five goods must keep the order they were drawn in, because targetIdx points into this
    // list.
    reply.goodsList = toGoods(drawn);
    reply.extraGoods.edit();
    // A disciple at work in the hall brings friendship besides, told in two parts.
    if (isAtWork(player, kHallSpeciality)) {
        // Two separate entries, 10 and 5, make 15 friendship in all; what grant returns is added
        // to the reply as extra goods.
        for (const Goods& bonus : grant(player, {{kWishFriendship, 10}, {kWishFriendship, 5}}))
            reply.extraGoods.push_back(bonus);
    }
    return reply;
}

// Needs a full blessing and no bag taken since today() began. Both checks come before the grant,
// so a refusal leaves the blessing as it was.
M_Homeland::FudaiResult openBag(Player& player) {
    M_Homeland::WishingPool& pool = ownPool(player);
    require(pool.bless.orElse(0) >= kWishFullBless, HomelandError::blessNotEnough);
    // A pool that has never given a bag passes. Since now() is stored below, a second try on the
    // same day finds a time that is not before today() and is refused, even if the blessing has
    // filled up again.
    require(!pool.lastFudaiTime.has() || *pool.lastFudaiTime < today(), HomelandError::todayGotFudai);
    const WishpoolLevelRow* row = config<WishpoolLevelRow>().find(static_cast<int>(pool.level.orElse(1)));
    M_Homeland::FudaiResult reply;
    // The reward follows the pool's level, with an unset level read as 1. A level that has no row
    // gives an empty list.
    reply.goodsList = grant(player, row ? row->fubaoRewardShow : GoodsAmounts{});
    reply.extraGoods.edit();
    pool.bless = 0;
    pool.lastFudaiTime = now();
    tellPool(player);
    // Copied after the reset, so the reply shows zero blessing and the new bag time.
    reply.wishingPool = pool;
    return reply;
}

// Rises one level per call. The row of the level being left gives both the price and the reward,
// and a row without needExp marks the top level.
M_Homeland::WishingPool levelUpWish(Player& player) {
    M_Homeland::WishingPool& pool = ownPool(player);
    const WishpoolLevelRow* row = config<WishpoolLevelRow>().find(static_cast<int>(pool.level.orElse(1)));
    require(row && row->needExp, HomelandError::poollevelMax);
    require(pool.exp.orElse(0) >= *row->needExp, GameError::expNotEnough);
    grant(player, row->upReward);
    // Exp beyond the price is kept: with a need of 100, a pool holding 130 goes up and keeps 30.
    pool.exp = pool.exp.orElse(0) - *row->needExp;
    pool.level = pool.level.orElse(1) + 1;
    tellPool(player);
    return pool;
}

// Changes the friend's pool, not the caller's. The checks stand before useTries, so a blessing
// refused by them costs no try. The giver earns 10 friendship.
M_Homeland::WishingPool blessFriend(Player& player, const M_Homeland::BlessFriend& blessing) {
    const std::int64_t owner = blessing.friendId->value();
    require(areFriends(player, owner), RelationError::noHasRelation);
    M_Homeland::WishingPool* pool = wishingPoolOf(player.serverId(), owner);
    require(pool != nullptr, RelationError::notFindRole);
    require(!blessedToday(player, owner), HomelandError::todayBlessedFriend);
    // Unlike a wish, which is capped without complaint, a blessing for a full pool is refused.
    require(pool->bless.orElse(0) < kWishFullBless, HomelandError::blessMax);
    useTries(player, NumberType::NUM_XJ_XY);
    pool->bless = pool->bless.orElse(0) + 1;
    // Noted under the friend's id, for the blessedToday check above.
    recordBlessing(player, owner, *blessing.blessId);
    grant(player, {{kWishFriendship, 10}});
    // The pool gains its blessing whether or not the friend is found here. The record and the push
    // need the Player object, so they are skipped without one.
    if (Player* blessed = findPlayer(owner)) {
        const std::optional<PlayerData> me = anyoneById(player.roleId());
        blessed->state<WishState>().records.push_back(
            {.recordType = 2, .nickname = me ? *me->nickname : std::string(), .blessId = *blessing.blessId});
        blessed->push(M_Homeland::onSynWishingPool, *pool);
    }
    return *pool;
}

// The assistant's wishes: the free ones of the day, as many as its record asks, for the disciple it names.
std::vector<M_Role::XZSRow> aideWish(Player& player, const M_Role::Scheme& record) {
    const Item* disciple = findItem(player, record.itemId);
    require(disciple != nullptr, HomelandError::discipleNotExist);
    const Amount free = triesLeft(player, NumberType::NUM_XJ_XY_FREE);
    require(free > 0, NumberError::noFreeNumber);
    // At least one wish, and no more than the free tries left: with 3 free, a request for 0 makes
    // 1 and a request for 5 makes 3. The upper bound keeps wish from charging charms.
    const Amount times = std::min(std::max<Amount>(record.times, 1), free);
    GoodsAmounts won;
    for (Amount n = 0; n < times; ++n) {
        const M_Homeland::WishResult result = wish(player, disciple->goodsId);
        // Turns the 1-based target back into a position in the list. The goods were already
        // granted inside wish; won just gathers them for the report.
        const size_t place = static_cast<size_t>(*result.targetIdx - 1);
        if (place < result.goodsList->size()) won.push_back(toAmounts(*result.goodsList)[place]);
        for (const GoodsAmount& bonus : toAmounts(*result.extraGoods)) won.push_back(bonus);
    }
    return aideRows(AideType::XJQingyuan, times, won);
}

void seedVeteranWish(Player& player) {
    grant(player, {{kCharm, 3}});
    auto& records = player.state<WishState>().records;
    // Takes at most two strangers and copes with fewer. Their blessIds are 2 and 3.
    for (size_t place = 0; place < 2 && place < strangers().size(); ++place) {
        records.push_back({.recordType = 2,
                           .nickname = *strangers()[place].player.nickname,
                           .blessId = static_cast<std::int64_t>(place + 2)});
    }
    records.push_back({.recordType = 1});
}

}  // namespace

STANDIN_FEATURE(wish) {
    onVeteran(seedVeteranWish);
    on(M_Homeland::wishing, wish);
    on(M_Homeland::reqBlessRecord, [](Player& player) {
        M_Homeland::BlessRecords reply{.list = player.state<WishState>().records};
        reply.list.edit();
        return reply;
    });
    on(M_Homeland::reqGetFudai, openBag);
    on(M_Homeland::wishingPoolLevelUp, levelUpWish);
    on(M_Homeland::blessFriend, blessFriend);
    addAidePlay(AideType::XJQingyuan, aideWish);
    // Calls openBag as a player's own request does, so the aide is also refused without a full
    // blessing or after today's bag.
    addAidePlay(AideType::XJFudai, [](Player& player, const M_Role::Scheme&) {
        return aideRows(AideType::XJFudai, 1, toAmounts(*openBag(player).goodsList));
    });
}

}  // namespace cloudstep::standin
