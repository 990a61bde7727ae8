/*
 * Keeps the god grid records and answers questions about them from the config tables and the bag.
 * Server replies enter through setXianGeItemList, which replaces the list, or upGodGrid, which
 * merges into one record; both bring values into range before firing EVENT_GOD_GRID_UP. Because of
 * that, the lookups can use a stored level or quality directly. Exp plans and sorted item lists
 * are worked out on demand and not stored.
 */
#include "game/roster/god_grid/god_grid_model.h"

#include <algorithm>

#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {

namespace GodGridConst {

std::string image(std::string_view name) {
    return fmt::format("res/csbimages/god_grid/{}.png", name);
}

const GridLook& grid(int index) {
    // Out-of-range numbers take the nearest grid instead of failing: 0 reads as grid 1, and 9 as
    // grid 7.
    return Grids.at(static_cast<std::size_t>(std::clamp(index, 1, kGodGrids) - 1));
}

std::uint32_t nameColor(std::int64_t quality) {
    return NameQualityColor.at(static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, kGodGridQualities) - 1));
}

}  // namespace GodGridConst

namespace {

// What no grid can hold reads as the nearest that it can, so that every table row looked up by it exists.
void bound(GodGridRecord& record) {
    // The level has no upper bound here, since getTupoAttrs and getNeedExp cap it at the top row
    // when they look it up.
    record.level = std::max<std::int64_t>(record.level, 1);
    record.exp = std::max<std::int64_t>(record.exp, 0);
    record.quality = std::clamp<std::int64_t>(record.quality, 1, kGodGridQualities);
    record.breakLv = std::max<std::int64_t>(record.breakLv, 0);
    record.inlayLv = std::max<std::int64_t>(record.inlayLv, 0);
    record.inlayExp = std::max<std::int64_t>(record.inlayExp, 0);
}

}  // namespace

// By its number, not its place: a list may lack a grid.
const GodGridRecord* GodGridModel::getRecord(int grid) const {
    // The pointer leads into _list, so it must not be kept across a call to setXianGeItemList.
    const auto found = std::ranges::find_if(_list, [grid](const GodGridRecord& record) { return record.idx == grid; });
    return found == _list.end() ? nullptr : &*found;
}

int GodGridModel::topLevel() {
    // Takes the last row as the highest level, which relies on the table being in level order.
    return config<GodGridLevelRow>().back().id;
}

const std::vector<AttrPair>& GodGridModel::getTupoAttrs(int level, std::int64_t quality) {
    const auto& row = config<GodGridLevelRow>().at(std::min(level, topLevel()));
    // Qualities count from 1 and the array from 0, so quality 3 reads attrs[2].
    return row.attrs.at(static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, kGodGridQualities) - 1));
}

Amount GodGridModel::getNeedExp(int level) {
    return config<GodGridLevelRow>().at(std::min(level, topLevel())).needexp;
}

bool GodGridModel::isMaxXianGeLevel(int level) {
    return level >= topLevel();
}

Amount GodGridModel::getGodFuYuanExp(int devourLevel) {
    const GodGridFuyuanRow* row = config<GodGridFuyuanRow>().find(devourLevel);
    return row ? row->needexp : 0;
}

std::optional<GodGridModel::QualityChange> GodGridModel::getNextChangeQuality(int step) {
    for (const GodGridBreakRow& row : config<GodGridBreakRow>()) {
        // Returns the first later step that changes quality, relying on rows in step order. With
        // changes at steps 2 and 5, step 2 gives 5, since the present step is excluded; past the
        // last change the result is empty.
        if (row.id >= 1 && row.id > step && row.qualityChange) return QualityChange{row.id, *row.qualityChange};
    }
    return std::nullopt;
}

std::int64_t GodGridModel::devourBonus(int devourLevel) {
    const GodGridShiyuanRow* row = config<GodGridShiyuanRow>().find(devourLevel);
    return row ? row->addRate : 0;
}

double GodGridModel::baseChance(const XianyuanRow& row) {
    // Turns a fraction into a percentage, "0.15" into 15. Text that is not a number counts as 0.
    return parseNumber(row.desc2).value_or(0) * 100;
}

std::string GodGridModel::describeWithBonus(const XianyuanRow& row, std::int64_t bonus) {
    const std::string chance = numberText(baseChance(row));
    // The chance is searched for as text, so desc must write it just as numberText does. With a
    // chance of 15 and a bonus of 250 ten-thousandths, "15%几率" becomes "15%(+2.5%)几率", the bonus
    // in colour.
    return replaceText(row.desc, chance + "%几率",
                       fillText("$1%(<font color=#5FCD0E>+$2%</font>)几率", chance, numberText(bonus / 100.0)));
}

std::set<ItemId> GodGridModel::getXianyunDressed() const {
    std::set<ItemId> dressed;
    for (const GodGridRecord& record : _list) {
        // An empty id means that the grid has nothing inlaid.
        if (const ItemId& inlaid = *record.xianyuan; inlaid) dressed.insert(inlaid);
    }
    return dressed;
}

Items GodGridModel::getXianyunBagData() const {
    return model<BagModel>().getBagDataByBagType(BagType::GOD_GRID);
}

Items GodGridModel::sortXianyunBag() const {
    Items bag = getXianyunBagData();
    const std::set<ItemId> dressed = getXianyunDressed();
    const BagModel& store = model<BagModel>();
    const auto key = [&](const Item* item) {
        const int quality = std::max(store.getGoodsQuality(item->goodsId), 1);
        // Since false sorts before true, items in use go last. Within each group, higher quality
        // comes first, then the higher goods id, both negated to reverse the ascending order.
        return std::tuple{dressed.contains(item->itemId), -quality, -item->goodsId.value()};
    };
    std::stable_sort(bag.begin(), bag.end(), [&](const Item* a, const Item* b) { return key(a) < key(b); });
    return bag;
}

std::vector<Items> GodGridModel::getFuyuanViewXianyuanData() const {
    constexpr std::size_t kRow = 5;
    std::vector<Items> rows;
    const Items sorted = sortXianyunBag();
    // Cuts the sorted bag into rows of five: 12 items give rows of 5, 5 and 2, and an empty bag
    // gives no rows.
    for (std::size_t at = 0; at < sorted.size(); at += kRow) {
        rows.emplace_back(sorted.begin() + static_cast<std::ptrdiff_t>(at),
                          sorted.begin() + static_cast<std::ptrdiff_t>(std::min(at + kRow, sorted.size())));
    }
    return rows;
}

bool GodGridModel::filterAdmits(int filter, int quality) {
    switch (filter) {
        case 1: return true;
        case 2:
        case 3:
        // Filters 2 to 4 match their own quality exactly, while 5 also takes anything higher.
        // Quality 1 therefore appears only under filter 1.
        case 4: return quality == filter;
        case 5: return quality >= 5;
        default: return false;
    }
}

Items GodGridModel::getStarElements(int filter) const {
    const BagModel& store = model<BagModel>();
    const auto quality = [&](const Item* item) { return std::max(store.getGoodsQuality(item->goodsId), 1); };
    Items kept;
    for (const Item* item : getXianyunBagData()) {
        if (filterAdmits(filter, quality(item))) kept.push_back(item);
    }
    // Unlike sortXianyunBag, this does not set inlaid items apart; equal qualities keep their bag
    // order.
    std::stable_sort(kept.begin(), kept.end(), [&](const Item* a, const Item* b) { return quality(a) > quality(b); });
    return kept;
}

std::optional<GoodsId> GodGridModel::getXianyuanIdByItemId(ItemId itemId) const {
    for (const Item* item : getXianyunBagData()) {
        if (item->itemId == itemId) return item->goodsId;
    }
    return std::nullopt;
}

bool GodGridModel::isXiangeOpen(int grid) {
    const std::optional<int> level = OpenModel::getSystemOpenLv(SystemId{GodGridConst::grid(grid).SystemId});
    // A grid whose system has no opening level counts as closed.
    return level && *level <= model<RoleModel>().getLv();
}

std::vector<GoodsId> GodGridModel::expGoods() {
    return commonConfig<std::vector<GoodsId>>("xiangeGoods", {});
}

GoodsAmounts GodGridModel::getTupoMaterialsByLv(const GodGridRecord& record, int targetLevel) const {
    // Exp already held is taken off first. A target at or below the present level leaves a need
    // below zero, which is then raised to 0, so nothing is spent.
    Amount need = -record.exp;
    for (int level = static_cast<int>(record.level); level < targetLevel; ++level) need += getNeedExp(level);
    need = std::max<Amount>(need, 0);
    GoodsAmounts plan;
    for (const GoodsId goodsId : expGoods()) {
        const Amount per = config<GoodsRow>().at(goodsId).param1;
        const Amount held = model<BagModel>().getGoodsCountById(goodsId);
        // Rounds up, so the last unit may overshoot. For a need of 270 with two goods worth 100
        // and plenty worth 10, the first gives min(2, 3) = 2 and leaves 70, and the second gives
        // 7. Goods listed earlier are used up first.
        const Amount count = per > 0 ? std::min(held, (need + per - 1) / per) : 0;
        need = std::max<Amount>(need - count * per, 0);
        // Goods with a count of 0 stay in the plan, and a shortage is not reported: the plan then
        // simply holds all the useful stock.
        plan.push_back({goodsId, count});
    }
    return plan;
}

TupoReach GodGridModel::getTupoMaxLvByMaterials(const GodGridRecord& record) const {
    // Exp already in the grid counts towards the total along with what the held materials would
    // give.
    Amount total = record.exp;
    for (const GoodsId goodsId : expGoods()) {
        total += model<BagModel>().getGoodsCountById(goodsId) * config<GoodsRow>().at(goodsId).param1;
    }
    int reached = static_cast<int>(record.level);
    Amount sum = 0;
    for (int level = static_cast<int>(record.level); level <= topLevel(); ++level) {
        if (sum >= total) break;
        sum += getNeedExp(level);
        reached = level;
    }
    return {reached, total};
}

void GodGridModel::setXianGeItemList(const M_XianGe::XianGeList& reply) {
    // A grid that does not exist, or a second record of one, is left out.
    _list.clear();
    for (GodGridRecord record : reply.list) {
        // getRecord searches the list being built, so the first record of a grid is the one kept.
        // The range is checked before the record is stored, because bound does not correct idx.
        if (record.idx < 1 || record.idx > kGodGrids || getRecord(static_cast<int>(record.idx))) continue;
        bound(record);
        _list.push_back(std::move(record));
    }
    std::stable_sort(_list.begin(), _list.end(), [](const auto& a, const auto& b) { return a.idx < b.idx; });
    EVENT_GOD_GRID_UP.fire({});
}

void GodGridModel::upGodGrid(const GodGridRecord& reply, Source source) {
    bool matched = false;
    for (GodGridRecord& record : _list) {
        if (record.idx != reply.idx) continue;
        record.merge(reply);
        // Bounds are applied again after the merge, since the reply can bring in values outside
        // them.
        bound(record);
        matched = true;
    }
    // An unknown grid is logged but not added, and the event below still fires.
    if (!matched) logw("god grid {} is not in the list", *reply.idx);
    GodGridUp up;
    // The item id is set only for an inlay whose reply names the item; for other updates the event
    // leaves it unset.
    if (source == Source::inlay && reply.xianyuan.has()) up.itemId = ItemId{*reply.xianyuan};
    EVENT_GOD_GRID_UP.fire(up);
}

void GodGridModel::swapLineueDisc(const M_XianGe::SwapRequest& swap) {
    GodGridRecord* src = const_cast<GodGridRecord*>(getRecord(static_cast<int>(swap.srcIdx)));
    GodGridRecord* dst = const_cast<GodGridRecord*>(getRecord(static_cast<int>(swap.dstIdx)));
    // Only the lineup positions change hands; levels and inlays stay with their grids. If either
    // record is absent nothing is exchanged, but the event still fires.
    if (src && dst) std::swap(src->lineupIdx, dst->lineupIdx);
    EVENT_UPDATE_DISC.fire();
}

}  // namespace cloudstep
