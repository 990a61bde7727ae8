// The popups that show goods just gained.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

struct TipsGoodsArgs {
    GoodsId goodsId;
    Amount amount = 0;
    bool ignoreDesc = false;  // The cell cannot be tapped.
    Callback<> cb;            // Runs when the popup has closed.
};

struct RewardEntry {
    GoodsId goodsId;
    Amount amount = 0;
    bool isExtra = false;
    bool mercenary = false;  // Of bonus goods: a dispatched disciple brought them.
};

// Any list of goods serves as one.
struct RewardList : std::vector<RewardEntry> {
    RewardList() = default;
    RewardList(std::initializer_list<RewardEntry> entries) : vector(entries) {}
    RewardList(const GoodsAmounts& goods) {
        for (const GoodsAmount& entry : goods) push_back({entry.goodsId, entry.amount});
    }
    RewardList(const std::vector<Goods>& goods) : RewardList(toAmounts(goods)) {}
};

struct TipsGoodsListArgs {
    RewardList goodsList;
    RewardList extraGoods;
    bool ignoreDesc = false;
    bool isMergeSameGoods = false;
    Callback<> cb;
    std::string imgPath;  // A title image in place of the usual one.
};

struct TitledRewardsArgs {
    std::string imgPath;
    std::vector<GoodsAmounts> totalArr;
};

inline constexpr Window<TipsGoodsArgs> pop_tips_goods{"pop_tips_goods"};
inline constexpr Window<TipsGoodsListArgs> pop_tips_goods_list{"pop_tips_goods_list"};
inline constexpr Window<TitledRewardsArgs> pop_tips_goods_list_sigle_title{"pop_tips_goods_list_sigle_title"};

// The first popup for one goods, the second for several, and none for none.
void showGoodsGained(const GoodsAmounts& goods);
// The same for a server's list, whose lone entry may carry the amount to show as `compdCount`.
void showGoodsGained(const std::vector<Goods>& goods);

}  // namespace cloudstep
