// What the role shops offer, how often each row of the malls was bought, and what a further purchase would cost.
#pragma once

#include <map>

#include "game/base/shop/shop_config.h"
#include "game/base/windows/buy_windows.h"
#include "pb/mall.h"
#include "pb/roleshop.h"
#include "runtime/model_base.h"

namespace cloudstep {

class Node;

using ShopEntries = std::vector<M_RoleShop::Entry>;

struct MallAnswer {
    bool canBuy = false;
    Amount price = 0;
    Amount left = 0;  // 0 also where there is no limit.

    bool operator==(const MallAnswer&) const = default;
};

// What pressing the exchange of a role shop's row leads to.
struct ShopExchange {
    enum class Step { lacking, buyOnce, choose };
    Step step = Step::lacking;
    Amount canBuyNum = 0;
    // Whether to ask the recharge prompt first: only for a price in yuanbao, and not for a price of nothing.
    bool asksCharge = false;
};

// A row as it stands for the role.
struct MallOffer {
    MallRow row;
    MallType mallType = MallType::mall;
    Amount bought = 0;
    Amount price = 0;  // Of the next purchase.

    // The nearest count to `wanted` that the limits and the money allow, but at least 1, with its cost.
    BuyChoice pick(Amount wanted, Amount money) const;
};

class ShopModel : public ModelBase {
public:
    // A role shop's list has changed; which event says so depends on how it was asked for. They give the shop type.
    Event<int> EVENT_UPDATE_LUNJIAN;
    Event<> EVENT_UPDATE_JINGYI;
    Event<int> EVENT_UPDATE_SHIJUE;
    Event<int, ShopEntries> EVENT_UPDATE_LIMIT_DISCOUNT;
    Event<> EVENT_UPDATE_MALL;
    Event<> EVENT_UPDATE_INDEXMALL;
    // A mall purchase has succeeded, for the fragment raids' buy popups.
    Event<> EVENT_MALL_BOUGHT;

    // Role shops.
    void setShopInfos(int shopType, ShopEntries entries) { _shops[shopType] = std::move(entries); }
    static std::vector<const ShopGoodsRow*> getShopGoodsByType(int shopType);
    // Empty until asked for. Sorted, what can be bought comes first, then what is locked, then what is sold out.
    ShopEntries getShopInfosByType(int shopType, bool isShort = true) const;
    // Whether the server has listed that shop since the start.
    bool hasShopInfos(int shopType) const { return _shops.contains(shopType); }
    const M_RoleShop::Entry* getShopInfoData(int shopType, std::int64_t id) const;
    void updateShopInfo(std::int64_t id, int shopType, Amount buyCount = 1);
    static GoodsAmount getGoodsInfo(std::int64_t id, Amount buyCount = 1, int shopType = 0);
    // The purchases that the role can pay for at these costs. A cost of nothing bounds nothing; with no bound
    // left it is the purchases left, or one.
    static Amount affordableCount(const GoodsAmounts& costs, std::optional<Amount> buyLimit);
    static ShopExchange planExchange(const GoodsAmounts& costs, std::optional<Amount> leftCount);

    // The malls.
    void setMailDataList(const M_Mall::MallData& data);
    const M_Mall::MallData& getMailDataList() const { return _mallData; }
    bool hasMallData() const { return !_mallData.list.empty(); }
    // Nothing for a row that the server has not listed.
    std::optional<Amount> getBought(MallType mall, std::int64_t id) const;
    // The server says that the counts have changed: the mall page will ask for them.
    void setMallChangeNum(const M_Mall::MallData& push);
    const std::optional<M_Mall::Mall>& getMallChangeNum() const { return _changedCounts; }
    void setMallChangeNumNull() { _changedCounts.reset(); }

    // The mall that the market hall shows.
    void setNodeIndex(HallTab tab);
    MallType getNodeIndex() const { return _nodeIndex; }
    // The rows that the role's level shows, in their order.
    static std::vector<const MallRow*> getListedRows(MallType mall);

    // The id of a row that sells the goods; 0, or nothing, without one.
    static int getShopId(GoodsId goodsId, MallType mall);
    static std::optional<int> getShoopInfo(GoodsId goodsId);
    static GoodsAmount getMallGoodsInfo(std::int64_t id, Amount times, MallType mall);
    static GoodsId currencyOf(MallType mall);
    // The purchases a period allows, with those of the role's VIP level; nothing for no limit.
    static std::optional<Amount> getLimit(const MallRow& row);
    // Both throw for goods that the mall does not sell.
    MallOffer getOffer(GoodsId goodsId) const;
    MallAnswer isCanBuyShop(GoodsId goodsId) const;

    // The slots of the draw-bonus window, by number.
    void setSaveItemData(Weak<Node> slot, int index) { _slots[index] = std::move(slot); }
    const std::map<int, Weak<Node>>& getItemData() const { return _slots; }
    void clearItemData() { _slots.clear(); }

private:
    std::map<int, ShopEntries> _shops;
    M_Mall::MallData _mallData;
    std::optional<M_Mall::Mall> _changedCounts;
    MallType _nodeIndex = MallType::none;
    std::map<int, Weak<Node>> _slots;
};

}  // namespace cloudstep
