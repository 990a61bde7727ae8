// The wishing pool of the homeland shown, the player's own or a visited friend's, and the record of wishes and
// blessings; with the rules its windows ask: the level and its needs, the lucky bag, the wish's cost and the
// disciples a wish may name. The draw and the merge of a dispatched disciple's goods are free functions, so that a
// test reaches them without a window.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/shop/shop_config.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/wish/wish_config.h"
#include "pb/homeland.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct Item;
using WishingPool = M_Homeland::WishingPool;
using BlessRecord = M_Homeland::BlessRecord;
using WishResult = M_Homeland::WishResult;

inline constexpr std::int64_t kFullBless = 10;
inline constexpr int kDrawCells = 5;
// The draw cell where the goods won stands.
inline constexpr int kWonCell = 4;

// What a dispatched disciple added, one entry a goods id in the order they first came, each marked as its bonus.
RewardList mergeMercenaryGoods(const std::vector<Goods>& extraGoods);

// The draw of a wish: cells 1 to 5 with the goods the server drew, the one won moved to the fourth, and the goods won.
// A list shorter than five fills the cells it has and moves nothing; so does a place outside the list, which wins
// nothing.
struct WishDraw {
    std::array<std::optional<GoodsAmount>, kDrawCells> cells;
    std::optional<GoodsAmount> won;
};
WishDraw wishDraw(const std::vector<Goods>& goodsList, std::int64_t targetIdx);

// Whether a claim at `claimed` fell on the local day of `now`.
bool sameLocalDay(std::int64_t claimed, std::int64_t now);

// A disciple of the bag, as the disciple list weighs it.
struct WishCandidate {
    const Item* item = nullptr;
    GoodsId goodsId;
    std::optional<int> lineupPlace;  // Its grid, the aid's being the last.
    bool fate = false;
};
// The bag's disciples (the leader already left out) in the order the hall lists them. With the wish filter: only
// those `wishable` keeps, one a goods id, the copy that stands in the lineup or the fate lineup first.
std::vector<WishCandidate> orderWishDisciples(std::vector<WishCandidate> bag, bool isWish,
                                              const std::function<bool(GoodsId)>& wishable);

class WishModel : public ModelBase {
public:
    Event<> EVENT_WISH_LOG;
    Event<WishResult> EVENT_WISH_REAULT;
    Event<> EVENT_WISH_UPDATA;
    Event<> EVENT_BLESS_FRIEND;

    // The pool becomes the shown homeland's.
    void setWishData();

    // Replies and the push; each fires its event.
    void setBlessRecords(const std::vector<BlessRecord>& records);
    void setWished(const WishResult& result);
    void setFudai(const WishingPool& pool);
    // Answers the level the pool had before.
    int setLevelUp(const WishingPool& pool);
    void setBlessed(const WishingPool& pool);
    // Ignored during a friend's visit, whose pool is shown.
    void onSynWishingPool(const WishingPool& pool);

    std::int64_t getLevel() const;
    std::int64_t getEXp() const;
    std::int64_t getBless() const;
    static std::optional<std::int64_t> getNeedExp(std::int64_t level);
    static GoodsAmounts getUpReward(std::int64_t level);
    static GoodsAmounts getFubaoReward(std::int64_t level);
    bool isTopLevel() const { return !getNeedExp(getLevel()); }
    bool isCanUpgrade() const;
    bool isCanGetFuDai() const;
    bool isToDayGetReward() const;

    // The wish charm and the charms a wish spends; none without the row.
    static std::optional<GoodsAmount> getWishGoods();
    static const MallRow* getMallConf(GoodsId goodsId);
    static std::vector<const BlessConfRow*> getBlessConf();
    static std::string getBlessDes(int blessId);

    const std::vector<BlessRecord>& getBlessList() const { return _records; }
    std::vector<BlessRecord> getFriendLog() const;
    std::vector<const Item*> getDiscipleList(bool isWish) const;

private:
    std::optional<WishingPool> _pool;
    std::vector<BlessRecord> _records;
};

}  // namespace cloudstep
