// The soul shop's sell list and prices, and what the player wants to be reminded of before a refresh discards it.
#pragma once

#include <set>

#include "game/inventory/xiahun/xiahun_config.h"
#include "pb/refreshshop.h"
#include "runtime/model_base.h"

namespace cloudstep {

using SellEntry = M_RefreshShop::Entry;

// Why an entry is worth a look; the later outranks the earlier.
enum class SellTag { none, fate, recommended, lineup };

struct RemindSetting {
    static constexpr int kLineup = 2;

    int id = 0;  // Its position, from 1.
    std::string name;
    GoodsId goodsId;
    bool openType = false;

    bool operator==(const RemindSetting&) const = default;
    void read(RowReader& r) {
        r("id", id);
        r.optional("name", name);
        r.optional("goodsId", goodsId);
        r.optional("openType", openType);
    }
};
using RemindSettings = std::vector<RemindSetting>;

// What a refresh has to ask first.
struct RefreshWarning {
    enum class Kind { none, guardedEntry, watchedGoods };

    Kind kind = Kind::none;
    GoodsId goodsId = {};

    bool operator==(const RefreshWarning&) const = default;
};

class XiahunModel : public ModelBase {
public:
    Event<> EVENT_GET_DATA;
    // Gives the slot, from 1.
    Event<int> EVENT_BUY_SUCCESS;
    // Every reminder has been switched on or off.
    Event<> EVENT_REMINDERS_SWITCHED;

    void setGoodList(const M_RefreshShop::SellList& reply);
    const std::vector<SellEntry>& getSellList() const { return _sellList; }
    void setBuySuccess(int slot);

    // The price of one piece, and that of a whole entry after its discount. Nothing for goods without a price.
    static std::optional<GoodsAmount> getConsum(GoodsId goodsId, std::int64_t sellType);
    static std::optional<GoodsAmount> priceOf(const SellEntry& entry);
    // What the role must hold to buy an entry: its price before the discount.
    static std::optional<GoodsAmount> fullPriceOf(const SellEntry& entry);
    static GoodsAmount getFirstConsume() { return shopRow().firstConsume; }
    static GoodsAmount getSecConsume() { return shopRow().secConsume; }
    static NumberType getConsumeNumberId() { return shopRow().consumeNumberId; }
    static NumberType getFreeNumberId() { return shopRow().freeNumberId; }
    static bool getIsTuiJian(GoodsId goodsId);
    // A soul takes the tag of its disciple.
    static SellTag tagOf(GoodsId goodsId);

    // Until the reminders' system is open, any lineup or recommended entry that can still be bought warns.
    RefreshWarning getRefreshWarning(bool remindersOpen) const;

    // The working list, or else the stored one; empty until the settings were first opened.
    RemindSettings getOpenData() const;
    static RemindSettings getStoredOpenData();
    static RemindSettings getDefaultOpenData();
    void setFirstOpenData(RemindSettings settings) { _settings = std::move(settings); }
    void setRemindGoods(int id) { setReminded(id, true); }
    void setCancelGoods(int id) { setReminded(id, false); }
    void setAllRemindGoods() { switchAll(true); }
    void setAllCancelGoods() { switchAll(false); }
    void saveOpenData() const;

private:
    static const RefreshShopRow& shopRow();
    void setReminded(int id, bool on);
    void switchAll(bool on);

    std::vector<SellEntry> _sellList;
    RemindSettings _settings;
};

}  // namespace cloudstep
