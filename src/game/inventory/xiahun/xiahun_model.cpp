/*
 * Keeps the soul shop's sell list, works out prices and tags from the config tables, and decides
 * whether a refresh needs a warning. A tag depends on the current lineup, so it is worked out anew
 * at each call. The reminder settings exist twice: a working list in memory, which the switches
 * change, and a stored copy, which saveOpenData overwrites. Reading prefers the working list.
 */
#include "game/inventory/xiahun/xiahun_model.h"

#include <algorithm>

#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/log.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

constexpr auto kRemindVar = "xiahunClose";
constexpr Amount kPercent = 100;

// A grid whose item gives no disciple goods id is skipped, and the set drops duplicates.
std::set<GoodsId> lineupGoods() {
    std::set<GoodsId> disciples;
    for (const LineupGrid& grid : model<LineupModel>().grids()) {
        if (const GoodsId disciple = model<BagModel>().getDiscipleGoodsIdByItemId(grid.discItemId)) {
            disciples.insert(disciple);
        }
    }
    return disciples;
}

// Joins the members of every fate that the given disciples have. A disciple's own goods id may be
// among them, which is why tagOf tests the lineup first.
std::set<GoodsId> fateGoodsOfXiahunModel(const std::set<GoodsId>& disciples) {
    std::set<GoodsId> goods;
    for (const GoodsId disciple : disciples) {
        for (const int fate : getGoodfate(disciple)) {
            const std::vector<GoodsId>& members = YuanFenModel::getfateItem(fate);
            goods.insert(members.begin(), members.end());
        }
    }
    return goods;
}

}  // namespace

const RefreshShopRow& XiahunModel::shopRow() {
    return config<RefreshShopRow>().at(static_cast<int>(ShopTyped::XIAHUN));
}

void XiahunModel::setGoodList(const M_RefreshShop::SellList& reply) {
    _sellList = reply.sellList;
    EVENT_GET_DATA.fire();
}

// Lowers the count locally instead of fetching the list again. The event comes last, so its
// listeners already read the new count.
void XiahunModel::setBuySuccess(int slot) {
    SellEntry& entry = _sellList.at(slot - 1);
    entry.canBuyCount -= 1;
    EVENT_BUY_SUCCESS.fire(slot);
}

// A missing row is logged and gives nullopt, which the callers pass on. Every sellType other than
// 1 reads the second price.
std::optional<GoodsAmount> XiahunModel::getConsum(GoodsId goodsId, std::int64_t sellType) {
    const GoodsSellRow* row = config<GoodsSellRow>().find(goodsId);
    if (!row) {
        log4ui.error("goods_sell表不存在道具id{}", goodsId);
        return std::nullopt;
    }
    return sellType == 1 ? row->sellType1 : row->sellType2;
}

std::optional<GoodsAmount> XiahunModel::fullPriceOf(const SellEntry& entry) {
    std::optional<GoodsAmount> price = getConsum(entry.goodsId, entry.sellType);
    // Five pieces at 30 each make 150.
    if (price) price->amount *= entry.count;
    return price;
}

std::optional<GoodsAmount> XiahunModel::priceOf(const SellEntry& entry) {
    std::optional<GoodsAmount> price = fullPriceOf(entry);
    const Amount percent = entry.discount.orElse(kPercent);
    // Rounds up in whole numbers: 150 at 85 percent is 127.5, and (12750 + 99) / 100 gives 128. An
    // entry without a discount counts as 100 percent and keeps its full price.
    if (price) price->amount = (price->amount * percent + kPercent - 1) / kPercent;
    return price;
}

// The first row for the goods decides; goods without a row are not recommended.
bool XiahunModel::getIsTuiJian(GoodsId goodsId) {
    for (const RefreshGoodsRow& row : config<RefreshGoodsRow>()) {
        if (row.goodsId == goodsId) return row.isShowLabel == 1;
    }
    return false;
}

// Tests from the highest tag down, so goods that fit several get the strongest. The fate set is
// built last, only when the cheaper tests have failed.
SellTag XiahunModel::tagOf(GoodsId goodsId) {
    const auto isAmong = [goodsId, disciple = DiscipleModel::getDiscipleIdBySoulId(goodsId)](const auto& goods) {
        return goods.contains(goodsId) || goods.contains(disciple);
    };
    const std::set<GoodsId> lineup = lineupGoods();
    if (isAmong(lineup)) return SellTag::lineup;
    if (getIsTuiJian(goodsId)) return SellTag::recommended;
    return isAmong(fateGoodsOfXiahunModel(lineup)) ? SellTag::fate : SellTag::none;
}

RefreshWarning XiahunModel::getRefreshWarning(bool remindersOpen) const {
    std::set<GoodsId> onSale;
    for (const SellEntry& entry : _sellList) {
        // Sold-out entries are left out, as a refresh takes nothing from the player there.
        if (entry.canBuyCount > 0) onSale.insert(entry.goodsId);
    }
    // Relies on the order of SellTag: recommended and lineup pass, fate and none do not.
    const bool guarded =
        std::any_of(onSale.begin(), onSale.end(), [](GoodsId goods) { return tagOf(goods) >= SellTag::recommended; });
    if (!remindersOpen) return {guarded ? RefreshWarning::Kind::guardedEntry : RefreshWarning::Kind::none};

    // The first setting that applies wins, so the list's order decides which warning is shown. The
    // lineup setting also covers recommended entries. With nothing stored and no working list
    // there is no warning.
    for (const RemindSetting& setting : getOpenData()) {
        if (!setting.openType) continue;
        if (setting.id == RemindSetting::kLineup && guarded) return {RefreshWarning::Kind::guardedEntry};
        if (onSale.contains(setting.goodsId)) return {RefreshWarning::Kind::watchedGoods, setting.goodsId};
    }
    return {};
}

RemindSettings XiahunModel::getOpenData() const {
    return _settings.empty() ? getStoredOpenData() : _settings;
}

RemindSettings XiahunModel::getStoredOpenData() {
    const Json stored = variables().getUserVar(kRemindVar);
    return stored.isArray() ? decode<RemindSettings>(stored) : RemindSettings();
}

RemindSettings XiahunModel::getDefaultOpenData() {
    RemindSettings settings{{.id = 1, .name = "传世金仙魂魄任选", .openType = true},
                            {.id = RemindSetting::kLineup, .name = "上阵道友", .openType = true}};
    for (const ShowGoodsRow& row : config<ShowGoodsRow>()) {
        // The row whose id equals the number of rows supplies the goods of setting 1. The others
        // follow the two fixed settings: with 5 rows, row 5 goes to the front and rows 1 to 4 get
        // the ids 3 to 6.
        if (std::cmp_equal(row.id, config<ShowGoodsRow>().size())) {
            settings.front().goodsId = row.goodsId;
        } else {
            settings.push_back({.id = row.id + RemindSetting::kLineup, .goodsId = row.goodsId});
        }
    }
    return settings;
}

// Changes the working list only, so setFirstOpenData must have filled it; the change lasts beyond
// memory only after saveOpenData.
void XiahunModel::setReminded(int id, bool on) {
    for (RemindSetting& setting : _settings) {
        if (setting.id == id) setting.openType = on;
    }
}

void XiahunModel::switchAll(bool on) {
    for (RemindSetting& setting : _settings) setting.openType = on;
    EVENT_REMINDERS_SWITCHED.fire();
}

void XiahunModel::saveOpenData() const {
    Json stored = Json::array();
    for (const RemindSetting& setting : _settings) {
        Json entry = Json::object({{"id", setting.id}, {"openType", setting.openType}});
        // Name and goods id are left out when empty, which RemindSetting::read allows by taking
        // both as optional.
        if (!setting.name.empty()) entry.set("name", setting.name);
        if (setting.goodsId) entry.set("goodsId", setting.goodsId.value());
        stored.push(entry);
    }
    variables().setUserVar(kRemindVar, stored);
}

}  // namespace cloudstep
