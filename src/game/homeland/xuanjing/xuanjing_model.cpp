/*
 * Holds the record of the shown homeland and works out from it, the config tables, the bag and the
 * lineup what the homeland screens list. A full record comes in through setData and a partial one
 * through setReqOpenData; both then have the wish and farmland peers reread. The friend tag steers
 * this path: while it is off, the player's own farmland copy follows the shown one, and while it
 * is on, that copy is left alone. So enterVisit raises the tag before it stores the friend's
 * record. Operations that announce a change fire their events after the state is written, so
 * listeners can read the getters at once.
 */
#include "game/homeland/xuanjing/xuanjing_model.h"

#include <algorithm>
#include <set>

#include "game/base/disciple/disciple_config.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/shop/shop_config.h"
#include "game/base/unit_config.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

using XuanJingConst::RecordType;

// Positions come from the config as plain number lists. A list shorter than two gives no point,
// and numbers after the second are ignored.
std::optional<Vec2> pointOfXuanjingModel(const std::vector<double>& xy) {
    if (xy.size() < 2) return std::nullopt;
    return Vec2{static_cast<float>(xy[0]), static_cast<float>(xy[1])};
}

// A higher rank is listed earlier. Types not named here share rank 0 and come last, where
// storeHouseSort separates them by the type's own value.
int storeRank(GoodsType type) {
    switch (type) {
        case GoodsType::USE: return 8;
        case GoodsType::ZHOUFANG: return 7;
        case GoodsType::PILLDETAILS: return 6;
        case GoodsType::WISHDISK: return 5;
        case GoodsType::SEED: return 4;
        case GoodsType::PILLSTUFF: return 3;
        case GoodsType::WINE: return 2;
        case GoodsType::WINESTUFF: return 1;
        default: return 0;
    }
}

// Tabs 2 to 4 narrow the bag to their types; tab 1 and any other number take everything.
bool takenByTab(int tab, GoodsType type) {
    switch (tab) {
        case 2: return type == GoodsType::PILLSTUFF || type == GoodsType::WINESTUFF;
        case 3: return type == GoodsType::WINE;
        case 4: return type == GoodsType::SEED;
        default: return true;
    }
}

// A variable that is missing or not a boolean counts as false, so asBool is reached only for a
// real boolean.
bool flagOfVariable(const char* key) {
    const Json value = variables().getUserVar(key);
    return value.isBool() && value.asBool();
}

}  // namespace

XuanJingModel::XuanJingModel() = default;
XuanJingModel::~XuanJingModel() = default;

// Here an absent farmland, wishing pool, flag, kill-star or ghost part clears the held one, while
// setReqOpenData leaves it as it is.
void XuanJingModel::setData(const HomelandData& data) {
    _basic = *data.basicData;
    // Later readers then find friendship level 1 and experience 0 where the record names neither.
    if (!_basic.friendshipLv.has()) _basic.friendshipLv = 1;
    if (!_basic.friendshipExp.has()) _basic.friendshipExp = 0;
    _farmlands = data.farmlands.has() ? std::optional(*data.farmlands) : std::nullopt;
    _wishingPool = data.wishingPool.has() ? std::optional(*data.wishingPool) : std::nullopt;
    _thieves.clear();
    // The map holds one thief per id; if the list repeats an id, the first entry stays.
    for (const HomelandThief& thief : *data.thiefs) _thieves.try_emplace(*thief.thiefId, thief);
    if (data.relics.has()) _relics = *data.relics;
    _canBless = data.canBless.has() ? std::optional<bool>(*data.canBless) : std::nullopt;
    _canVisit = data.canVisit.has() ? std::optional<bool>(*data.canVisit) : std::nullopt;
    _train = *data.trainData;
    // The training data is held as a plain value, so this flag alone tells a record without
    // training from one with an empty list. The training getters check it first.
    _hasTrain = data.trainData.has();
    _killStar = data.killStarData.has() ? std::optional(*data.killStarData) : std::nullopt;
    _ghost = data.ZhuoGuiData.has() ? std::optional(*data.ZhuoGuiData) : std::nullopt;
    // On a visit the own copy must survive, since getRoleFarmLands goes on answering the player's
    // land while getFarmLands answers the friend's.
    if (!_friendTag) _ownFarmlands = _farmlands;
    rereadParts();
    // On a visit enterVisit has already named the friend as owner, and this must not overwrite it.
    if (!_friendTag) _shownRoleId = model<RoleModel>().getRoleId();
}

// An absent part leaves what is held untouched. A thief list that is present but empty does clear
// the thieves, as presence is what counts, not content. The event comes last, after the peers have
// reread, so a listener never sees new farmland beside old peer data.
void XuanJingModel::setReqOpenData(const HomelandData& part) {
    if (part.basicData.has()) _basic.merge(*part.basicData);
    if (part.farmlands.has()) {
        _farmlands = *part.farmlands;
        if (!_friendTag) _ownFarmlands = _farmlands;
    }
    if (part.wishingPool.has()) _wishingPool = *part.wishingPool;
    if (part.thiefs.has()) {
        _thieves.clear();
        for (const HomelandThief& thief : *part.thiefs) _thieves.try_emplace(*thief.thiefId, thief);
    }
    if (part.relics.has()) _relics = *part.relics;
    if (part.canBless.has()) _canBless = *part.canBless;
    if (part.canVisit.has()) _canVisit = *part.canVisit;
    rereadParts();
    EVENT_XAUN_UPDATA.fire();
}

void XuanJingModel::updateData(const M_Homeland::BasicData& changed) {
    _basic.merge(changed);
}

// Const because it changes only the peers, not this model. Call it after the farmland and wishing
// pool are stored.
void XuanJingModel::rereadParts() const {
    homelandPeers().wish.reread();
    homelandPeers().farmland.setFarmData();
}

// A plot without an index is the god farm; one with an index replaces the farm of the same index
// or joins the list. With farms 1 and 3 held, plot 2 is appended and the sort gives 1, 2, 3.
void XuanJingModel::replacePlot(const M_Homeland::Plot& plot) {
    const auto replaceIn = [&plot](std::optional<M_Homeland::Farmlands>& lands) {
        // A plot may arrive before any farmland record, so an empty one is made to hold it.
        if (!lands) lands.emplace();
        if (!plot.idx.has()) {
            lands->godFarm = plot;
            return;
        }
        auto& farms = lands->farms.edit();
        const auto held =
            std::ranges::find_if(farms, [&](const M_Homeland::Plot& farm) { return farm.idx == plot.idx; });
        if (held != farms.end()) {
            *held = plot;
        } else {
            farms.push_back(plot);
            std::ranges::stable_sort(farms, {}, [](const M_Homeland::Plot& farm) { return *farm.idx; });
        }
    };
    replaceIn(_farmlands);
    if (!_friendTag) _ownFarmlands = _farmlands;
}

// The opposite direction to replacePlot: the own record is written first, even during a visit, and
// the shown one follows only at home. Without a friend the field is unset, not zeroed, so its
// absence means that nothing is seeded there.
void XuanJingModel::setSeededGodFarm(std::optional<RoleId> friendId) {
    if (!_ownFarmlands) _ownFarmlands.emplace();
    if (friendId) {
        _ownFarmlands->seededGodFarm = *friendId;
    } else {
        _ownFarmlands->seededGodFarm.unset();
    }
    if (!_friendTag) _farmlands = _ownFarmlands;
}

std::vector<HomelandThief> XuanJingModel::getThiefs() const {
    std::vector<HomelandThief> thieves;
    for (const auto& [id, thief] : _thieves) thieves.push_back(thief);
    return thieves;
}

// Adds thieves and never refreshes one already held. With thief 7 held and a list of 7 and 9,
// thief 7 keeps its old record, 9 is added and EVENT_THIEF_UPDATA carries 9. The early return also
// protects the read of the last element.
void XuanJingModel::setThiefData(const std::vector<HomelandThief>& thieves) {
    if (thieves.empty()) return;
    for (const HomelandThief& thief : thieves) _thieves.try_emplace(*thief.thiefId, thief);
    EVENT_XAUN_UPDATA.fire();
    EVENT_THIEF_UPDATA.fire(*thieves.back().thiefId);
}

// An unknown id removes nothing, but the event still fires.
void XuanJingModel::removeThief(std::int64_t thiefId) {
    _thieves.erase(thiefId);
    EVENT_XAUN_UPDATA.fire();
}

std::optional<Vec2> XuanJingModel::getThiefPos(int posId) {
    const RefreshPosRow* row = config<RefreshPosRow>().find(posId);
    return row ? pointOfXuanjingModel(row->thiefPos) : std::nullopt;
}

std::optional<std::string> XuanJingModel::getThieIcon(int quality) {
    const ThiefQualityRow* row = config<ThiefQualityRow>().find(quality);
    return row ? std::optional(row->icon) : std::nullopt;
}

std::optional<int> XuanJingModel::getThieModel(int quality) {
    const ThiefQualityRow* row = config<ThiefQualityRow>().find(quality);
    return row ? std::optional(row->model) : std::nullopt;
}

GoodsAmounts XuanJingModel::getThiefDrops(int quality) const {
    const ThiefConfRow* row = config<ThiefConfRow>().find(getHomeLv());
    // Drops start at quality 2, while getThiefsShowId accepts 0 and 1 as well. The upper bound
    // must be checked before the quality is used as an array index.
    if (!row || quality < 2 || quality > ThiefConfRow::kMostQuality) return {};
    return row->showDrop[static_cast<size_t>(quality)];
}

const ThiefConfRow* XuanJingModel::getThiefConf() const {
    return config<ThiefConfRow>().find(getHomeLv());
}

// Follows a chain of tables: the homeland level gives the thief row, the quality picks its monster
// group, the group names the monster to show, and that monster gives the model. A break anywhere
// answers none, and only a missing monster is logged.
std::optional<int> XuanJingModel::getThiefsShowId(int quality) const {
    const ThiefConfRow* row = getThiefConf();
    if (!row || quality < 0 || quality > ThiefConfRow::kMostQuality) return std::nullopt;
    const MonsterGroupRow* group = config<MonsterGroupRow>().find(row->monsterGroup[static_cast<size_t>(quality)]);
    if (!group) return std::nullopt;
    const MonsterRow* shown = config<MonsterRow>().find(group->showId);
    if (!shown) {
        log4net.warn("不存在这个展示怪物id{}", group->showId);
        return std::nullopt;
    }
    return shown->model;
}

// Goes one table further than getThiefsShowId, whose answer is the key of a model row here and not
// yet the final model.
std::optional<int> XuanJingModel::getThiefModelId(int quality) const {
    const std::optional<int> shown = getThiefsShowId(quality);
    if (!shown) return std::nullopt;
    const ModelRow* look = config<ModelRow>().find(*shown);
    return look ? std::optional(look->model) : std::nullopt;
}

GoodsAmounts XuanJingModel::getPickReward(int confId) const {
    const HomelandRelicRow* row = config<HomelandRelicRow>().find(confId);
    if (!row) return {};
    // Each pair is an upper homeland level and a drop id, and the first pair that reaches the
    // level wins, so the pairs must be in rising order. With {10, 501} and {20, 502}, level 10
    // gives drop 501, level 12 gives 502, and level 21 gives nothing. Pairs shorter than two are
    // skipped.
    for (const auto& pair : row->pickReward) {
        if (pair.size() >= 2 && pair[0] >= getHomeLv()) return getDropGoods(static_cast<int>(pair[1]));
    }
    return {};
}

std::pair<std::optional<int>, std::vector<std::int64_t>> XuanJingModel::getNextGodFarmCollect(int roleLevel) {
    GodFarmShare share = getGodFarmCollect(roleLevel);
    return {share.nextLevel, std::move(share.nextShare)};
}

// This is the number of rows in the table, not the level written in the last one.
size_t XuanJingModel::getGodFarmMaxLevel() {
    return config<HomelandLevelRow>().size();
}

std::optional<HomelandThief> XuanJingModel::getJumpThiers() const {
    std::optional<HomelandThief> best;
    for (const auto& [id, thief] : _thieves) {
        // The strict comparison keeps the first thief on a tie, and the map runs by id, so among
        // equals the lowest id is chosen.
        if (!best || *thief.quality > *best->quality) best = thief;
    }
    return best;
}

void XuanJingModel::removeRelic(std::int64_t relicId) {
    std::erase_if(_relics, [relicId](const HomelandRelic& relic) { return *relic.relicId == relicId; });
    EVENT_XAUN_UPDATA.fire();
}

std::optional<int> XuanJingModel::getRelicsModelId(int confId) {
    const HomelandRelicRow* row = config<HomelandRelicRow>().find(confId);
    return row ? std::optional(row->modelId) : std::nullopt;
}

std::optional<Vec2> XuanJingModel::getRelicsPos(int posId) {
    const RefreshPosRow* row = config<RefreshPosRow>().find(posId);
    return row ? pointOfXuanjingModel(row->relicPos) : std::nullopt;
}

// Picks the last row whose level the role has reached, which needs rows in rising level order.
// With rows at levels 1, 10 and 20, role level 12 stops at 20 and steps back to 10, with 20 as the
// next level.
XuanJingModel::GodFarmShare XuanJingModel::getGodFarmCollect(int roleLevel) {
    const auto& rows = config<HomelandLevelRow>();
    if (rows.empty()) return {};
    // Starting at the last row covers a role level at or above all rows, where the loop never
    // breaks.
    size_t chosen = rows.size() - 1;
    for (size_t place = 0; place < rows.size(); ++place) {
        if (rows.begin()[place].level > roleLevel) {
            // A role below the first row still gets the first row, as there is none to step back
            // to.
            chosen = place == 0 ? 0 : place - 1;
            break;
        }
    }
    GodFarmShare share{.share = rows.begin()[chosen].godFarmCollect};
    // On the last row the next level stays empty, which is how a caller knows that there is no
    // further step.
    if (chosen + 1 < rows.size()) {
        share.nextLevel = rows.begin()[chosen + 1].level;
        share.nextShare = rows.begin()[chosen + 1].godFarmCollect;
    }
    return share;
}

// Always answers something. Goods missing from the homeland table come back as a wine, and goods
// missing from both tables as a wine without a name and with quality 1, so an unknown id also
// falls under the wine tab.
HomelandGoods XuanJingModel::getGoodsCfgById(GoodsId goodsId) {
    if (const HomelandGoodsRow* row = config<HomelandGoodsRow>().find(goodsId)) {
        return {.id = row->id,
                .name = row->name,
                .goodsType = row->goodsType,
                .subType = row->subType,
                .quality = row->quality,
                .param2 = row->param2};
    }
    HomelandGoods wine{.id = goodsId, .goodsType = GoodsType::WINE};
    if (const GoodsRow* row = config<GoodsRow>().find(goodsId)) {
        wine.name = row->name;
        wine.subType = row->subType;
        wine.quality = row->quality;
        wine.param2 = GoodsId(row->param2);
    }
    return wine;
}

bool XuanJingModel::isDanfangtupu(GoodsId goodsId) {
    const HomelandGoods row = getGoodsCfgById(goodsId);
    // An id outside the homeland table is read as a wine and therefore fails the type test.
    return row.goodsType == GoodsType::ZHOUFANG && row.subType == 3;
}

void XuanJingModel::setSpecialMode(bool on) {
    if (_specialMode == on) return;
    _specialMode = on;
    EVENT_VISIT_CHANGED.fire();
}

// The tag and owner are set before setData, which looks at the tag. In the other order the
// friend's farmland would overwrite the player's own copy and the player would be named as the
// owner.
void XuanJingModel::enterVisit(const FriendHomeland& friendRecord, const HomelandData& data) {
    _friend = friendRecord;
    _shownRoleId = *friendRecord.roleId;
    _friendTag = true;
    setData(data);
    homelandPeers().exchange.getTradeInfo(*friendRecord.roleId);
    EVENT_VISIT_CHANGED.fire();
    EVENT_XAUN_UPDATA.fire();
}

// Clears only the visit state. The farmland, thieves and other parts stay those of the homeland
// left until the next setData replaces them.
bool XuanJingModel::leaveVisit(VisitEnd how) {
    // Must be taken before the flags are cleared. Leaving when nothing was on fires no event and
    // answers false.
    const bool wasAway = _friendTag || _specialMode;
    _friendTag = false;
    _friend.reset();
    // The return button asks for the own homeland at once, which names the owner again when it comes.
    if (how != VisitEnd::returnButton) _shownRoleId.reset();
    _specialMode = false;
    if (wasAway) EVENT_VISIT_CHANGED.fire();
    return wasAway;
}

bool XuanJingModel::isVisibleFirendList() {
    return model<OpenModel>().systemIsOpen(systemOf("btnXuanJing", "sys_xuanjing"));
}

// None means no ghost record; an empty list means a record without monsters.
std::optional<std::vector<M_Homeland::Monster>> XuanJingModel::getMonsterData() const {
    if (!_ghost) return std::nullopt;
    return *_ghost->monsters;
}

std::optional<int> XuanJingModel::getGhostMonsterIdx() const {
    if (!_ghost) return std::nullopt;
    return static_cast<int>(*_ghost->idx);
}

void XuanJingModel::setZhuoGuiData(const M_Homeland::ZhuoGuiData& part) {
    _ghost = part;
    EVENT_XAUN_UPDATA.fire();
}

// Stored twice: in memory for this run and as a user variable that outlasts the member.
void XuanJingModel::setPlayableDayuEff2(bool on) {
    _departurePlayable = on;
    variables().setUserVar("isPlayDayuEff2", on);
}

bool XuanJingModel::isPlayableDayuEff2() const {
    // The optional separates "not set yet" from "set to false": the stored variable is read only
    // until the setter has run, after which the member decides. isPlayaedDayuEff1 works the same
    // way.
    return _departurePlayable ? *_departurePlayable : flagOfVariable("isPlayDayuEff2");
}

void XuanJingModel::setPlayedDayuEff1(bool on) {
    _returnPlayed = on;
    variables().setUserVar("isPlayDayuEff1", on);
}

bool XuanJingModel::isPlayaedDayuEff1() const {
    return _returnPlayed ? *_returnPlayed : flagOfVariable("isPlayDayuEff1");
}

// Collects the homeland bag's goods for the tab, adds the extras of tabs 1 and 3, sorts them all,
// and cuts the result into rows.
std::vector<StoreRow> XuanJingModel::getStoreHouseData(int tab) const {
    const BagModel& bag = model<BagModel>();
    const Items items = bag.getBagDataByBagType(BagType::HOMELAND);
    // Goods in the bag that some compound row names as its param2. They are gathered before the
    // main loop because a recipe may lie later in the bag than the item that points to it.
    std::set<GoodsId> ownedRecipes;
    for (const Item* item : items) {
        const GoodsId goodsId = *item->goodsId;
        if (config<CompoundRow>().findIf([goodsId](const CompoundRow& row) { return row.param2 == goodsId; })) {
            ownedRecipes.insert(goodsId);
        }
    }
    std::vector<StoreEntry> entries;
    bool tracked = false;
    for (const Item* item : items) {
        const HomelandGoods row = getGoodsCfgById(*item->goodsId);
        if (!takenByTab(tab, row.goodsType)) continue;
        entries.push_back({.goodsId = *item->goodsId, .count = *item->count, .itemId = *item->itemId});
        // On tab 1, the first subtype 2 pill detail whose param2 goods are not held adds one cell
        // for those goods. The flag limits this to a single cell, however many such items there
        // are.
        if (tab == 1 && !tracked && row.goodsType == GoodsType::PILLDETAILS && row.subType == 2 && row.param2 &&
            !ownedRecipes.contains(row.param2)) {
            // This cell has count 1 and no item id, as no bag item stands behind it. Its final
            // place comes from storeHouseSort; being in front matters only between equal goods
            // ids.
            entries.insert(entries.begin(), {.goodsId = row.param2, .count = 1});
            tracked = true;
        }
    }
    if (tab == 3) {
        for (const GoodsId goodsId : commonConfig<std::vector<GoodsId>>("showGoodsInWine", {})) {
            // These goods are named by the config and looked up outside the tab's type filter;
            // those not held or with a count of zero are left out.
            const Item* held = bag.getUniqueGoodsById(goodsId);
            if (held && *held->count > 0) {
                entries.push_back({.goodsId = goodsId, .count = *held->count, .itemId = *held->itemId});
            }
        }
    }
    storeHouseSort(entries);
    std::vector<StoreRow> rows;
    // Ten entries give rows of 4, 4 and 2: the minimum stops the last row at the end of the list.
    // No entries give no rows.
    for (size_t start = 0; start < entries.size(); start += 4) {
        rows.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(start),
                          entries.begin() + static_cast<std::ptrdiff_t>(std::min(start + 4, entries.size())));
    }
    return rows;
}

void XuanJingModel::storeHouseSort(std::vector<StoreEntry>& entries) {
    // Rank, then quality, then goods id: a total key whatever types the bag holds.
    std::ranges::stable_sort(entries, [](const StoreEntry& a, const StoreEntry& b) {
        const HomelandGoods one = getGoodsCfgById(a.goodsId);
        const HomelandGoods two = getGoodsCfgById(b.goodsId);
        const int rankOne = storeRank(one.goodsType);
        const int rankTwo = storeRank(two.goodsType);
        if (rankOne != rankTwo) return rankOne > rankTwo;
        // Only types that share rank 0 get this far with different types, and they are kept
        // together by type before quality is compared.
        if (one.goodsType != two.goodsType) return one.goodsType < two.goodsType;
        if (one.quality != two.quality) return one.quality > two.quality;
        return a.goodsId < b.goodsId;
    });
}

namespace {

// An entry without a left count has no limit and is never sold out.
bool soldOutXuanjingModel(const M_RoleShop::Entry& entry) {
    return entry.leftCount.has() && *entry.leftCount <= 0;
}

// Only the first cost is read. An entry without a shop row or without a cost counts as 0, so
// friendshipExchanges finds it within reach.
Amount priceOfXuanjingModel(const M_RoleShop::Entry& entry) {
    const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
    return row && !row->consume.empty() ? row->consume.front().amount : 0;
}

// Falls back to quality 1 when the shop row or its goods row is missing, the same default that
// HomelandGoods has.
int qualityOfEntry(const M_RoleShop::Entry& entry) {
    const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
    const GoodsRow* goods = row ? config<GoodsRow>().find(row->goodsId) : nullptr;
    return goods ? goods->quality : 1;
}

}  // namespace

// Lists the openings up to and including the first level above the role's. With openings at 5, 10,
// 20 and 30, role level 12 and last level 8, the rows are 5, 10 and 20, only 10 is fresh, and
// firstFresh is 2.
XuanJingModel::OpenPreview XuanJingModel::getXjOpenPreview(int roleLevel, int lastLevel) {
    std::vector<const SystemOpenRow*> listed;
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        if (row.roleLv && row.openLv) listed.push_back(&row);
    }
    std::ranges::stable_sort(
        listed, {}, [](const SystemOpenRow* row) { return std::pair(*row->openLv, row->functionId.value_or(0)); });
    OpenPreview preview;
    std::optional<int> next;
    for (const SystemOpenRow* row : listed) {
        const int level = *row->openLv;
        // Works only on the sorted list. Further rows at the next level itself are still taken;
        // the first one beyond it ends the loop.
        if (next && level > *next) break;
        if (!next && roleLevel < level) next = level;
        preview.rows.push_back(row);
        // An opening at exactly the role's level is fresh even if the player last left at that
        // same level.
        if (level == roleLevel || (level <= roleLevel && lastLevel < level)) {
            preview.fresh.insert(row->functionId.value_or(0));
            // Read after the row was added, so the size is the row's place counted from 1.
            if (!preview.firstFresh) preview.firstFresh = preview.rows.size();
        }
    }
    return preview;
}

// Looks at the given level and the ten after it, stopping once three rows are gathered. The count
// is checked between levels, so a level is never cut short: with two rows at level 5, none at 6
// and four at 7, a call for 5 answers six rows.
std::vector<XuanJingModel::UpgradeOpening> XuanJingModel::getUpgradeOpen(int level) {
    constexpr int kMostLevels = 11;
    constexpr size_t kEnough = 3;
    std::vector<UpgradeOpening> gathered;
    for (int step = 0; step < kMostLevels && gathered.size() < kEnough; ++step) {
        for (const SystemOpenRow& row : config<SystemOpenRow>()) {
            if (row.isShow && row.homelandLv == level + step) {
                gathered.push_back({&row, model<OpenModel>().systemIsOpen(row.id)});
            }
        }
    }
    std::ranges::stable_sort(gathered, [](const UpgradeOpening& a, const UpgradeOpening& b) {
        // False sorts before true, so negating the flag puts the open rows first. The level is
        // safe to read, as each gathered row matched one.
        return std::pair(!a.open, *a.row->homelandLv) < std::pair(!b.open, *b.row->homelandLv);
    });
    return gathered;
}

std::vector<M_RoleShop::Entry> XuanJingModel::friendshipExchanges(std::vector<M_RoleShop::Entry> entries, Amount held) {
    // An entry that does not say whether it can be bought is treated as one that cannot.
    std::erase_if(entries, [](const M_RoleShop::Entry& entry) { return !entry.canBuy.orElse(false); });
    // Within reach, then sold out, then too dear; within each the better goods first.
    const auto rank = [held](const M_RoleShop::Entry& entry) {
        // Tested before the price, so a sold-out entry stays in the middle group at any price.
        // With 100 held, a price of 100 ranks 0, a sold-out entry at 50 ranks 1, and a price of
        // 120 ranks 2.
        if (soldOutXuanjingModel(entry)) return 1;
        return priceOfXuanjingModel(entry) <= held ? 0 : 2;
    };
    std::ranges::stable_sort(entries, [&rank](const M_RoleShop::Entry& a, const M_RoleShop::Entry& b) {
        return std::tuple(rank(a), -qualityOfEntry(a), *a.id) < std::tuple(rank(b), -qualityOfEntry(b), *b.id);
    });
    return entries;
}

std::vector<M_RoleShop::Entry> XuanJingModel::friendshipRewards(std::vector<M_RoleShop::Entry> entries) {
    // Sold out last; before them those with a daily count that the server does not offer; then by id. Where every
    // entry has a daily count or none has, this is the order the shop has always shown.
    const auto key = [](const M_RoleShop::Entry& entry) {
        // Nothing is dropped here, unlike in friendshipExchanges. Take id 3 with none left, id 5
        // with two left but not offered, and id 9 without a count: the order becomes 9, 5, 3.
        return std::tuple(soldOutXuanjingModel(entry), entry.leftCount.has() && !entry.canBuy.orElse(false), *entry.id);
    };
    std::ranges::stable_sort(
        entries, [&key](const M_RoleShop::Entry& a, const M_RoleShop::Entry& b) { return key(a) < key(b); });
    return entries;
}

// Reads only wines in the homeland bag, without the config's extra goods that tab 3 of the
// storehouse adds.
std::vector<StoreEntry> XuanJingModel::getLiquorData() const {
    std::vector<StoreEntry> wines;
    for (const Item* item : model<BagModel>().getBagDataByGoodsType(GoodsType::WINE, BagType::HOMELAND)) {
        wines.push_back({.goodsId = *item->goodsId, .count = *item->count, .itemId = *item->itemId});
    }
    storeHouseSort(wines);
    return wines;
}

// Walks the fixed icon list, so the answer keeps that list's order. Each icon has its own test for
// home and for a visit, and a name without a branch is never due.
std::vector<std::string_view> XuanJingModel::checkCanDoSomething() const {
    const NumberModel& numbers = model<NumberModel>();
    const auto tries = [&numbers](NumberType type) { return numbers.getCurCountByType(type) > 0; };
    const HomelandPeers& peers = homelandPeers();
    const bool away = _friendTag;
    std::vector<std::string_view> icons;
    for (const std::string_view icon : XuanJingConst::EventTipsIconName) {
        bool due = false;
        if (icon == "pnlIconGuanyin") {
            // On a visit the friend's homeland must allow a blessing and a try must be left; at
            // home only the free tries count.
            due = away ? canBless() && tries(NumberType::NUM_XJ_XY) : tries(NumberType::NUM_XJ_XY_FREE);
        } else if (icon == "pnlIconTansuo") {
            due = !away && ((!peers.tansuo.getEventLst().empty() && !peers.tansuo.isEnteredLuyu()) ||
                            tries(NumberType::NUM_XJ_TS));
        } else if (icon == "pnlIconLingdan") {
            due = !away && (peers.alchemy.isCanExchange() || peers.alchemy.isCanCompose());
        } else if (icon == "pnlIconDadian") {
            due = away && canVisit() && tries(NumberType::NUM_XJ_BF);
        } else if (icon == "pnlIconJiuxian") {
            const std::optional<GoodsId> banquet = peers.brewliquor.banquetGoods();
            const bool feast =
                (banquet && model<BagModel>().getGoodsCountById(*banquet) > 0) || peers.brewliquor.getLiquorFeast() > 0;
            // Wine in stock alone is a reason only until the brewery has been entered; a feast
            // that can be held or is running stays one.
            due = !away && (feast || (!getLiquorData().empty() && !peers.brewliquor.isEntered()));
        } else if (icon == "pnlIconLingtian") {
            // The farmland peer is brought up to date first, since the answers about reclaiming
            // and ripeness are taken from it just below.
            peers.farmland.setFarmData();
            due = away ? getIsHaveActionType(5) && tries(NumberType::NUM_XJ_ZHQ)
                       : peers.farmland.isHaveReclaimAble() || peers.farmland.isHaveMature();
        }
        if (due) icons.push_back(icon);
    }
    return icons;
}

void XuanJingModel::updateXjFriendLs(const M_Homeland::FriendHomelands& list) {
    _friendList = list;
    // The friend shown takes what the newest list says it still offers.
    if (_friend && _shownRoleId) {
        for (const FriendHomeland& entry : *_friendList->list) {
            // A friend who is not in the new list keeps the record held so far.
            if (entry.roleId == *_shownRoleId) _friend = entry;
        }
    }
    EVENT_CHANGE_FRIEND.fire();
}

bool XuanJingModel::getIsHaveActionType(int actionType) const {
    if (!_friend) return false;
    return std::ranges::any_of(
        *_friend->actions, [actionType](const M_Homeland::Action& action) { return action.actionType == actionType; });
}

void XuanJingModel::setFriendEventList(const std::vector<FriendEvent>& events) {
    _events = events;
    regroupEvents();
}

// Rebuilds both the groups and the overflow from the full event list, so any change to that list
// must end with this call.
void XuanJingModel::regroupEvents() {
    _overflow.clear();
    _eventsByType.clear();
    for (const RecordType type : XuanJingConst::AllRecordTypes) {
        // The lookup creates a group for each type even when it has no events. After the first
        // grouping getFriendEventList therefore answers an empty list for a listed type, and none
        // only before that.
        std::vector<FriendEvent>& ofType = _eventsByType[type];
        const bool capped = type != RecordType::KILL_THIEF && type != RecordType::PICK_RELIC;
        for (const FriendEvent& event : _events) {
            if (event.recordType != static_cast<int>(type)) continue;
            ofType.push_back(event);
            // The group keeps all its events and the overflow repeats the late ones: of seven
            // events of a capped type, the group holds seven and the overflow the sixth and
            // seventh.
            if (capped && ofType.size() > kHeadsPerType) _overflow.push_back(event);
        }
    }
    EVENT_FRIEND_EVENT_UPDATA.fire();
}

std::optional<std::vector<FriendEvent>> XuanJingModel::getFriendEventList(RecordType type) const {
    const auto found = _eventsByType.find(type);
    if (found == _eventsByType.end()) return std::nullopt;
    return found->second;
}

void XuanJingModel::removeFriendEvent(std::int64_t eventId) {
    const auto held =
        std::ranges::find_if(_events, [eventId](const FriendEvent& event) { return event.eventId == eventId; });
    if (held != _events.end()) _events.erase(held);
    regroupEvents();
}

void XuanJingModel::updateDadianInfo(const M_Homeland::HallLineup& hall) {
    _hall = hall;
    EVENT_XAUN_FRIEND_DADIAN.fire(true);
}

// The used visit is struck out in three places: the friend's entry in the list loses its type 4
// actions, the shown homeland's visit flag turns false, and the hall record drops its own. The
// first keeps the friend list from offering it, the second puts out the visit icon in
// checkCanDoSomething.
void XuanJingModel::upDataVisit(const M_Homeland::DiscVisitResult& reply, RoleId friendId) {
    if (_friendList) {
        for (FriendHomeland& entry : _friendList->list.edit()) {
            if (entry.roleId != friendId) continue;
            std::erase_if(entry.actions.edit(),
                          [](const M_Homeland::Action& action) { return action.actionType == 4; });
        }
    }
    _canVisit = false;
    if (_hall) _hall->canVisitDisc.unset();
    EVENT_VISIT_UPDATA.fire(reply);
    EVENT_XAUN_FRIEND_DADIAN.fire(true);
}

std::optional<std::int64_t> XuanJingModel::getFairyLeftTimes() const {
    if (!_hasTrain || !_train.leftTimes.has()) return std::nullopt;
    return *_train.leftTimes;
}

std::optional<std::vector<M_Homeland::TrainSlot>> XuanJingModel::gettrainList() const {
    if (!_hasTrain || !_train.trainList.has()) return std::nullopt;
    return *_train.trainList;
}

// Counts down only where the record names a count; an absent one stays absent and is not turned
// into a number.
void XuanJingModel::setFairyLeftTimesDown() {
    if (!_hasTrain || !_train.leftTimes.has()) return;
    --_train.leftTimes;
}

// Applies one guidance locally, without waiting for a new training record. If the level has no
// training row the slot is still closed to guidance but gains 0, and the event fires whether or
// not a slot had that index.
void XuanJingModel::setFairyDataState(int idx) {
    const TrainExpRow* row = getDirectDataByLv();
    for (M_Homeland::TrainSlot& slot : _train.trainList.edit()) {
        if (slot.idx != idx) continue;
        slot.canDirect = false;
        slot.directExp += row ? row->beDirectExp : 0;
    }
    EVENT_FAIRY_UPDATA.fire({.kind = FairyNews::guided, .idx = idx});
}

const TrainExpRow* XuanJingModel::getDirectDataByLv() const {
    // A friend record without role info or a level falls back to the player's own level.
    const int level = _friend && _friend->roleInfo.has() && _friend->roleInfo->level.has()
                          ? static_cast<int>(*_friend->roleInfo->level)
                          : model<RoleModel>().getLv();
    return config<TrainExpRow>().find(level);
}

void XuanJingModel::setDirectFriendList(const std::vector<FriendHomeland>& friends) {
    _directFriends = friends;
    EVENT_FAIRY_FRIEND.fire();
}

void XuanJingModel::updateFairyData(const M_Homeland::DirectRecord& record) {
    _lastDirect = record;
    // A record that names no slot is announced as slot 0.
    EVENT_FAIRY_UPDATA.fire({.kind = FairyNews::guided, .idx = static_cast<int>(record.idx.orElse(0))});
}

void XuanJingModel::setDirectRecord(const M_Homeland::DirectRecords& records) {
    _directRecords = records;
    EVENT_DIRECT_RECORD.fire();
}

void XuanJingModel::setNelumboList(const M_Nelumbo::NelumboData& data) {
    _nelumbo = data;
    EVENT_YUNYU_UPDATA.fire();
}

bool XuanJingModel::isFairyDisciple(const ItemId& itemId) const {
    return std::ranges::any_of(*_train.trainList,
                               [&itemId](const M_Homeland::TrainSlot& slot) { return slot.discItemId == itemId; });
}

// Goes through the slots once. For an empty slot, then A who cannot be guided, then B who can,
// hasEmpty is true, firstTrained is A, and canDirect goes from none to false and then to true.
std::optional<XuanJingModel::FairySummary> XuanJingModel::isFairyFinish() const {
    if (!_hasTrain) return std::nullopt;
    FairySummary summary;
    for (const M_Homeland::TrainSlot& slot : *_train.trainList) {
        if (!*slot.discItemId) {
            summary.hasEmpty = true;
            // Empty slots must not reach the guidance test, or canDirect would read false when
            // nobody trains.
            continue;
        }
        if (!summary.firstTrained) summary.firstTrained = *slot.discItemId;
        summary.canDirect = summary.canDirect.value_or(false) || *slot.canDirect;
    }
    return summary;
}

// Gives each disciple rank 2 for the lineup, 1 for the fate lineup or 0 for the rest, then sorts
// by it. The lineup is checked first, so a disciple found in both counts as a lineup member.
std::vector<const Item*> XuanJingModel::getFairyDisciple() {
    const LineupModel& lineup = model<LineupModel>();
    const ItemId leader = lineup.getLeaderItemId();
    std::vector<const Item*> disciples = model<BagModel>().getBagDataByFilter(
        BagType::DISCIPLE,
        [leader](const Item& item, const GoodsRow&) { return item.discipleData.has() && *item.itemId != leader; });
    const Grids grids = lineup.getDiscipleList();
    struct Ranked {
        const Item* item;
        int rank;
        // Meaningful only for rank 2, where it is the position in the lineup grids; the others
        // carry 0.
        size_t place;
    };
    std::vector<Ranked> ranked;
    for (const Item* item : disciples) {
        const auto grid =
            std::ranges::find_if(grids, [item](const LineupGrid* one) { return one->discItemId == item->itemId; });
        if (grid != grids.end()) {
            ranked.push_back({item, 2, static_cast<size_t>(grid - grids.begin())});
        } else {
            ranked.push_back({item, lineup.isYuanFenDisciple(*item->itemId) ? 1 : 0, 0});
        }
    }
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.rank == 2) return a.place < b.place;
        // Higher goods ids come first, and copies of the same goods go by rising item id, so the
        // order does not depend on the bag's.
        if (a.item->goodsId != b.item->goodsId) return *a.item->goodsId > *b.item->goodsId;
        return *a.item->itemId < *b.item->itemId;
    });
    std::vector<const Item*> order;
    for (const Ranked& one : ranked) order.push_back(one.item);
    return order;
}

// Call it before the gain is applied, as it copies the level and experience held at that moment.
// An unknown item or one that is not a disciple clears the saved values, so an earlier disciple's
// numbers are not shown for it.
void XuanJingModel::saveOldYunYuInfo(const ItemId& itemId) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(itemId);
    if (!item || !item->discipleData.has()) {
        _savedDisciple.reset();
        return;
    }
    const DiscipleData& disciple = *item->discipleData;
    _savedDisciple = SavedDisciple{
        .oldLv = *disciple.level, .oldExp = *disciple.exp, .quality = static_cast<int>(disciple.quality.orElse(1))};
}

std::vector<GoodsId> XuanJingModel::getCanChangeDisciple() const {
    if (!_changeSource) return {};
    return transmigrationTargets(_changeSource->goodsId);
}

std::optional<TransmigrationCost> XuanJingModel::getChangeCost(GoodsId source, int breakLv, int recastLv,
                                                               int meridianLv) {
    return transmigrationCost(source, breakLv, recastLv, meridianLv);
}

void XuanJingModel::setNowChangeData(const M_Transmigrat::Change& change) {
    _change = change;
    EVENT_CHANGE_UPDATA.fire();
}

// Passing none clears the pick and fires too. Both picks share one event, so a listener has to
// read both getters to learn which changed.
void XuanJingModel::setGodFirstIndex(std::optional<ChangePick> pick) {
    _changeSource = pick;
    EVENT_CHOOSE_END_UPDATA.fire();
}

void XuanJingModel::setGodTwiceIndex(std::optional<ChangePick> pick) {
    _changeTarget = pick;
    EVENT_CHOOSE_END_UPDATA.fire();
}

bool XuanJingModel::isInTransmigration(const ItemId& itemId) const {
    // An empty item id never matches, even if the held change carries an empty one as well.
    return _change && _change->itemId.has() && itemId && *_change->itemId == itemId;
}

}  // namespace cloudstep
