/*
 * Reads the goods table and the drop table, and flattens a drop into a plain list of goods.
 * GoodsRow::read takes the key columns itself and leaves the others to one helper for each group
 * of columns, all filling the same row. Some cells hold either a number or an array, so their form
 * is tested before they are decoded. A drop may name other drops; getDropGoods follows them
 * through appendDrop.
 */
#include "game/base/goods/bag_config.h"

#include "platform/fault.h"

namespace cloudstep {
namespace {

void readLook(RowReader& r, GoodsRow& row) {
    r.optional("desc", row.desc);
    r.optional("bagDesc", row.bagDesc);
    r.optional("quality", row.quality);
    r.optional("icon", row.icon);
    r.optional("bicon", row.bicon);
    r.optional("model", row.model);
    r.optional("iconEffect", row.iconEffect);
    r.optional("biconEffect", row.biconEffect);
    r.optional("isEffect", row.isEffect);
    r.optional("isDisciple", row.isDisciple);
    r.optional("subLabel", row.subLabel);
    // The column called id is not the key of the row, which is goodsId; it goes to cardSet.
    r.optional("id", row.cardSet);
    // Must come after quality is read: a quality of 0 is raised to 1, so that later code does not
    // meet 0.
    if (row.quality == 0) row.quality = 1;
}

void readUse(RowReader& r, GoodsRow& row) {
    r.optional("subType", row.subType);
    r.optional("sort", row.sort);
    r.optional("buttonDesc", row.buttonDesc);
    r.optional("useLevel", row.useLevel);
    r.optional("isShowList", row.isShowList);
    r.optional("getWay", row.getWay);
    r.optional("jumpTo", row.jumpTo);
    r.optional("param1", row.param1);
    // The cell is either goods or a single value, and only the matching field is filled. Code that
    // uses param2 must know which form its kind of goods has.
    if (r.json()["param2"].isArray()) {
        r("param2", row.param2Goods);
    } else {
        r.optional("param2", row.param2);
    }
    r.optional("param3", row.param3);
}

void readTrade(RowReader& r, GoodsRow& row) {
    r.optional("sellPrice", row.sellPrice);
    r.optional("sellReward", row.sellReward);
    r.optional("compound", row.compound);
    r.optional("compdNeed", row.compdNeed);
    r.optional("lackchapList", row.lackchapList);
    r.optional("compdCount", row.compdCount);
    r.optional("chipId", row.chipId);
    r.optional("resolve", row.resolve);
    r.optional("costRecs", row.costRecs);
    r.optional("resolveUpStar", row.resolveUpStar);
    // The cell may be a plain number or a pair of goods id and amount. Only the amount of a pair
    // is kept: [5, 200] gives 200.
    if (const Json initialExp = r.json()["initialExp"]; initialExp.isArray()) {
        row.initialExp = decode<GoodsAmount>(initialExp).amount;
    } else {
        r.optional("initialExp", row.initialExp);
    }
}

void readDisciple(RowReader& r, GoodsRow& row) {
    r.optional("sex", row.sex);
    r.optional("bone", row.bone);
    r.optional("bothSound", row.bothSound);
    r.optional("fromDes2", row.fromDes2);
    r.optional("soulId", row.soulId);
    r.optional("equipId", row.equipId);
    r.optional("addAttrs", row.addAttrs);
    r.optional("lvUseLimit", row.lvUseLimit);
    for (size_t index = 0; index < row.attrIds.size(); ++index) {
        // Column names count from 1, so attrIds[0] comes from attrId1.
        r.optional(fmt::format("attrId{}", index + 1), row.attrIds[index]);
    }
}

void readGear(RowReader& r, GoodsRow& row) {
    r.optional("initStreAttrs", row.initStreAttrs);
    r.optional("streAddAttrs", row.streAddAttrs);
    r.optional("initRefineAttrs", row.initRefineAttrs);
    r.optional("refineAddAttrs", row.refineAddAttrs);
    r.optional("suitId", row.suitId);
    r.optional("upstarId", row.upstarId);
    r.optional("canEat", row.canEat);
    r.optional("yfDisciple", row.yfDisciple);
    r.optional("qualityRole", row.qualityRole);
    r.optional("discipleId", row.discipleId);
    r.optional("initQuenchingAttrs", row.initQuenchingAttrs);
    r.optional("quenchingAddAttrs", row.quenchingAddAttrs);
    r.optional("recastLvIds", row.recastLvIds);
    r.optional("initSymbolAttrs", row.initSymbolAttrs);
    r.optional("symbolAddAttrs", row.symbolAddAttrs);
    r.optional("changeID", row.changeID);
    r.optional("changeSymbol", row.changeSymbol);
}

// Goes depth first, so nested goods stand where the entry naming their drop stood. Nested amounts
// are added as they are, with no multiplying.
void appendDrop(int dropId, int depth, GoodsAmounts& goods) {
    constexpr int deepest = 32;
    // A drop that leads back to itself would recurse without end. The first drop has depth 0, so a
    // chain of 33 drops is still read and a 34th fails.
    if (depth > deepest) fail("goods_drop_conf {} contains itself", dropId);
    const GoodsDropRow* row = config<GoodsDropRow>().find(dropId);
    // An id without a row adds nothing, so a dropId that names no drop gives an empty list.
    if (!row) return;
    for (const GoodsDropRow::Entry& entry : row->entries) {
        if (entry.nestedDrop) {
            appendDrop(entry.nestedDrop, depth + 1, goods);
        } else {
            goods.push_back(entry.goods);
        }
    }
}

}  // namespace

// These are defined here and not inline, so other files call them instead of generating the
// copying of this wide row themselves. The noexcept moves let a growing std::vector move its rows
// rather than copy them.
GoodsRow::GoodsRow() = default;
GoodsRow::GoodsRow(const GoodsRow& other) = default;
GoodsRow::GoodsRow(GoodsRow&& other) noexcept = default;
GoodsRow& GoodsRow::operator=(const GoodsRow& other) = default;
GoodsRow& GoodsRow::operator=(GoodsRow&& other) noexcept = default;
GoodsRow::~GoodsRow() = default;

void GoodsRow::read(RowReader& r) {
    r("goodsId", id);
    r("name", name);
    r("goodsType", goodsType);
    r("storePlace", storePlace);
    readLook(r, *this);
    readUse(r, *this);
    readTrade(r, *this);
    readDisciple(r, *this);
    readGear(r, *this);
}

void GoodsDropRow::read(RowReader& r) {
    r("id", id);
    // Entries sit in column pairs 11 and 12, 21 and 22, and so on. Reading stops at the first
    // missing pair: a row with 11 and 31 but no 21 has one entry.
    for (int column = 11; const Json* cell = r.json().find(std::to_string(column)); column += 10) {
        Entry& entry = entries.emplace_back();
        if (cell->isArray()) {
            // An array holds the id of another drop, and only its first element is used. The
            // column beside it is not read, so a nested entry has no amount.
            entry.nestedDrop = decode<int>((*cell)[0]);
        } else {
            entry.goods.goodsId = decode<GoodsId>(*cell);
            r(std::to_string(column + 1), entry.goods.amount);
        }
    }
}

// Goods that occur in several entries stay separate here; mergeGoods can join them.
GoodsAmounts getDropGoods(int dropId) {
    GoodsAmounts goods;
    appendDrop(dropId, 0, goods);
    return goods;
}

}  // namespace cloudstep
